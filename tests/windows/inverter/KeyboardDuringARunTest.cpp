#include "tests/windows/inverter/KeyboardRunFixture.h"

#include "controls/ctlBtn.h"
#include "core/ModuleApplication.h"

#include <QInputMethodEvent>
#include <QMimeData>

namespace {

// What the keyboard does while a run goes: Enter and Space act on Abort, nothing else reaches
// the windows.
class KeyboardDuringARunTest : public KeyboardRunFixture
{
protected:
    // A key as the system delivers it to the main window, pressed or released, maybe repeated.
    void deliver(Qt::Key key, bool press, bool autoRepeat = false)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
        QTest::simulateEvent(main->windowHandle(), press, key, Qt::NoModifier, text, autoRepeat);
    }

    // After the aborted run the field the run was started from takes keys, and F5 calculates
    // with what was typed.
    void expectCalculatingAgain(SelectionWindowBase& window, const std::string& context)
    {
        expectKeyboardOn(textBox(window, "txtTED"), context + ", after the abort");
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_4);
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_FALSE(window.Selection->isAborted()) << context;
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), 4) << context;
        EXPECT_GT(window.Selection->Count(), 0) << context;
    }
};

TEST_F(KeyboardDuringARunTest, EnterOrSpaceDuringARunAbortsIt)
{
    for (const Kind& kind : Kinds) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const std::string context = std::string(kind.series) + ", key " + std::to_string(key);
            SelectionWindowBase& window = calculatedWindow(kind);
            const qsizetype messagesBefore = messages.requests.size();
            ctlBtn& abort = *main->progressWindow().btnAbort();
            duringTheRun([&] {
                deliver(key, true);
                // Space clicks when it is let go; held, the button looks pressed.
                EXPECT_EQ(AbortSelection(), key != Qt::Key_Space) << context;
                deliver(key, false);
                EXPECT_TRUE(AbortSelection()) << context;
                EXPECT_FALSE(abort.isEnabled()) << context << ": a second abort is possible";
            });
            press(Qt::Key_F5);
            QCoreApplication::processEvents();
            ASSERT_NE(window.Selection, nullptr);
            EXPECT_TRUE(window.Selection->isAborted()) << context;
            EXPECT_EQ(window.Selection->Count(), 0) << context;
            EXPECT_EQ(messages.requests.size(), messagesBefore) << context;
            expectCalculatingAgain(window, context);
            closeWindow(window);
        }
    }
}

TEST_F(KeyboardDuringARunTest, TheKeyThatStartedTheRunDoesNotAbortIt)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        duringTheRun([&] {
            // The release of an Enter that clicked Calculate, its repeats while held, and the
            // release of a Space that clicked it: all pressed before the run began.
            deliver(Qt::Key_Return, true, true);
            deliver(Qt::Key_Return, false);
            deliver(Qt::Key_Space, true, true);
            deliver(Qt::Key_Space, false);
            EXPECT_FALSE(AbortSelection()) << kind.series;
        });
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.Selection->isAborted()) << kind.series;
        EXPECT_GT(window.Selection->Count(), 0) << kind.series;
        closeWindow(window);
    }
}

TEST_F(KeyboardDuringARunTest, NoTypedDroppedOrComposedTextReachesAFieldDuringARun)
{
    for (const Kind& kind : Kinds) {
        SelectionWindowBase& window = calculatedWindow(kind);
        QLineEdit* box = textBox(window, "txtTED");
        const QString shown = box->text();
        duringTheRun([&] {
            press(Qt::Key_7);

            QMimeData dragged;
            dragged.setText(QStringLiteral("77"));
            const QPointF at = box->rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);

            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("8"));
            QCoreApplication::sendEvent(box, &composed);
        });
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), shown) << kind.series;
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), value(window, "txtTED")) << kind.series;
        closeWindow(window);
    }
}

} // namespace
