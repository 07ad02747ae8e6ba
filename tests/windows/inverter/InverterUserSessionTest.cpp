#include "tests/controls/DecimalSeparator.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "windows/common/results/TechnicalSheetView.h"
#include "windows/inverter/frmselectionInverter.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

namespace {

// The user's way through the inverter window: start menu, drop-down lists, the drive
// frequency typed, F5, the results and the technical sheet, the report on the printer and
// the export.
class InverterUserSessionTest : public SelectionWindowsTest, protected UserGestures
{
protected:
    DecimalSeparator point{'.'};
};

// The values of the technical sheet by their labels.
QString sheetValue(const TechnicalSheetView& sheet, const QString& label)
{
    const TechnicalSheetModel& model = sheet.sheet();
    for (size_t i = 0; i < model.labels.size() && i < model.values.size(); ++i)
        if (model.labels[i].text == label)
            return model.values[i].text;
    return QString();
}

} // namespace

TEST_F(InverterUserSessionTest, ASelectionFromTheStartMenuToTheExport)
{
    QApplication::setActiveWindow(main.get());
    openFromTheStartMenu(2);
    ASSERT_EQ(main->selectionWindows().size(), 1);
    auto* window = qobject_cast<frmselectionInverter*>(main->selectionWindows().front());
    ASSERT_NE(window, nullptr);

    pickWithKeys(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R134A"));
    pickWithKeys(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GD"));
    ASSERT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "PQM-GD");
    type(*window, "txtFrequency", QStringLiteral("60"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);

    ASSERT_NE(window->Selection, nullptr);
    EXPECT_EQ(window->Selection->ProjectConditions().InverterFrequency(), 60.0f);
    QTreeWidget* list = window->lvCps();
    const std::vector<QTreeWidgetItem*> compressors = compressorRows(*list);
    ASSERT_EQ(compressors.size(), 2u); // GD60, GD80
    EXPECT_TRUE(messages.requests.isEmpty());

    // The technical sheet shows the volume ratio of the compressor.
    QTreeWidgetItem* chosen = compressors.front();
    clickRow(*list, chosen);
    ASSERT_TRUE(chosen->isSelected());
    clickTab(*window->TabStrip(), QStringLiteral("tecnic"));
    const auto* sheet = window->findChild<TechnicalSheetView*>(QStringLiteral("picTecnic"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheetValue(*sheet, oApplication().DictionaryRead(QStringLiteral("catalog.vi"))), "2.6");

    // The report on the printer, through the File menu, with the drive frequency.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    {
        PdfPrinterSource printer(pdf);
        main->menuItem(QStringLiteral("mnu_file_print"))->trigger();
        EXPECT_EQ(printer.asked, 1);
    }
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("PQM-GD-GD60"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Frequency"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("60.00 Hz"))) << text.toStdString();
    EXPECT_TRUE(text.contains(chosen->text(1).trimmed())) << chosen->text(1).toStdString();

    // The results to a CSV file, through the Tools menu.
    const QString csvPath = folder.filePath(QStringLiteral("results"));
    {
        ScriptedFileChooser chooser(ChosenFile{csvPath, 2});
        main->menuItem(QStringLiteral("mnu_tools_export_cps"))->trigger();
        EXPECT_EQ(chooser.requests.size(), 1);
    }
    expectExportedAsListed(csvPath + QStringLiteral(".csv"), *list, QStringLiteral("R134A"), QStringLiteral("PQM-GD"));
}
