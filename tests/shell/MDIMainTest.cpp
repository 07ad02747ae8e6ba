/*
 * Tests the MDI main window through MainWindowTestBase, which starts each test with a window whose
 * start timer is stopped and whose two fake selection-window kinds write lines such as "Selection1
 * Traduci" to the shared log. Tests call the window's public handlers (opening windows, the start
 * menu, language items, tab clicks, close). They then check tab captions, which commands are
 * enabled, translated texts, the settings store and the messages MessageRecorder caught.
 * ScriptedDialogRunner answers the modal start menu through choose(). After a Quit, settle()
 * delivers the deferred deletions so the closed window is gone before anything is read.
 */
#include "tests/shell/MainWindowTestBase.h"
#include "tests/shell/ScriptedDialogRunner.h"

#include "controls/AdvanceText.h"
#include "controls/PersistentImage.h"
#include "core/ProgramFolder.h"
#include "shell/frmMenu.h"
#include "tests/support/FilePermissionsApplied.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QToolBar>

namespace {

using MDIMainTest = MainWindowTestBase;

// Builds a runner script that answers a frmMenu by calling its picture-choice handler with the
// given number and leaves any other dialog untouched. These tests use 0 for a menu closed without
// a choice.
ScriptedDialogRunner::Script choose(std::uint8_t choice)
{
    return [choice](QDialog& dialog) {
        if (auto* menu = qobject_cast<frmMenu*>(&dialog))
            menu->pictureChoices_Click(choice);
        return 0;
    };
}

// Two windows take keys Selection1 and Selection2. Closing both and opening another gives
// Selection3, because WindowCounter keeps rising and never goes back to a free number.
TEST_F(MDIMainTest, NumbersWindowsOfBothKindsAndNeverReusesANumber)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    ASSERT_NE(window("Selection1"), nullptr);
    EXPECT_EQ(window("Selection1")->kind(), SelectionWindow::Standard);
    EXPECT_EQ(window("Selection2")->kind(), SelectionWindow::Inverter);
    // An inverter tab shows the lowercase word plus its number, so its key cannot be read from the
    // caption; the key is kept as the tab's data, as the next line checks.
    EXPECT_EQ(tabCaptions(), QStringList({"Selection1", "inverter2"}));
    EXPECT_EQ(main->TabStrip()->tabData(1).toString(), "Selection2");

    window("Selection1")->Quit();
    window("Selection2")->Quit();
    // Quit only schedules the deletion; without settle() both tabs would still be counted.
    settle();
    EXPECT_EQ(main->TabStrip()->count(), 0);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    // 3, not 1: the numbers of closed windows are not given out again.
    EXPECT_EQ(main->WindowCounter(), 3);
    EXPECT_EQ(tabCaptions(), QStringList({"inverter3"}));
    EXPECT_EQ(window("Selection3")->Description(), "inverter3");
}

TEST_F(MDIMainTest, TabCaptionsFollowTheLanguageExceptTheInverterWord)
{
    // The click handler counts items from 1, so passing the item count picks the last item, it-IT.
    // Only the standard caption is translated ("Selezione1"); the inverter word stays as it is.
    main->mnu_tools_language_items_Click(static_cast<int>(main->mnu_tools_language_items().size())); // it-IT, last by code
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    EXPECT_EQ(tabCaptions(), QStringList({"Selezione1", "inverter2"}));
}

// A bare MDIMain gets none of the fixture's kinds, so Standard has no factory. Nothing opens and
// WindowCounter stays 0, which shows a number is taken only when a window is actually made.
TEST_F(MDIMainTest, AnUnregisteredKindOpensNothingAndKeepsTheCounter)
{
    MDIMain bare;
    // Stopped so the 800 ms start menu cannot appear while the test runs.
    bare.TimerMenu().stop();
    bare.OpenSelectionWindow(SelectionWindow::Standard);
    EXPECT_EQ(bare.WindowCounter(), 0);
    EXPECT_EQ(bare.TabStrip()->count(), 0);
}

TEST_F(MDIMainTest, StartMenuChoiceOpensItsKindWithTheHourglass)
{
    Qt::CursorShape shapeWhileOpening = Qt::ArrowCursor;
    // The test expects this factory to be the one used for Inverter in place of the fixture's. It
    // reads the override cursor while the window is being built, which is the only moment the
    // hourglass is expected.
    main->factory().registerKind(SelectionWindow::Inverter, [&](MainWindowServices& services) {
        shapeWhileOpening = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        return new FakeSelectionWindow(SelectionWindow::Inverter, services, log);
    });
    // Choice 2 on the start menu leads to the Inverter kind, as the assertion on kind() below
    // expects.
    ScriptedDialogRunner runner(choose(2));
    main->NewSelection();
    EXPECT_EQ(runner.names, QStringList({"frmMenu"}));
    ASSERT_NE(window("Selection1"), nullptr);
    EXPECT_EQ(window("Selection1")->kind(), SelectionWindow::Inverter);
    EXPECT_EQ(shapeWhileOpening, Qt::WaitCursor);
    // Once NewSelection returns, no override cursor is left pushed, so the hourglass does not
    // outlive the opening.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MDIMainTest, CancelledStartMenuOpensNothingAndLeavesNoOverrideCursor)
{
    // Choice 0 closes the menu with no kind; the test expects no tab and no cursor left behind.
    ScriptedDialogRunner runner(choose(0));
    main->NewSelection();
    EXPECT_EQ(main->TabStrip()->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Built without startMainWindow, so its timer is left running: single shot, 800 ms, and the
// blinking timer idle.
TEST_F(MDIMainTest, StartTimerIsASingleShotOf800msThatOffersTheMenuOnce)
{
    MDIMain fresh;
    EXPECT_TRUE(fresh.TimerMenu().isActive());
    EXPECT_TRUE(fresh.TimerMenu().isSingleShot());
    EXPECT_EQ(fresh.TimerMenu().interval(), 800);
    EXPECT_FALSE(fresh.timerBlinking().isActive());
    ScriptedDialogRunner runner(choose(0));
    // qWaitFor runs the event loop so the timer can fire, polling up to 10 s until the runner has
    // answered a dialog.
    EXPECT_TRUE(QTest::qWaitFor([&runner] { return runner.runs != 0; }, 10000));
    EXPECT_EQ(runner.runs, 1);
    EXPECT_FALSE(fresh.TimerMenu().isActive());
    // 900 ms is longer than the 800 ms interval, so a repeating timer would have raised the count
    // to 2.
    QTest::qWait(900);
    EXPECT_EQ(runner.runs, 1);
}

// Every command that needs a window, as the user finds it: after start, with one window
// open (which has enabled what its results allow), and after that window closed again.
TEST_F(MDIMainTest, CommandsFollowTheOpenWindows)
{
    // Each value indexes the enabled[] array of a table row.
    enum Column { NoWindow, OneWindow, ClosedAgain };
    const struct {
        const char* command; // a menu item, or a tool-bar button when prefixed "button "
        bool enabled[3];
    } table[] = {
        {"mnu_file_new_selection", {true, true, true}},
        {"button newselection", {true, true, true}},
        {"mnu_file_close", {false, true, false}},
        {"mnu_file_closeall", {false, true, false}},
        {"mnu_Window_Cascade", {false, true, false}},
        {"mnu_Window_TileHorizontal", {false, true, false}},
        {"mnu_Window_TileVertical", {false, true, false}},
        {"mnu_Window_ArrangeIcons", {false, true, false}},
        {"button cascade", {false, true, false}},
        {"button tilehorizontal", {false, true, false}},
        {"button tilevertical", {false, true, false}},
        // What the window enables once it has results; nothing is left enabled without it.
        {"mnu_file_print", {false, true, false}},
        {"mnu_file_printpreview", {false, true, false}},
        {"mnu_tools_export", {false, true, false}},
        {"mnu_tools_copytoclipboard", {false, true, false}},
        {"button print", {false, true, false}},
        {"button printpreview", {false, true, false}},
        {"button copytoclipboard", {false, true, false}},
        {"button export", {false, true, false}},
        {"button frameresize", {false, true, false}},
        {"button frecciaup", {false, true, false}},
        {"button frecciadown", {false, true, false}},
    };
    // A row prefixed "button " drops those 7 characters to give the tool-bar key ("button print"
    // becomes "print"); any other row names a menu item. The ASSERT inside the lambda ends only
    // the current check call.
    auto check = [&](Column column, const char* state) {
        SCOPED_TRACE(state);
        for (const auto& row : table) {
            const QString command = QString::fromLatin1(row.command);
            QAction* action = command.startsWith("button ") ? main->toolbarButton(command.mid(7)) : main->menuItem(command);
            ASSERT_NE(action, nullptr) << row.command;
            EXPECT_EQ(action->isEnabled(), row.enabled[column]) << row.command;
        }
        // These controls are outside the table but follow the same rule: enabled only while a
        // window is open.
        EXPECT_EQ(main->findChild<QWidget*>("exportButton")->isEnabled(), column == OneWindow);
        EXPECT_EQ(main->cmbGroupBy()->Enabled(), column == OneWindow);
        EXPECT_EQ(main->cmbmeasureunits()->Enabled(), column == OneWindow);
        EXPECT_EQ(main->frameResizeValue(), column == OneWindow);
    };

    check(NoWindow, "after start");
    // This runner stays alive to the end of the test and answers the start menu with 0. The
    // commands must stay as they were at start.
    ScriptedDialogRunner closedWithoutChoice(choose(0));
    main->NewSelection();
    check(NoWindow, "after a start menu closed without a choice");

    // A fake window enables nothing by itself, so the test sets by hand what a window with results
    // would enable.
    main->OpenSelectionWindow(SelectionWindow::Standard);
    for (const char* key : {"print", "printpreview", "copytoclipboard", "export", "frameresize", "frecciaup", "frecciadown"})
        main->enableToolbarButton(key, true);
    // The Tools menu's export follows the export button.
    for (const char* name : {"mnu_file_print", "mnu_file_printpreview", "mnu_tools_copytoclipboard"})
        main->enableMenuItem(name, true);
    main->enableGroupBy(true);
    main->enableMeasureUnits(true);
    main->setFrameResizeValue(true);
    check(OneWindow, "with a window that has results");
    // Turning the export button off must also turn off the Tools menu item linked to it.
    main->enableToolbarButton("export", false);
    EXPECT_FALSE(main->menuItem("mnu_tools_export")->isEnabled());
    // The key is given in capitals and the menu item still follows, so tool-bar keys are matched
    // without regard to case.
    main->enableToolbarButton("EXPORT", true);
    EXPECT_TRUE(main->menuItem("mnu_tools_export")->isEnabled());

    // After the last window closes, every command goes back to its start state, including those
    // enabled by hand above.
    window("Selection1")->Quit();
    settle();
    check(ClosedAgain, "after the window closed");
}

// Tiled to half a 1366-pixel screen, the window keeps its menus and commands.
TEST_F(MDIMainTest, WindowFitsHalfASmallScreen)
{
    // 1366 / 2 = 683 pixels. The minimum size hint must not exceed this, or the resize below would
    // be clamped and the width check would fail.
    EXPECT_LE(main->minimumSizeHint().width(), 1366 / 2);
    main->show();
    main->resize(1366 / 2, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->width(), 1366 / 2);
    EXPECT_TRUE(main->toolbarButton("newselection")->isVisible());
}

TEST_F(MDIMainTest, TabClickActivatesTheWindowOfItsKeyOnly)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Standard);
    // A subwindow's parent widget is its QMdiSubWindow; activating it makes Selection2 the active
    // window before any tab is clicked.
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window("Selection2")->parentWidget()));
    ASSERT_EQ(main->activeSelectionWindow(), window("Selection2"));

    // Tab 0 holds the key Selection1, so clicking it must switch to that window.
    main->TabStrip()->setCurrentIndex(0);
    main->TabStrip_Click();
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));
    main->TabStrip_Click(); // the active window's own tab
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));

    // The tab now carries a key no window has; the click must leave the active window unchanged
    // rather than fail.
    main->TabStrip()->setTabData(1, QStringLiteral("NoSuchWindow"));
    main->TabStrip()->setCurrentIndex(1);
    main->TabStrip_Click();
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));
}

TEST_F(MDIMainTest, TraduciSetsEveryRowInTheLanguage)
{
    struct Row
    {
        const char* control;
        const char* english;
        const char* german;
    };
    // Each row pairs a control with its English and German text; the German texts show after the
    // de-DE item is clicked.
    const Row menus[] = {
        {"mnu_file", "&File", "&Datei"},
        {"mnu_file_new_selection", "New Selection", "Neue Auswahl"},
        {"mnu_Window_TileHorizontal", "Tile Horizontal", "Untereinander"},
        {"mnu_cpspopup_dimension", "Dimensions", "Abmessungen"},
    };
    auto check = [&](bool german) {
        for (const Row& row : menus)
            EXPECT_EQ(main->menuItem(row.control)->text(), german ? row.german : row.english) << row.control;
        // Tool-bar tips copy the text of their menu item, so they change with the language too.
        EXPECT_EQ(main->toolbarButton("newselection")->toolTip(), main->menuItem("mnu_file_new_selection")->text());
        EXPECT_EQ(main->toolbarButton("tilehorizontal")->toolTip(), main->menuItem("mnu_Window_TileHorizontal")->text());
        EXPECT_EQ(main->toolbarButton("frameresize")->toolTip(),
                  oApplication().DictionaryRead("ToolbarSelection.buttons.frameresize"));
        // Tag1 lists the combo items as "value|text" pairs joined by ';', here
        // "0|<item00>;1|<item01>". The shown text is item 0.
        EXPECT_EQ(main->cmbGroupBy()->Tag1(), QString("0|%1;1|%2")
                                                  .arg(oApplication().DictionaryRead("mdimain.cmbgroupby.item00"),
                                                       oApplication().DictionaryRead("mdimain.cmbgroupby.item01")));
        EXPECT_EQ(main->cmbGroupBy()->TextText(), oApplication().DictionaryRead("mdimain.cmbgroupby.item00"));
        EXPECT_EQ(main->StatusBar1()->text(), oApplication().DictionaryRead("general.variable01"));
        // Design texts nothing translates.
        EXPECT_EQ(main->menuItem("mnu_tools_language")->text(), "Language");
        EXPECT_EQ(main->menuItem("mnu_help_Builds")->text(), "Builds");
        EXPECT_EQ(main->toolbarButton("frecciaup")->toolTip(), "Up");
    };
    check(false);
    main->mnu_tools_language_items_Click(1); // de-DE comes first by code
    check(true);
}

// In every language: one access key per menu of the menu bar, and the group-by caption
// whole beside a text part as wide as the design's.
TEST_F(MDIMainTest, EveryLanguageHasDistinctAccessKeysAndAWholeGroupByCaption)
{
    // The width of the combo's text part in the start language; the loop checks every language
    // keeps the same width, so any change goes into the caption.
    const double textPart = main->cmbGroupBy()->Width() - main->cmbGroupBy()->CaptionWidth();
    for (int index = 1; index <= main->mnu_tools_language_items().size(); ++index) {
        main->mnu_tools_language_items_Click(index);
        const QString language = main->mnu_tools_language_items()[index - 1]->data().toString();
        QSet<QChar> keys;
        for (QAction* menu : main->menuBar()->actions()) {
            // The access key is the character after the first '&' ("&File" gives 'f'). A menu with
            // no '&', or with '&' as its last character, has no key and is skipped.
            const qsizetype amp = menu->text().indexOf('&');
            if (amp < 0 || amp + 1 >= menu->text().size())
                continue;
            // Compared in lower case, so 'F' and 'f' count as the same key.
            const QChar key = menu->text()[amp + 1].toLower();
            EXPECT_FALSE(keys.contains(key)) << language.toStdString() << ": " << menu->text().toStdString();
            keys.insert(key);
        }
        const AdvanceText& groupBy = *main->cmbGroupBy();
        // The caption text plus a 30-twip margin must fit its width, so no language clips it.
        EXPECT_LE(textWidthTwips(groupBy.CaptionFont(), groupBy.CaptionText()) + 30, groupBy.CaptionWidth())
            << language.toStdString();
        EXPECT_EQ(groupBy.Width() - groupBy.CaptionWidth(), textPart) << language.toStdString();
    }
}

TEST_F(MDIMainTest, LanguageMenuListsTheTableAndAClickSavesAndTranslates)
{
    const auto& items = main->mnu_tools_language_items();
    // Three rows: de-DE, en-EN and it-IT in code order, so index 2 is Italian.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Deutsch");
    EXPECT_EQ(items[2]->data().toString(), "it-IT");
    EXPECT_TRUE(items[1]->isChecked()); // the user's language is English until one is stored
    EXPECT_FALSE(items[2]->isChecked());

    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    // Cleared so the log holds only what the language change causes.
    log.clear();
    main->mnu_tools_language_items_Click(3);
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    // The choice is saved under Parameters/Language and copied into the user object.
    EXPECT_EQ(QSettings().value("Parameters/Language").toString(), "it-IT");
    EXPECT_EQ(oApplication().User().language(), "it-IT");
    EXPECT_EQ(main->menuItem("mnu_file_close")->text(), "&Chiudi");
    // Each open window is told to translate itself, in opening order.
    EXPECT_EQ(log, QStringList({"Selection1 Traduci", "Selection2 Traduci"}));
    // Qt's own dialogs and buttons follow.
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(qtCancel(), "Annulla");
    main->mnu_tools_language_items_Click(1);
    EXPECT_EQ(qtCancel(), "Abbrechen");
    main->mnu_tools_language_items_Click(2);
    EXPECT_EQ(qtCancel(), "Cancel");
    // Italian is picked again so the stored language checked by the next start is it-IT.
    main->mnu_tools_language_items_Click(3);

    // The next start checks the stored language.
    MDIMain next;
    next.TimerMenu().stop();
    EXPECT_TRUE(next.mnu_tools_language_items()[2]->isChecked());
    EXPECT_EQ(next.menuItem("mnu_file_close")->text(), "&Chiudi");
}

// A user whose settings store takes no write picks Deutsch under Tools > Language: one message
// tells it, and the choice changes nothing. The menu's tick, the texts of the main window and
// of Qt's own dialogs stay in the language the store holds, no selection window is translated,
// and the next start shows the same.
TEST_F(MDIMainTest, ALanguageTheStoreRefusesChangesNothing)
{
    // The store file, the folder holding it and that folder's parent. The permission sets come
    // from these: readOnly allows no write, and open adds execute so a folder can still be
    // entered.
    const QString store = QSettings().fileName();
    const QString folder = QFileInfo(store).path();
    const QString parent = QFileInfo(folder).path();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions open = readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const struct {
        const char* what;
        bool italianStored; // else the store does not exist: English
        QFile::Permissions file, folder, parent;
    } cases[] = {
        {"a read-only file", true, readOnly, open | QFile::WriteOwner, open | QFile::WriteOwner},
        {"a folder that takes no new file", true, readOnly | QFile::WriteOwner, open, open | QFile::WriteOwner},
        {"no folder, in a parent that takes none", false, {}, {}, open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no store and no folder; the third case leaves them missing.
        QDir(folder).removeRecursively();
        if (c.italianStored) {
            QSettings().setValue("Parameters/Language", "it-IT");
            QSettings().sync();
            // The permissions are set only after sync(), so the Italian value is already on disk
            // when the store becomes unwritable.
            ASSERT_TRUE(QFile::setPermissions(store, c.file));
            ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        }
        ASSERT_TRUE(QFile::setPermissions(parent, c.parent));
        // Puts write permission back at the end of each pass, even when an ASSERT leaves the test
        // early. Later cases and tests can then remove and rewrite the folder.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(parent, open | QFile::WriteOwner);
            QFile::setPermissions(folder, open | QFile::WriteOwner);
            QFile::setPermissions(store, readOnly | QFile::WriteOwner);
        });
        FilePermissionsApplied asAUser;
        // The case goes on only where asAUser reports the permissions applied.
        ASSERT_TRUE(asAUser.applied());
        messages.requests.clear();
        log.clear();
        releaseApplication(); // the program starts anew, with the stored language
        // Italian is item index 2; English, item index 1, is what shows when nothing is stored.
        const int storedItem = c.italianStored ? 2 : 1;
        const QString storedLanguage = c.italianStored ? "it-IT" : "en-EN";
        const QString closeText = c.italianStored ? "&Chiudi" : "&Close";
        const QString cancelText = c.italianStored ? "Annulla" : "Cancel";
        auto checkStoredLanguage = [&](MDIMain& window) {
            for (int item = 0; item < 3; ++item)
                EXPECT_EQ(window.mnu_tools_language_items()[item]->isChecked(), item == storedItem) << item;
            EXPECT_EQ(window.menuItem("mnu_file_close")->text(), closeText);
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelText);
            EXPECT_EQ(oApplication().User().language(), storedLanguage);
        };

        const std::unique_ptr<MDIMain> started = startMainWindow();
        started->OpenSelectionWindow(SelectionWindow::Standard);
        started->OpenSelectionWindow(SelectionWindow::Inverter);
        ASSERT_EQ(started->mnu_tools_language_items()[0]->text(), "Deutsch");
        // Picking Deutsch must give exactly one message, and no translation or tick change.
        started->mnu_tools_language_items()[0]->trigger();
        ASSERT_EQ(messages.requests.size(), 1);
        EXPECT_EQ(messages.requests.front().text, "1 - The settings store could not be read or written.");
        checkStoredLanguage(*started);
        EXPECT_FALSE(log.join(' ').contains("Traduci")) << log.join(", ").toStdString();

        releaseApplication();
        // A second start must show the same language, raise no further message, and find the
        // store's value unchanged (empty when no store exists).
        const std::unique_ptr<MDIMain> next = startMainWindow();
        checkStoredLanguage(*next);
        EXPECT_EQ(messages.requests.size(), 1);
        EXPECT_EQ(QSettings().value("Parameters/Language").toString(), c.italianStored ? "it-IT" : "");
    }
}

// The store turns unreadable while the program shows Italian: another program has put a file
// the user cannot read in its place. Deutsch picked then is told once, and the menu keeps its
// tick on the Italian the windows still show, as the report keeps its dates.
TEST_F(MDIMainTest, ALanguagePickedWhenTheStoreCannotBeReadKeepsTheTickOnTheShownLanguage)
{
    // Italian is stored and the program restarted, so the windows show Italian before the store is
    // spoiled.
    QSettings().setValue("Parameters/Language", "it-IT");
    QSettings().sync();
    releaseApplication();
    const std::unique_ptr<MDIMain> started = startMainWindow();
    ASSERT_EQ(started->menuItem("mnu_file_close")->text(), "&Chiudi");

    const QString store = QSettings().fileName();
    // The file is removed and made anew, holding en-EN and then no permissions at all. What the
    // store holds now differs from what is shown.
    ASSERT_TRUE(QFile::remove(store));
    QFile replaced(store);
    ASSERT_TRUE(replaced.open(QIODevice::WriteOnly));
    ASSERT_GT(replaced.write("[Parameters]\nLanguage=en-EN\n"), 0);
    replaced.close();
    ASSERT_TRUE(QFile::setPermissions(store, {}));
    const auto readable = qScopeGuard([&] { QFile::setPermissions(store, QFile::ReadOwner | QFile::WriteOwner); });
    FilePermissionsApplied asAUser;
    ASSERT_TRUE(asAUser.applied());
    messages.requests.clear();

    started->mnu_tools_language_items()[0]->trigger();

    EXPECT_EQ(messages.requests.size(), 1);
    // The tick stays on index 2, the Italian shown, not on the English the unreadable file holds.
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(started->mnu_tools_language_items()[item]->isChecked(), item == 2) << item;
    EXPECT_EQ(started->menuItem("mnu_file_close")->text(), "&Chiudi");
    EXPECT_EQ(oApplication().User().language(), "it-IT");
}

TEST_F(MDIMainTest, LanguageMatchingNoRowChecksNothing)
{
    // fr-FR matches no row of the language table.
    clsUser user;
    user.setLanguage("fr-FR");
    oApplication().SaveUserInformation(user);
    MDIMain other;
    other.TimerMenu().stop();
    for (QAction* item : other.mnu_tools_language_items())
        EXPECT_FALSE(item->isChecked());
    // With no matching row, the texts stay in the English design texts.
    EXPECT_EQ(other.menuItem("mnu_file")->text(), "&File"); // English underneath
}

TEST_F(MDIMainTest, CaptionShowsTheVersion)
{
    // The fixture set the version to 1.0.12, and the title ends with it.
    EXPECT_EQ(main->windowTitle(), "Quendrix 1.0.12");
    QCoreApplication::setApplicationVersion(QStringLiteral("2.03.007"));
    MDIMain other;
    other.TimerMenu().stop();
    // "2.03.007" is shown as "2.3.7": leading zeros are dropped from each dotted part.
    EXPECT_EQ(other.windowTitle(), "Quendrix 2.3.7");
}

TEST_F(MDIMainTest, BuildsItemIsShownOnlyForAFileWithContent)
{
    // Three cases: no file, an empty file, and a file with one byte. Only the last shows the
    // Builds item.
    const QString path = catalogue.folder().file("builds.rtf");
    const struct {
        const char* content; // nullptr: no file
        bool visible;
    } cases[] = {{nullptr, false}, {"", false}, {"x", true}};
    for (const auto& c : cases) {
        QFile::remove(path);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // The menu is refreshed after each file change, so each case is judged on the file as it
        // now is.
        main->UpdateBuildsMenu();
        EXPECT_EQ(main->menuItem("mnu_help_Builds")->isVisible(), c.visible) << (c.content ? c.content : "(missing)");
    }
}

TEST_F(MDIMainTest, GroupByFieldIsShownByTheParameterSetOnly)
{
    // With the catalogue's parameter set, both fields must be shown.
    EXPECT_FALSE(main->cmbGroupBy()->isHidden());
    EXPECT_FALSE(main->cmbmeasureunits()->isHidden());
}

// Records, when the watched window is asked to close, whether the catalogue is still connected.
class CloseProbe final : public QObject
{
public:
    // False until a close event arrives; then it holds whether the global database still had a
    // data source.
    bool connectedAtClose = false;

protected:
    // Returns false so the close event still reaches the window; the probe only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            connectedAtClose = oDatabase().DataSource() != nullptr;
        return false;
    }
};

// Closing the main window must close both selection windows in opening order while the database is
// still connected. It releases the database only after that.
TEST_F(MDIMainTest, UnloadClosesTheWindowsBeforeTheGlobalsGo)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    CloseProbe probe;
    window("Selection2")->installEventFilter(&probe);
    log.clear();
    ASSERT_NE(oDatabase().DataSource(), nullptr);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(log, QStringList({"Selection1 closed", "Selection2 closed"}));
    // The probe on Selection2, the last window closed, saw the data source still set.
    EXPECT_TRUE(probe.connectedAtClose);
    EXPECT_EQ(oDatabase().DataSource(), nullptr); // released: a read makes a fresh, unconnected one
}

TEST_F(MDIMainTest, DatabaseFaultAtLoadIsShownOnceAndTheWindowOpens)
{
    // The fixture's connection is closed so the bare catalogue becomes the one the window reads.
    oDatabase().CloseConnection();
    ShellCatalogue bare(QStringLiteral("bare"));
    ASSERT_TRUE(bare.connected());
    MDIMain empty;
    empty.TimerMenu().stop();
    // The bare catalogue has every table but no row: no language, no text, no fault.
    EXPECT_EQ(empty.mnu_tools_language_items().size(), 1);
    EXPECT_EQ(empty.mnu_tools_language_items()[0]->text(), QString());
    EXPECT_TRUE(messages.requests.isEmpty());
    // Without texts every caption keeps its design text: no blank menu.
    for (const auto& [name, caption] : {std::pair{"mnu_file", "&File"}, {"mnu_tools", "&Tools"}, {"mnuWindow", "&Window"},
                                        {"mnu_file_close", "Close"}, {"mnu_help_About", "About Quendrix..."}})
        EXPECT_EQ(empty.menuItem(name)->text(), caption);
    EXPECT_EQ(empty.toolbarButton("print")->toolTip(), "Print");
    EXPECT_EQ(empty.cmbGroupBy()->CaptionText(), "Group by:");
    EXPECT_EQ(empty.cmbGroupBy()->Tag1(), "0|Refrigerant;1|Compressor");

    // With no connection at all, the window still opens and keeps its title. The parameter set's
    // notice is the first of the two messages.
    releaseDatabase(); // no connection at all
    MDIMain unconnected;
    unconnected.TimerMenu().stop();
    // The parameter set's own notice, then the catalogue fault once.
    ASSERT_EQ(messages.requests.size(), 2);
    EXPECT_EQ(messages.requests[0].text, "Database not connect");
    EXPECT_EQ(unconnected.windowTitle(), "Quendrix 1.0.12");
}

} // namespace
