/*
 * Tests the standard selection window's report preview, printing, list exports and clipboard copy,
 * each starting from a window whose calculation has already run. The fixture's helpers open and
 * calculate a window, find list rows by whether their key marks a group, select a row as a click
 * does, and read back the lines of the shared report preview. The report is one preview window
 * shared by every selection window and refilled by whichever window asks last. Tests that check
 * converted values run the report through a unit switch, using a fixture that registers the
 * standard window.
 */
#include "tests/windows/standard/StandardWindowFixture.h"
#include "tests/windows/common/report/ReportAcrossUnitSwitch.h"

#include "core/DialogRunner.h"
#include "engine/clsSelections.h"
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedFileChooser.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportLines.h"
#include "windows/common/report/ReportPreview.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A window of the other kind's shape: a line of its own after the step-capacity line.
class WindowWithMachineLine final : public frmSelection
{
public:
    using frmSelection::frmSelection;

protected:
    // Adds one label and value pair, so the tests can check where a window's own machine lines
    // fall in the report and that the standard window adds none.
    void appendMachineReportLines(ReportLines& lines) override { lines.add(QStringLiteral("Frequency"), QStringLiteral("50 Hz")); }
};

class ReportAndExportTest : public CalculatingWindowTest
{
protected:
    // Opens a window of the given type and runs its calculation, so the list holds result rows
    // before a test selects one.
    template <typename Window = frmSelection>
    std::unique_ptr<Window> calculated()
    {
        auto window = open<Window>();
        window->lnkCalculate_Click();
        return window;
    }

    // Returns the skip-th top-level row whose kind matches group, where keys beginning with '@'
    // are group rows. skip counts down only on rows of the wanted kind, because the && stops
    // before the decrement otherwise: with skip 1 and group false, the first compressor row takes
    // skip to 0 and the second is returned. Returns nullptr once the rows run out.
    static QTreeWidgetItem* row(SelectionWindowBase& window, bool group, int skip = 0)
    {
        QTreeWidget* list = window.lvCps();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->data(0, ResultsListRole::Key).toString().startsWith('@') == group && skip-- == 0)
                return item;
        }
        return nullptr;
    }

    // Sets the current row first, because the click handler reads the list's current item rather
    // than taking one as an argument.
    static void select(SelectionWindowBase& window, QTreeWidgetItem* item)
    {
        window.lvCps()->setCurrentItem(item);
        window.lvCps_ItemClick();
    }

    // Reads the label and value pairs from the shared preview's current content, so a preview must
    // already be open when this is called.
    static std::vector<std::pair<QString, QString>> previewLines()
    {
        std::vector<std::pair<QString, QString>> lines;
        for (const ReportLine& line : Report::previewWindow()->content().lines.lines())
            lines.emplace_back(line.label, line.value);
        return lines;
    }

};

// Registers the standard window, so the shared unit-switch checks run against this kind of window.
class StandardReportAcrossUnitSwitch : public ReportAcrossUnitSwitch
{
protected:
    void registerWindows(MDIMain& mainWindow) override { registerStandardSelectionWindow(mainWindow.factory(), mainWindow); }
};

} // namespace

TEST_F(ReportAndExportTest, NothingWithoutACompressorRow)
{
    // The printer source counts how many times a printer is asked for, and its path is never
    // written here.
    PdfPrinterSource printer{QStringLiteral("/no/report.pdf")};
    auto window = calculated();
    window->lvCps()->clearSelection();
    window->PrintReport(true);
    window->PrintReport(false);
    // A group row is selected, and like no selection at all it gives no report to preview or
    // print.
    select(*window, row(*window, true));
    window->PrintReport(true);
    window->PrintReport(false);
    // Neither the preview nor the print path opens without a compressor row.
    EXPECT_EQ(Report::previewWindow(), nullptr);
    EXPECT_EQ(printer.asked, 0);

    window->closesplitter34(); // an empty list
    window->PrintReport(true);
    EXPECT_EQ(Report::previewWindow(), nullptr);
}

TEST_F(ReportAndExportTest, OnePreviewForAllWindowsClosedOnlyByItsOwn)
{
    // Two windows of different kinds share one preview, which takes the parent and owner of the
    // window that asked last.
    auto first = calculated();
    auto second = calculated<WindowWithMachineLine>();
    select(*first, row(*first, false));
    first->MnuPopUp(QStringLiteral("printpreview"));
    ReportPreview* preview = Report::previewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->parentWidget(), first->window());
    EXPECT_EQ(preview->owner(), first.get());
    // The standard window's report has no line of the machine's own.
    const auto standardLines = previewLines();
    EXPECT_TRUE(std::none_of(standardLines.begin(), standardLines.end(), [](const auto& l) { return l.first == "Frequency"; }));
    const QString firstCaption = preview->content().caption;
    // The caption is the selected compressor's series and model joined by a hyphen.
    EXPECT_EQ(firstCaption, first->Selection->Item(row(*first, false)->data(0, ResultsListRole::Key).toString())->Serie() + '-'
                                + first->Selection->Item(row(*first, false)->data(0, ResultsListRole::Key).toString())->Model());

    // Picks the second compressor row, so the caption is certain to differ from the first
    // window's.
    select(*second, row(*second, false, 1));
    second->PrintReport(true);
    EXPECT_EQ(Report::previewWindow(), preview); // the same preview, refilled
    EXPECT_EQ(preview->owner(), second.get());
    EXPECT_NE(preview->content().caption, firstCaption);
    // The machine's line comes right before the output heading (no motor or step line here).
    const auto lines = previewLines();
    const auto frequency = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "Frequency"; });
    ASSERT_NE(frequency, lines.end());
    // The element right after the machine's line is the output data heading, so the machine's line
    // comes last before the outputs.
    EXPECT_EQ(std::next(frequency)->first, oApplication().DictionaryRead("report.outputdata.caption"));

    // Closing a window that does not own the preview leaves it open, and closing the owner deletes
    // it. DeferredDelete events are flushed so that deleteLater has taken effect before each
    // check.
    first->Quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Report::previewWindow(), preview);
    second->Quit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Report::previewWindow(), nullptr);
}

TEST_F(ReportAndExportTest, PrintWritesTheSelectedCompressorsReport)
{
    // A real PDF is written to a temporary folder so that its text and raw bytes can be inspected.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    PdfPrinterSource printer(path);
    auto window = calculated();
    QTreeWidgetItem* item = row(*window, false);
    select(*window, item);
    window->MnuPopUp(QStringLiteral("print"));
    EXPECT_EQ(printer.asked, 1);
    const QString text = pdfText(path);
    const clsCompressor* compressor = window->Selection->Item(item->data(0, ResultsListRole::Key).toString());
    EXPECT_TRUE(text.contains(compressor->Serie() + '-' + compressor->Model())) << text.toStdString();
    EXPECT_TRUE(text.contains("Quendrix v. "));
    EXPECT_TRUE(text.contains(oApplication().DictionaryRead("report.outputdata.caption")));
    // Printing directly goes through no preview window.
    EXPECT_EQ(Report::previewWindow(), nullptr);
    // Pictures go in as they are: no JPEG blurs the envelope's lines.
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The PDF holds an image object but no DCT (JPEG) filter, so the envelope picture is embedded
    // without lossy compression.
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    EXPECT_FALSE(bytes.contains("/DCTDecode"));
}

TEST_F(ReportAndExportTest, ThePreviewOpensReadableWithAnEnvelopeForPrint)
{
    auto window = calculated();
    select(*window, row(*window, false));
    window->MnuPopUp(QStringLiteral("printpreview"));
    ReportPreview* preview = Report::previewWindow();
    ASSERT_NE(preview, nullptr);
    // The main window's size, the page at its printed size.
    EXPECT_EQ(preview->size(), window->window()->size());
    const auto* view = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.0);

    // The envelope with 600 pixels to the inch, drawn with the window's grid and no axis lines.
    const QImage envelope = preview->content().envelope;
    // A device pixel ratio of 6.25 is 600 pixels to the inch divided by 96.
    EXPECT_DOUBLE_EQ(envelope.devicePixelRatio(), 6.25);
    EXPECT_EQ(envelope.deviceIndependentSize().toSize(), QSize(409, 292));
    // Counts pixels of one colour on every third row, which is enough to tell whether grid lines
    // or axis lines were drawn.
    const auto count = [&](QRgb colour) {
        int found = 0;
        for (int y = 0; y < envelope.height(); y += 3)
            for (int x = 0; x < envelope.width(); ++x)
                found += envelope.pixel(x, y) == colour;
        return found;
    };
    EXPECT_GT(count(qRgb(0xE0, 0xE0, 0xE0)), 1000);
    EXPECT_EQ(count(qRgb(0xFF, 0x80, 0x80)), 0);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportAndExportTest, TheReportPrintsTheCalculatedConditionsInTheLanguageShown)
{
    // Forces '.' as the decimal separator, so the text prefixes below compare the same in any
    // locale.
    const DecimalSeparator point('.');
    auto window = calculated();
    // Typed after the run, not calculated.
    window->field(QStringLiteral("txtTED"))->setTextValue(-10.0);
    // The dictionary is switched to Italian before the report, so the labels are looked up in the
    // language shown.
    oApplication().populateDictionary(QStringLiteral("it-IT"));
    window->Traduci();
    select(*window, row(*window, false));
    window->PrintReport(true);
    const auto lines = previewLines();
    const auto lineOf = [&lines](const QString& label) {
        for (const auto& [shownLabel, value] : lines)
            if (shownLabel == label)
                return value;
        return QString();
    };
    // The evaporating temperature line keeps the value the calculation used, not the -10 typed
    // afterwards.
    EXPECT_TRUE(lineOf(oApplication().DictionaryRead(QStringLiteral("report.ted.caption"))).startsWith("2.00"));
    // The superheat line's label is the text of the chosen superheat mode, so it is looked up by
    // that text.
    const QString superheatMode = window->field(QStringLiteral("cmbSh"))->TextText();
    EXPECT_TRUE(lineOf(superheatMode).startsWith("10")) << superheatMode.toStdString();
}

TEST_F(ReportAndExportTest, ExportsAndCopyReadTheList)
{
    DecimalSeparator point{'.'};
    QTemporaryDir folder;
    auto window = calculated();
    std::vector<QTreeWidgetItem*> compressors;
    // Gathers every compressor row by asking for the next one past those already collected, and
    // stops at nullptr.
    for (QTreeWidgetItem* item = row(*window, false); item; item = row(*window, false, static_cast<int>(compressors.size())))
        compressors.push_back(item);
    ASSERT_GE(compressors.size(), 2u);
    {
        // The chosen name has no extension, and the export writes list.csv next to it.
        ScriptedFileChooser chooser(ChosenFile{folder.filePath(QStringLiteral("list")), 2});
        window->ExportCPS();
        ASSERT_EQ(chooser.requests.size(), 1);
        // The file dialog is parented to the window that exports.
        EXPECT_EQ(chooser.requests.at(0).parent, window.get());
    }
    QFile csv(folder.filePath(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Lines end with CRLF. There is one header row, then one row per compressor, with quoted
    // fields separated by semicolons.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Refrigerant;Serie;Model;")));
    EXPECT_EQ(lines.size(), static_cast<int>(compressors.size()) + 1);
    const clsCompressor* first = window->Selection->Item(compressors.at(0)->data(0, ResultsListRole::Key).toString());
    EXPECT_TRUE(lines.at(1).startsWith(
        QStringLiteral("\"%1\";\"%2\";\"%3\";").arg(first->Refrigerant(), first->Serie(), first->Model())));

    {
        ScriptedFileChooser chooser(ChosenFile{folder.filePath(QStringLiteral("poly.xml")), 1});
        window->ExportPolynomials();
    }
    QFile xml(folder.filePath(QStringLiteral("poly.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // The polynomial export writes two rows for each compressor in the list.
    EXPECT_EQ(QString::fromUtf8(xml.readAll()).count(QStringLiteral("<z:row ")), 2 * static_cast<int>(compressors.size()));

    // Only the second compressor row is selected, so the copy holds the tab-separated header and
    // that one row.
    window->lvCps()->clearSelection();
    compressors.at(1)->setSelected(true);
    window->MnuPopUp(QStringLiteral("copytoclipboard"));
    const QStringList copied = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), 2);
    EXPECT_TRUE(copied.at(0).startsWith(QStringLiteral("Refrigerant\tSerie\tModel\t")));
    // A copied row ends with the text of the list's last column.
    EXPECT_TRUE(copied.at(1).endsWith(compressors.at(1)->text(window->lvCps()->columnCount() - 1)));
}

TEST_F(StandardReportAcrossUnitSwitch, TheSheetConvertsTheCalculatedConditionsWithTheList)
{
    SelectionWindowBase& window = openedWindow(1);
    pickWithKeys(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R507"));
    pickWithKeys(window, QStringLiteral("lstSeries"), QStringLiteral("PQM-B"));
    pickWithKeys(window, QStringLiteral("cmbStepCapacity"), QStringLiteral("50%"));
    type(window, "txtTED", QStringLiteral("-25"));
    type(window, "txtTCD", QStringLiteral("40"));
    pickWithKeys(window, QStringLiteral("cmbSh"), dictionary("frmselection.cmbsh.item1"));
    type(window, "txtSH", QStringLiteral("-10"));
    expectOneUnitSystemAcrossASwitch(window, QStringLiteral("B70"));
    // The entered -25 °C becomes -25 × 1.8 + 32 = -13 °F, and 40 °C becomes 104 °F.
    EXPECT_EQ(valueOf(english, dictionary("report.ted.caption")), "-13.00 °F");
    // The suction gas at -10 °C, without the conversion's error in its last digits.
    EXPECT_EQ(valueOf(english, window.field(QStringLiteral("cmbSh"))->TextText()), "14 °F");
    EXPECT_EQ(valueOf(english, dictionary("report.tcd.caption")), "104.00 °F");
    EXPECT_EQ(valueOf(english, dictionary("report.stepcapacity.caption")), "50%");
}
