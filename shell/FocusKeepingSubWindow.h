#pragma once

#include <QMdiSubWindow>
#include <QPointer>

// A window of the main window's area that keeps the keyboard where the user had it in it.
// - Maximised or restored: Qt hides the frame for a moment while it changes between those states,
//   and a hidden frame hands the focus on to the next control in the tab order: the field after
//   the user's, whose list the next Space opens.
// - A click on its own frame (the title bar, its buttons) or on a part of it that takes no focus
//   (a scroll bar) while the keyboard is in it: Qt would give the focus to the frame, and the
//   field would be left and entered again. A click on the frame of a window that does not hold
//   the keyboard still activates it, the keyboard going to its field.
// - Moved or sized with the keyboard (Move or Size in its own menu): Qt gives the frame itself
//   the keyboard for the arrow keys and gives it back on Enter, Escape or a click, both as
//   ordinary focus changes. The control hears them as a pop-up taking the keyboard and giving it
//   back: it is still where the user left it. Should the keyboard go elsewhere in the program
//   instead (the next window), the control is left then.
class FocusKeepingSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit FocusKeepingSubWindow(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followFocus(QWidget* now);

    bool changingState_ = false;
    // The control in the window that has (or last had) the keyboard, and whether the frame holds
    // the keyboard for it.
    QPointer<QWidget> control_;
    bool keyboardLent_ = false;
};
