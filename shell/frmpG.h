#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class Container;
class QLabel;
class QKeyEvent;
class QProgressBar;
class ctlBtn;
#include "shell/formHide.h"

// The progress window of a running selection: caption, cycling dots, bar and Abort.
// While it is loaded the main window lies under the dimming overlay formHide, the
// pointer is the hourglass and the input of every other window is held back, as a
// modal window would (shown without exec so the calculation goes on). It never takes
// the activation: the main window keeps the keyboard for after the run, and Abort
// takes Enter and Space from it.
class frmpG final : public QWidget
{
    Q_OBJECT

public:
    explicit frmpG(QWidget& mainWindow);
    ~frmpG() override;

    // Loading while loaded and unloading while not loaded do nothing.
    void Load();
    void Unload();
    bool isLoaded() const { return loaded_; }
    // Whether a progress window is loaded anywhere: windows refuse to close meanwhile.
    static bool isAnyLoaded();

    QProgressBar* pg() const { return pg_; }
    QLabel* Label1() const { return label1_; }
    QLabel* LabelDots() const { return labelDots_; }
    ctlBtn* btnAbort() const { return btnAbort_; }
    QTimer& Timer1() { return timer1_; }
    formHide* overlay() const { return overlay_; }

    void Transparency(qint32 value = 125);

    void Timer1_Timer();
    void btnAbort_Click();

protected:
    // While loaded: holds back the keys, clicks, wheel turns, drops and input-method text meant
    // for any other window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager's close (Alt+F4) during a run asks for the abort; only the
    // Calculate action unloads the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreDesign();
    // Enter and Space held back from another window act on Abort.
    void passToAbort(const QKeyEvent& key);

    QWidget& mainWindow_;
    Container* container1_;
    Container* container2_;
    QLabel* label1_;
    QLabel* labelDots_;
    QProgressBar* pg_;
    ctlBtn* btnAbort_;
    QTimer timer1_;
    QPointer<formHide> overlay_;
    bool loaded_ = false;
    bool spacePressed_ = false; // a Space pressed during this run, not yet released
};
