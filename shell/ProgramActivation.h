#pragma once

#include <QList>
#include <QWindow>

class QWidget;

// Who holds the activation, as a window of the program sees it.
enum class ActivationHolder {
    Window,         // the window itself
    OwnWindow,      // another window of the program (the progress window, a dialog)
    Nobody,         // no window of any program
    AnotherProgram, // a window of another program
};

namespace ProgramActivation {

// active: the window counted as active, 0 for none; window: the asking window; own: every window
// of the program.
ActivationHolder holderOf(WId active, WId window, const QList<WId>& own);

// Who holds the activation now: the system's word where it has one, else Qt's, for which no
// window of the program active means that another program has the activation.
ActivationHolder holder(const QWidget& window);

// Whether a window that was active when a run began takes the activation back when it ends:
// only from the program itself or from nobody, never from a program the user went to meanwhile.
bool reactivatesAfterRun(bool wasActive, ActivationHolder holder);

} // namespace ProgramActivation
