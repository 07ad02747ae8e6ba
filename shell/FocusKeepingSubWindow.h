#pragma once

#include <QMdiSubWindow>

// A window of the main window's area that keeps the keyboard where the user had it when it is
// maximised or restored. Qt hides the frame for a moment while it changes between those states,
// and a hidden frame hands the focus on to the next control in the tab order: the field after
// the user's, whose list the next Space opens.
class FocusKeepingSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit FocusKeepingSubWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool changingState_ = false;
};
