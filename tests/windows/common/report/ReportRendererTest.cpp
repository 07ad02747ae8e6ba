#include "windows/common/report/ReportRenderer.h"

#include "tests/support/PdfText.h"
#include "windows/common/report/ReportContent.h"
#include "windows/common/report/ReportPrinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr double PixelsPerTwip = 96.0 / 1440;

ReportContent contentWithLines(int valueLines)
{
    ReportContent content;
    content.caption = QStringLiteral("HS-5363");
    content.versionText = QStringLiteral("Quendrix v. 1.0.12");
    content.addressText = QStringLiteral("Holmvak, www.holmvak.example");
    content.lines.addHeading(QStringLiteral("Operating conditions"));
    for (int i = 1; i <= valueLines; ++i)
        content.lines.add(QStringLiteral("Line %1").arg(i), QStringLiteral("%1 kW").arg(i * 11));
    return content;
}

// The report drawn at 96 dpi on a white page exactly its size.
QImage renderedReport(const ReportContent& content)
{
    QImage image(qRound(ReportRenderer::ReportWidth * PixelsPerTwip), qRound(ReportRenderer::ReportHeight * PixelsPerTwip),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportRenderer::paint(painter, image.rect(), content);
    return image;
}

// Whether any pixel of the rectangle (twips of the page) is not white; with the colour wanted,
// whether one is of that colour's hue family.
bool inked(const QImage& image, double left, double top, double width, double height, QRgb* found = nullptr)
{
    const QRect pixels(qFloor(left * PixelsPerTwip), qFloor(top * PixelsPerTwip), qCeil(width * PixelsPerTwip),
                       qCeil(height * PixelsPerTwip));
    for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y)
        for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (found)
                    *found = image.pixel(x, y);
                return true;
            }
    return false;
}

constexpr double DataLeft = ReportRenderer::DataLeft;
constexpr double DataTop = ReportRenderer::HeaderHeight + ReportRenderer::DataTop;
constexpr double DataBottom = DataTop + ReportRenderer::DataHeight;

} // namespace

TEST(ReportRenderer, DataTextStaysInItsPicture)
{
    const QImage image = renderedReport(contentWithLines(3));
    QRgb heading = 0;
    ASSERT_TRUE(inked(image, DataLeft, DataTop, 2000, 250, &heading));
    EXPECT_GT(qBlue(heading), qRed(heading)); // headings are blue
    EXPECT_TRUE(inked(image, DataLeft, DataTop + 250, 1500, 250));                 // "    Line 1"
    EXPECT_TRUE(inked(image, DataLeft + ReportRenderer::DataWidth - 1200, DataTop + 250, 1200, 250)); // right-aligned value
    EXPECT_FALSE(inked(image, DataLeft, DataTop + 1000, ReportRenderer::DataWidth, 3000));
}

TEST(ReportRenderer, LinesBelowThePictureAreCutOff)
{
    const QImage image = renderedReport(contentWithLines(70));
    EXPECT_TRUE(inked(image, DataLeft, DataBottom - 250, ReportRenderer::DataWidth, 200));
    // Between the picture's bottom and the footer's rule nothing is drawn.
    EXPECT_FALSE(inked(image, DataLeft, DataBottom + 15, ReportRenderer::DataWidth,
                       ReportRenderer::HeaderHeight + ReportRenderer::DetailHeight + 240 - DataBottom - 15));
}

TEST(ReportRenderer, WarningsAndEnvelopeFollowTheirFlags)
{
    ReportContent content = contentWithLines(1);
    content.envelope = QImage(409, 292, QImage::Format_RGB32);
    content.envelope.fill(Qt::darkGreen);
    content.warningText = QStringLiteral("WARNING");
    content.warning2Text = QStringLiteral("WARNING: please refer to messages");
    const double footerTop = ReportRenderer::HeaderHeight + ReportRenderer::DetailHeight;
    content.envelopeShown = false;
    QImage image = renderedReport(content);
    EXPECT_FALSE(inked(image, 3315, 75, 5145, 600));
    EXPECT_FALSE(inked(image, 0, footerTop + 60, 10755, 200));
    EXPECT_FALSE(inked(image, 300, ReportRenderer::HeaderHeight + 4700, 5800, 4000));

    content.warningsShown = true;
    content.envelopeShown = true;
    image = renderedReport(content);
    QRgb warning = 0;
    EXPECT_TRUE(inked(image, 3315, 75, 5145, 600, &warning));
    EXPECT_GT(qRed(warning), qBlue(warning)); // orange
    EXPECT_TRUE(inked(image, 0, footerTop + 60, 10755, 200));
    EXPECT_TRUE(inked(image, 300, ReportRenderer::HeaderHeight + 4700, 5800, 4000));
}

TEST(ReportRenderer, PdfHoldsTheReportsTexts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(paintReportOn(printer, contentWithLines(2)));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Quendrix v. 1.0.12")) << text.toStdString();
    EXPECT_TRUE(text.contains("HS-5363"));
    EXPECT_TRUE(text.contains("Line 2"));
    EXPECT_TRUE(text.contains("22 kW"));
    EXPECT_TRUE(text.contains("Holmvak, www.holmvak.example"));
}

namespace {

// The leftmost and rightmost inked columns of one data line, in pixels; (-1, -1) for none.
std::pair<int, int> inkedColumns(const QImage& image, int line)
{
    const int top = qFloor((DataTop + line * ReportRenderer::LineStep) * PixelsPerTwip);
    const int bottom = qFloor((DataTop + (line + 1) * ReportRenderer::LineStep) * PixelsPerTwip) - 1;
    const int left = qFloor(DataLeft * PixelsPerTwip);
    const int right = qCeil((DataLeft + ReportRenderer::DataWidth) * PixelsPerTwip);
    std::pair<int, int> columns(-1, -1);
    for (int x = left; x < right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (columns.first < 0)
                    columns.first = x;
                columns.second = x;
            }
    return columns;
}

} // namespace

TEST(ReportRenderer, ALongLabelStopsShortOfItsValue)
{
    const QString value = QStringLiteral("662.0 A");
    for (const bool indented : {true, false}) {
        ReportContent alone;
        alone.labelsIndented = indented;
        alone.lines.add(QString(), value);
        const int valueLeft = inkedColumns(renderedReport(alone), 0).first;
        ASSERT_GT(valueLeft, 0);

        ReportContent content = alone;
        content.lines = ReportLines();
        content.lines.add(QStringLiteral("Anlaufstrom bei festgebremstem Läufer, erste Stufe und noch viel mehr Text"), value);
        const QImage image = renderedReport(content);
        // The value's pixels are untouched: nothing of the label within two pixels of them.
        const QImage valueOnly = renderedReport(alone);
        const int top = qFloor(DataTop * PixelsPerTwip);
        for (int y = top; y < top + qFloor(ReportRenderer::LineStep * PixelsPerTwip); ++y)
            for (int x = valueLeft - 2; x < qCeil((DataLeft + ReportRenderer::DataWidth) * PixelsPerTwip); ++x)
                ASSERT_EQ(image.pixel(x, y), valueOnly.pixel(x, y)) << "indented " << indented << " at " << x << "," << y;
        EXPECT_GT(inkedColumns(image, 0).first, 0);
    }
}

TEST(ReportRenderer, LabelsAfterOrFollowedByTheirFourBlanks)
{
    ReportContent content = contentWithLines(1);
    const int indented = inkedColumns(renderedReport(content), 1).first;
    content.labelsIndented = false;
    const int flush = inkedColumns(renderedReport(content), 1).first;
    EXPECT_LE(flush, qCeil(DataLeft * PixelsPerTwip) + 1);
    EXPECT_GT(indented, flush + 8); // four blanks of 8 points
}
