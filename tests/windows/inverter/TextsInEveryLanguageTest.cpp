#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "controls/AdvanceText.h"
#include "controls/Container.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportContent.h"
#include "windows/common/report/ReportPreview.h"
#include "windows/common/report/ReportRenderer.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTest>
#include <QTreeWidget>

namespace {

const char* const Languages[] = {"en-EN", "it-IT", "de-DE"};

// Both selection windows in each of the program's languages, with R407C (whose mean
// temperatures the standard window shows beside the dew temperatures): no field's unit runs
// into its caption, and the printed sheet shows every text whole within its room.
class TextsInEveryLanguageTest : public SelectionWindowsTest, protected UserGestures, protected SelectionWindowDriving
{
protected:
    SelectionWindowBase& openInLanguage(const char* language, qint32 kind, const char* series)
    {
        oApplication().populateDictionary(QStringLiteral("en-EN"), QString::fromLatin1(language));
        SelectionWindowBase& window = openSelectionWindow(kind);
        choose(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
        choose(window, QStringLiteral("lstSeries"), QString::fromLatin1(series));
        return window;
    }

    // Where a field's caption or unit prints its text, in the window's coordinates: from the
    // part's left edge as wide as the text; none for a hidden part.
    static QRect textRect(const AdvanceText& field, const char* part, const QFont& font, const QString& text)
    {
        const auto* container = field.findChild<Container*>(QString::fromLatin1(part), Qt::FindDirectChildrenOnly);
        if (!container || !container->isVisible() || text.trimmed().isEmpty())
            return {};
        const QPoint left = container->mapTo(field.window(), QPoint(0, 0));
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // The text is whole within its part.
        EXPECT_LE(width, container->width()) << field.Name().toStdString() << " " << part << " \"" << text.toStdString() << "\"";
        return QRect(left, QSize(width, container->height()));
    }

    // No caption's text runs into a unit's text, of its own field or of the field beside it.
    static void expectCaptionsClearOfUnits(const SelectionWindowBase& window, const std::string& context)
    {
        std::vector<std::pair<std::string, QRect>> captions;
        std::vector<std::pair<std::string, QRect>> units;
        for (const AdvanceText* field : window.findChildren<AdvanceText*>()) {
            if (!field->isVisible())
                continue;
            const std::string name = context + ", " + field->Name().toStdString();
            const QRect caption = textRect(*field, "Caption", field->CaptionFont(), field->CaptionText());
            const QRect unit = textRect(*field, "UnitCaption", field->UnitCaptionFont(), field->UnitCaptionText());
            if (!caption.isEmpty())
                captions.emplace_back(name, caption);
            if (!unit.isEmpty())
                units.emplace_back(name, unit);
        }
        EXPECT_GT(units.size(), 5u) << context;
        for (const auto& [captionName, caption] : captions)
            for (const auto& [unitName, unit] : units)
                EXPECT_FALSE(caption.intersects(unit)) << captionName << "'s caption " << caption.left() << ".."
                                                       << caption.right() << " and " << unitName << "'s unit "
                                                       << unit.left() << ".." << unit.right();
    }

    // F5, a click on the first compressor row that can be printed, and its preview.
    const ReportContent* previewedReport(SelectionWindowBase& window)
    {
        QApplication::setActiveWindow(main.get());
        window.lnkCalculate_Click();
        for (QTreeWidgetItem* row : compressorRows(*window.lvCps())) {
            window.lvCps()->scrollToItem(row);
            clickRow(*window.lvCps(), row);
            if (main->menuItem(QStringLiteral("mnu_file_printpreview"))->isEnabled())
                break;
        }
        main->menuItem(QStringLiteral("mnu_file_printpreview"))->trigger();
        const ReportPreview* preview = Report::previewWindow();
        return preview ? &preview->content() : nullptr;
    }

    // On the printer's page every text is whole in its box, the page holds the boxes, and the
    // data picture's texts keep to its width and clear of each other.
    static void expectWholeTexts(const ReportContent& content, const std::string& context)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::vector<ReportText> texts = ReportRenderer::texts(content, &printer);
        const QRectF page(0, 0, ReportRenderer::ReportWidth, ReportRenderer::ReportHeight);
        const QRectF data(ReportRenderer::DataLeft, ReportRenderer::HeaderHeight + ReportRenderer::DataTop,
                          ReportRenderer::DataWidth, ReportRenderer::DataHeight);
        int inData = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            const ReportText& text = texts[i];
            const std::string name = context + ": \"" + text.text.toStdString() + "\"";
            EXPECT_LE(QFontMetricsF(text.font, &printer).horizontalAdvance(text.text), text.box.width() + 1e-6) << name;
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << name;
            EXPECT_TRUE(page.contains(text.box)) << name;
            if (!data.intersects(text.box))
                continue;
            ++inData;
            EXPECT_GE(text.box.left(), data.left()) << name;
            EXPECT_LE(text.box.right(), data.right()) << name;
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(text.box.intersects(texts[j].box)) << name << " and \"" << texts[j].text.toStdString() << "\"";
        }
        EXPECT_GT(inData, 20) << context;
    }
};

TEST_F(TextsInEveryLanguageTest, CaptionsClearOfUnitsAndTheSheetWhole)
{
    for (const char* language : Languages) {
        for (const auto& [kind, series] : {std::pair{SelectionWindow::Standard, "KVT-A"}, {SelectionWindow::Inverter, "PQM-GC"}}) {
            const std::string context = std::string(language) + (kind == SelectionWindow::Standard ? " standard" : " inverter");
            SelectionWindowBase& window = openInLanguage(language, kind, series);
            expectCaptionsClearOfUnits(window, context);
            const ReportContent* report = previewedReport(window);
            ASSERT_NE(report, nullptr) << context;
            if (kind == SelectionWindow::Standard) {
                ASSERT_TRUE(window.field(QStringLiteral("txtTEM"))->isVisible()) << context;
                // The report prints what the window showed: the mean beside the dew.
                EXPECT_TRUE(report->lines.lines().at(2).value.contains(oApplication().DictionaryRead("report.mid.caption")));
            }
            expectWholeTexts(*report, context);
        }
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

} // namespace
