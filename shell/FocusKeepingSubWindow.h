#pragma once

#include <QMdiSubWindow>

// A window of the main window's area that keeps the keyboard where the user had it in it.
// - Maximised or restored: Qt hides the frame for a moment while it changes between those states,
//   and a hidden frame hands the focus on to the next control in the tab order: the field after
//   the user's, whose list the next Space opens.
// - A click on its own frame (the title bar, its buttons) or on a part of it that takes no focus
//   (a scroll bar) while the keyboard is in it: Qt would give the focus to the frame, and the
//   field would be left and entered again. A click on the frame of a window that does not hold
//   the keyboard still activates it, the keyboard going to its field.
class FocusKeepingSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit FocusKeepingSubWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void followFocus(QWidget* now);

    bool changingState_ = false;
};
