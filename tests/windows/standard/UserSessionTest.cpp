/*
 * One end-to-end run of a standard window as a user drives it. The window is opened from the start
 * menu, refrigerant and series are picked by keys, and the dew temperatures are typed. F5 is then
 * pressed, the tabs of one result are walked, and the report and export are reached through the
 * File and Tools menus. The fixture registers the standard window factory and uses the
 * UserGestures helpers for clicks, typing and tab choices.
 */
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/StartMenuTest.h"
#include "tests/support/UserGestures.h"

#include "controls/ctlGraph.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "windows/standard/StandardWindowRegistration.h"
#include "windows/standard/frmSelection.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

namespace {

// The user's way through the standard window: start menu, drop-down lists, typed conditions,
// F5, the results and their tabs, the report on the printer and the export.
class UserSessionTest : public StartMenuTest, protected UserGestures
{
protected:
    void registerWindows(MDIMain& mainWindow) override { registerStandardSelectionWindow(mainWindow.factory(), mainWindow); }

    // Holds a DecimalSeparator set to '.' for the fixture's lifetime.
    DecimalSeparator point{'.'};
};

} // namespace

TEST_F(UserSessionTest, ASelectionFromTheStartMenuToTheExport)
{
    // The main window is activated so the simulated keys and clicks reach it.
    QApplication::setActiveWindow(main.get());
    openFromTheStartMenu(1);
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmSelection*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);

    pickWithKeys(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    pickWithKeys(*window, QStringLiteral("lstSeries"), QStringLiteral("KVT-H"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "KVT-H");
    EXPECT_TRUE(window->field(QStringLiteral("txtTEM"))->Visible());
    type(*window, "txtTED", QStringLiteral("-5"));
    type(*window, "txtTCD", QStringLiteral("40"));
    // F5 goes to whichever widget has focus after the typing and starts the selection run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);

    QTreeWidget* list = window->lvCps();
    const std::vector<QTreeWidgetItem*> compressors = compressorRows(*list);
    ASSERT_EQ(compressors.size(), 3u); // H30, H45, H60
    EXPECT_TRUE(messages.requests.isEmpty());

    // One compressor's five tabs.
    QTreeWidgetItem* chosen = compressors.at(1);
    clickRow(*list, chosen);
    ASSERT_TRUE(chosen->isSelected());
    auto* tabs = window->TabStrip();
    clickTab(*tabs, QStringLiteral("messages"));
    EXPECT_TRUE(window->findChild<QTreeWidget*>(QStringLiteral("lvMessages"))->isVisible());
    clickTab(*tabs, QStringLiteral("tecnic"));
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("picTecnic"))->property("Tag").toString().isEmpty());
    clickTab(*tabs, QStringLiteral("polynomials"));
    EXPECT_EQ(window->findChild<QTreeWidget*>(QStringLiteral("lvPolynomials"))->topLevelItemCount(), 2);
    clickTab(*tabs, QStringLiteral("dimension"));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("picDimension"))->isVisible());
    clickTab(*tabs, QStringLiteral("limits"));
    EXPECT_GT(window->findChild<ctlGraph*>(QStringLiteral("limitgraph"))->limits().Count(), 0);

    // The report on the printer, through the File menu.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    {
        PdfPrinterSource printer(pdf);
        main->menuItem(QStringLiteral("mnu_file_print"))->trigger();
        EXPECT_EQ(printer.asked, 1);
    }
    const QString key = chosen->data(0, ResultsListRole::Key).toString();
    // section('-', -1) keeps the text after the row key's last '-', which the report must show
    // after "KVT-H-".
    const QString model = key.section('-', -1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("KVT-H-") + model)) << text.toStdString();
    EXPECT_TRUE(text.contains(oApplication().DictionaryRead(QStringLiteral("report.outputdata.caption"))));
    // The row's first data column, trimmed, must appear somewhere in the report.
    const QString firstCell = chosen->text(1).trimmed();
    EXPECT_TRUE(text.contains(firstCell)) << firstCell.toStdString();

    // The results to a CSV file, through the Tools menu.
    const QString csvPath = folder.filePath(QStringLiteral("results"));
    {
        // The chooser answers the export's one file request with csvPath.
        ScriptedFileChooser chooser(ChosenFile{csvPath, 2});
        main->menuItem(QStringLiteral("mnu_tools_export_cps"))->trigger();
        EXPECT_EQ(chooser.requests.size(), 1);
    }
    // The chosen path has no extension; the file checked is csvPath with ".csv" added.
    expectExportedAsListed(csvPath + QStringLiteral(".csv"), *list, QStringLiteral("R407C"), QStringLiteral("KVT-H"));
}
