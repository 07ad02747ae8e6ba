/*
 * Tests that, after a calculation in a selection window, each listed way a user changes an input
 * hides the results, empties the compressor list and turns off the print, preview, copy and export
 * commands in both the toolbar and the menu, while the program's own recomputation of coupled
 * fields keeps them. openWindow picks a refrigerant and series, calculate presses F5 and clicks a
 * printable row, and routes() lists the edits, each applied to one field. After each route the
 * field's accepted text is typed back, so every route starts from the same inputs. In windows
 * whose policy shows help on focus, the help pane must also show the edited field's help.
 */
#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "controls/Splitter.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "windows/common/base/SelectionWindowPolicy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace {

// Toolbar keys of the four commands that act on results; expectResultCommands checks every one
// against the expected state.
const char* const ResultCommandButtons[] = {"print", "printpreview", "copytoclipboard", "export"};
// Menu item names of the same four commands, checked the same way as the buttons.
const char* const ResultCommandItems[] = {"mnu_file_print", "mnu_file_printpreview", "mnu_tools_copytoclipboard",
                                          "mnu_tools_export"};

// One way a user changes an input after a calculation: the field it changes, what the user
// did before the calculation (nothing, mostly) and the change itself.
struct EditRoute
{
    // Label used in failure messages, with the window kind appended.
    const char* what;
    // Name passed to window.field to find the input the route changes.
    const char* field;
    // Optional step on the text box before the calculation; when present, calculate also keeps the
    // field's edit history, so undo and redo have something to act on.
    std::function<void(QLineEdit&)> beforeCalculation;
    // The user's change; it must alter the field's text or key, or the route fails as "no change".
    std::function<void(SelectionWindowBase&, AdvanceText&)> edit;
};

// Results calculated for one set of inputs, then every way a user changes an input: the results
// go with the commands that act on them, and the help pane shows the changed input's help.
class EditsDiscardResultsTest : public SelectionWindowsTest, protected UserGestures, protected SelectionWindowDriving
{
protected:
    // Both lists are chosen as a user would, so the inputs before each calculation are fixed by
    // the refrigerant and series given.
    SelectionWindowBase& openWindow(qint32 kind, const char* refrigerant, const char* series)
    {
        SelectionWindowBase& window = openSelectionWindow(kind);
        choose(window, QStringLiteral("lstRefrigerants"), QString::fromLatin1(refrigerant));
        choose(window, QStringLiteral("lstSeries"), QString::fromLatin1(series));
        return window;
    }

    // F5 in the field, then a click on the first compressor row that can be printed: every result
    // command is on. The field keeps the focus across the run; when it is to keep its edit history,
    // the row is chosen while the main window is not active (the user was in another program), so
    // that the field is not left by a move of the focus, whose formatting clears the history.
    void calculate(SelectionWindowBase& window, AdvanceText& field, bool keepHistory)
    {
        // The main window must be active for the focus and the F5 key to reach the field.
        QApplication::setActiveWindow(main.get());
        QLineEdit* box = field.textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F5);
        // Fatal here: a hidden results splitter means the calculation gave nothing to discard.
        ASSERT_FALSE(window.Splitter2()->isHidden());
        if (keepHistory)
            QApplication::setActiveWindow(nullptr);
        // Rows are tried in order until the print button turns on; if none does, the loop ends on
        // the last row and expectResultCommands reports which commands stayed off.
        for (QTreeWidgetItem* row : compressorRows(*window.lvCps())) {
            clickRow(*window.lvCps(), row);
            if (main->toolbarButton(QStringLiteral("print"))->isEnabled())
                break;
        }
        // Reactivated so the route's key events reach the field that kept the focus.
        QApplication::setActiveWindow(main.get());
        expectResultCommands(true, "after the calculation");
    }

    void expectResultCommands(bool on, const std::string& context)
    {
        for (const char* key : ResultCommandButtons)
            EXPECT_EQ(main->toolbarButton(QString::fromLatin1(key))->isEnabled(), on) << context << ": button " << key;
        for (const char* name : ResultCommandItems)
            EXPECT_EQ(main->menuItem(QString::fromLatin1(name))->isEnabled(), on) << context << ": " << name;
    }

    // The field gets the focus as a user gives it: a click into its text, in the active main window.
    void clickInto(AdvanceText& field)
    {
        QApplication::setActiveWindow(main.get());
        QTest::mouseClick(field.textBox(), Qt::LeftButton);
        ASSERT_TRUE(field.textBox()->hasFocus()) << field.Name().toStdString();
    }

    // Ctrl+A selects the whole text, so a following key, paste or cut replaces or removes all of
    // it.
    static void selectAll(QLineEdit& box) { QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier); }

    // The entry of the text box's own context menu, opened as a right click opens it; an entry is
    // known by the shortcut it shows beside its text.
    static void chooseFromContextMenu(QLineEdit& box, QKeySequence::StandardKey entry)
    {
        // The event carries the box-local and global position of the centre, as a right click
        // would; the line edit answers by opening its standard menu as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, box.rect().center(), box.mapToGlobal(box.rect().center()));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Entries are matched by the text after the tab in their label, compared with the
        // shortcut's native text, rather than by the translatable label itself.
        const QString shortcut = QKeySequence(entry).toString(QKeySequence::NativeText);
        const QList<QAction*> actions = menu->actions();
        const auto action = std::find_if(actions.begin(), actions.end(),
                                         [&shortcut](const QAction* a) { return a->text().section('\t', 1) == shortcut; });
        ASSERT_NE(action, actions.end()) << shortcut.toStdString();
        // A disabled entry would do nothing when triggered, and the route would then fail only as
        // "no change".
        ASSERT_TRUE((*action)->isEnabled()) << shortcut.toStdString();
        (*action)->trigger();
        // Closed so the popup does not take the following key and mouse events.
        menu->close();
    }

    // Another entry of a list, chosen in its drop-down.
    static void chooseAnother(SelectionWindowBase& window, AdvanceText& list)
    {
        // Tag1 holds entries separated by ';', each with its key before the first '|'; the first
        // key other than the current one is chosen, so a list with a single entry fails.
        for (const QString& entry : list.Tag1().split(';')) {
            const QString key = entry.section('|', 0, 0);
            if (key != list.Key()) {
                choose(window, list.Name(), key);
                return;
            }
        }
        FAIL() << list.Name().toStdString() << " offers no other entry";
    }

    // The value the field held before the route, typed back.
    void typeBack(AdvanceText& field, const QString& text)
    {
        clickInto(field);
        selectAll(*field.textBox());
        // The accepted text is typed over the selection, and Tab then moves the focus out of the
        // field, ending the edit.
        QTest::keyClicks(field.textBox(), text);
        QTest::keyClick(field.textBox(), Qt::Key_Tab);
    }

    static void wheelNotch(QLineEdit& box)
    {
        const QPointF inside = box.rect().center();
        // One notch: a vertical angle delta of 120, no pixel delta, no buttons, modifiers or
        // scroll phase, not inverted.
        QWheelEvent wheel(inside, box.mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        QCoreApplication::processEvents(); // the wheel's forwarding ends the event's dispatch here
    }

    static std::vector<EditRoute> routes()
    {
        // Only puts the text on the clipboard; each paste route then selects all so the pasted
        // text replaces the whole value.
        const auto paste = [](const char* text) { QGuiApplication::clipboard()->setText(QString::fromLatin1(text)); };
        // Replaces the value with "5" to leave an edit in the history; the undo route takes it
        // back, and the redo route undoes it first so redo has one to restore.
        const auto typeFive = [](QLineEdit& box) {
            box.setFocus();
            selectAll(box);
            QTest::keyClick(&box, Qt::Key_5);
        };
        return {
            {"a typed digit", "txtTED", {}, [](SelectionWindowBase&, AdvanceText& f) { QTest::keyClick(f.textBox(), Qt::Key_7); }},
            {"a digit typed into the subcooling", "txtSC", {},
             [](SelectionWindowBase&, AdvanceText& f) { QTest::keyClick(f.textBox(), Qt::Key_3); }},
            {"Delete after select-all", "txtTED", {},
             [](SelectionWindowBase&, AdvanceText& f) {
                 selectAll(*f.textBox());
                 QTest::keyClick(f.textBox(), Qt::Key_Delete);
             }},
            {"Backspace", "txtTED", {},
             [](SelectionWindowBase&, AdvanceText& f) {
                 // End first, so Backspace removes the last character rather than one at the
                 // cursor's position.
                 QTest::keyClick(f.textBox(), Qt::Key_End);
                 QTest::keyClick(f.textBox(), Qt::Key_Backspace);
             }},
            {"paste from the context menu", "txtTED", {},
             [paste](SelectionWindowBase&, AdvanceText& f) {
                 paste("-15");
                 selectAll(*f.textBox());
                 chooseFromContextMenu(*f.textBox(), QKeySequence::Paste);
             }},
            {"Ctrl+V", "txtTED", {},
             [paste](SelectionWindowBase&, AdvanceText& f) {
                 paste("-15");
                 selectAll(*f.textBox());
                 QTest::keyClick(f.textBox(), Qt::Key_V, Qt::ControlModifier);
             }},
            {"cut", "txtTED", {},
             [](SelectionWindowBase&, AdvanceText& f) {
                 selectAll(*f.textBox());
                 QTest::keyClick(f.textBox(), Qt::Key_X, Qt::ControlModifier);
             }},
            {"undo", "txtTED", typeFive,
             [](SelectionWindowBase&, AdvanceText& f) { QTest::keyClick(f.textBox(), Qt::Key_Z, Qt::ControlModifier); }},
            {"redo", "txtTED",
             [typeFive](QLineEdit& box) {
                 typeFive(box);
                 QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
             },
             [](SelectionWindowBase&, AdvanceText& f) {
                 // Ctrl+Shift+Z redoes the edit that the before-calculation step undid.
                 QTest::keyClick(f.textBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             }},
            {"the wheel", "txtTED", {}, [](SelectionWindowBase&, AdvanceText& f) { wheelNotch(*f.textBox()); }},
            {"a list choice", "cmbSh", {}, [](SelectionWindowBase& w, AdvanceText& f) { chooseAnother(w, f); }},
            {"a choice of models", "lstModels", {}, [](SelectionWindowBase& w, AdvanceText& f) { chooseAnother(w, f); }},
        };
    }

    void expectEveryEditDiscardsTheResults(qint32 kind, const char* refrigerant, const char* series)
    {
        SelectionWindowBase& window = openWindow(kind, refrigerant, series);
        // The policy flag both labels the context and decides whether the help pane is checked.
        const bool helpOnFocus = window.policy().helpOnFocus;
        for (const EditRoute& route : routes()) {
            const std::string context = std::string(route.what) + (helpOnFocus ? " (standard)" : " (inverter)");
            AdvanceText& field = *window.field(QString::fromLatin1(route.field));
            // Recorded before the route so the field can be restored at its end.
            const QString accepted = field.TextText();
            if (route.beforeCalculation)
                route.beforeCalculation(*field.textBox());
            calculate(window, field, static_cast<bool>(route.beforeCalculation));
            // An assertion inside calculate returns only from that helper, so a fatal failure is
            // checked here to stop the loop.
            if (HasFatalFailure())
                return;
            // A locked field is neither clicked into here nor typed back at the end.
            if (!field.Locked())
                clickInto(field);
            const QString calculated = field.TextText();
            const QString calculatedKey = field.Key();
            route.edit(window, field);
            // Text and key are both compared, since a list choice may change only the key.
            ASSERT_TRUE(field.TextText() != calculated || field.Key() != calculatedKey) << context << ": no change";

            EXPECT_TRUE(window.Splitter2()->isHidden()) << context;
            EXPECT_FALSE(window.frame2()->isHidden()) << context;
            EXPECT_EQ(window.lvCps()->topLevelItemCount(), 0) << context;
            expectResultCommands(false, context);
            if (helpOnFocus) {
                EXPECT_EQ(window.rtfHelp()->property("Tag").toString(), field.Name()) << context;
                // The pane is empty exactly when the field's help is blank.
                EXPECT_EQ(window.rtfHelp()->toPlainText().trimmed().isEmpty(), field.Help().trimmed().isEmpty()) << context;
                const InputFieldDesign* design = findInputDesign(window.policy(), field.Name());
                // The design's caption key is read only when the field has help, the only case in
                // which the caption frame is expected to show.
                if (!field.Help().trimmed().isEmpty()) {
                    EXPECT_FALSE(window.cntframe2()->isHidden()) << context;
                    EXPECT_EQ(window.cntframe2()->CaptionText(), oApplication().DictionaryRead(design->helpCaptionKey))
                        << context;
                }
            }
            if (!field.Locked())
                typeBack(field, accepted);
        }
    }

    // The program's own writes (the coupling recomputing the partner fields) keep the results.
    void expectProgramChangesKeepTheResults(qint32 kind, const char* refrigerant, const char* series)
    {
        SelectionWindowBase& window = openWindow(kind, refrigerant, series);
        AdvanceText& evaporatingDew = *window.field(QStringLiteral("txtTED"));
        calculate(window, evaporatingDew, false);
        const QString pressure = window.field(QStringLiteral("txtPE"))->TextText();
        // A program write followed by the saturation recomputation from TED; the pressure must
        // change, proving the partner field was rewritten, yet the results stay.
        evaporatingDew.setTextValue(-10.0);
        window.CalculateSaturation(QStringLiteral("TED"));
        EXPECT_NE(window.field(QStringLiteral("txtPE"))->TextText(), pressure);
        EXPECT_FALSE(window.Splitter2()->isHidden());
        EXPECT_GT(window.lvCps()->topLevelItemCount(), 0);
        expectResultCommands(true, "after the partner fields were recomputed");
    }
};

} // namespace

TEST_F(EditsDiscardResultsTest, EveryEditOfAnInputDiscardsTheStandardWindowsResults)
{
    expectEveryEditDiscardsTheResults(SelectionWindow::Standard, "R290", "DNR-H");
}

TEST_F(EditsDiscardResultsTest, EveryEditOfAnInputDiscardsTheInverterWindowsResults)
{
    expectEveryEditDiscardsTheResults(SelectionWindow::Inverter, "R134A", "PQM-GB");
}

TEST_F(EditsDiscardResultsTest, MiddleClickPasteDiscardsTheResults)
{
    // Without a selection clipboard a middle click has nothing to paste and no change to discard.
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection clipboard, so a middle click pastes nothing";
    SelectionWindowBase& window = openWindow(SelectionWindow::Standard, "R290", "DNR-H");
    AdvanceText& field = *window.field(QStringLiteral("txtTED"));
    calculate(window, field, false);
    QGuiApplication::clipboard()->setText(QStringLiteral("-15"), QClipboard::Selection);
    // The middle click pastes the selection clipboard's "-15" at the click point.
    QTest::mouseClick(field.textBox(), Qt::MiddleButton);
    EXPECT_TRUE(window.Splitter2()->isHidden());
    expectResultCommands(false, "after a middle click");
}

TEST_F(EditsDiscardResultsTest, TheProgramsOwnChangesKeepTheResults)
{
    // Both windows are opened and checked in one test, standard first, each with its own
    // calculation.
    expectProgramChangesKeepTheResults(SelectionWindow::Standard, "R290", "DNR-H");
    expectProgramChangesKeepTheResults(SelectionWindow::Inverter, "R134A", "PQM-GB");
}
