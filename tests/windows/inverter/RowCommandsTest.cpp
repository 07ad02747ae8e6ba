/*
 * Checks that print, print preview and copy in the main window's menus and tool bar follow the row
 * selected in a selection window. For each kind, the test calculates a window and then walks
 * through a series of steps, checking all four command places after each: selecting a compressor
 * or a group row, running again, aborting a run, switching units or language, and switching
 * between two windows. The helper that selects a compressor clicks the first row with results.
 */
#include "tests/windows/inverter/KeyboardRunFixture.h"

#include "shell/MDIMain.h"
#include "tests/support/UserGestures.h"

#include <QAction>
#include <QTabBar>

namespace {

// Print, preview and copy in the main window's menus and tool bar, as the user finds them after
// each thing the user does with a selection window.
class RowCommandsTest : public KeyboardRunFixture, protected UserGestures
{
protected:
    // print covers both print and preview, in the menu and the tool bar; copy covers the clipboard
    // command in both places.
    void expectRowCommands(bool print, bool copy, const std::string& context)
    {
        for (const char* name : {"mnu_file_print", "mnu_file_printpreview"})
            EXPECT_EQ(main->menuItem(QString::fromLatin1(name))->isEnabled(), print) << context << ", " << name;
        for (const char* key : {"print", "printpreview"})
            EXPECT_EQ(main->toolbarButton(QString::fromLatin1(key))->isEnabled(), print) << context << ", " << key;
        EXPECT_EQ(main->menuItem(QStringLiteral("mnu_tools_copytoclipboard"))->isEnabled(), copy) << context;
        EXPECT_EQ(main->toolbarButton(QStringLiteral("copytoclipboard"))->isEnabled(), copy) << context;
    }

    // A compressor with results, clicked.
    static void selectCompressor(SelectionWindowBase& window)
    {
        QTreeWidget& list = *window.lvCps();
        // A row whose second cell is blank after trimming has no results and is passed over; if no
        // row has results, the failure is recorded and the test goes on.
        for (QTreeWidgetItem* row : compressorRows(list)) {
            if (!row->text(1).trimmed().isEmpty()) {
                clickRow(list, row);
                return;
            }
        }
        ADD_FAILURE() << "no compressor with results";
    }
};

} // namespace

TEST_F(RowCommandsTest, PrintPreviewAndCopyAreOnExactlyWhenACompressorWithResultsIsSelected)
{
    for (const Kind& kind : Kinds) {
        const std::string series = kind.series;
        SelectionWindowBase& window = calculatedWindow(kind);
        expectRowCommands(false, false, series + ", after a run");
        selectCompressor(window);
        expectRowCommands(true, true, series + ", a compressor selected");
        // The list's first top-level item is taken as a group row, which must turn every command
        // off.
        clickRow(*window.lvCps(), window.lvCps()->topLevelItem(0));
        expectRowCommands(false, false, series + ", a group row selected");

        selectCompressor(window);
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_GT(window.lvCps()->topLevelItemCount(), 0);
        expectRowCommands(false, false, series + ", run again from the list");

        selectCompressor(window);
        // The abort hook must be set before F5 starts the run, because it fires on the run's first
        // progress.
        duringTheRun([this] { press(Qt::Key_Return); });
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.Selection->isAborted());
        expectRowCommands(false, false, series + ", a run aborted");

        // A fresh completed run gives a row with results again before the units check.
        clickInto(window, "txtTED");
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        selectCompressor(window);
        pickUnits(*main, QStringLiteral("English"));
        expectRowCommands(false, false, series + ", units switched");
        // Units go back to SI and the language to en-EN, so the next kind starts from the same
        // state.
        pickUnits(*main, QStringLiteral("SI"));

        // A language switch keeps the selected row.
        selectCompressor(window);
        switchLanguage(*main, QStringLiteral("it-IT"));
        expectRowCommands(true, true, series + ", language switched");
        switchLanguage(*main, QStringLiteral("en-EN"));

        // Each window's own selection, whichever window was active before.
        SelectionWindowBase& other = openSelectionWindow(kind.kind);
        expectRowCommands(false, false, series + ", another window without results");
        QTabBar& tabs = *main->TabStrip();
        // Clicking the centre of the tab whose data is the first window's key brings that window
        // back; its earlier selection must turn the commands on again.
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabData(i).toString() == window.Key())
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
        expectRowCommands(true, true, series + ", back in the window");
        closeWindow(other);
        closeWindow(window);
    }
}
