/*
 * Tests that ReportRenderer puts a report's texts where they belong. Each case builds a
 * ReportContent and paints it at 96 dpi onto a white image the size of the page. It then checks
 * for non-white pixels in rectangles given in twips, or reads the positioned pieces that
 * ReportRenderer::texts lays out. contentWithLines supplies a caption, a version, an address, one
 * heading and numbered value lines, while inked and inkedColumns turn twip areas into pixel scans.
 * One case prints through paintReportOn to a PDF and searches its extracted text.
 */
#include "windows/common/report/ReportRenderer.h"

#include "tests/support/PdfText.h"
#include "windows/common/report/ReportContent.h"
#include "windows/common/report/ReportPrinter.h"

#include <QImage>
#include <QStringList>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Twips are 1/1440 inch and the images are 96 dpi, so 1440 twips give 96 pixels and 15 twips give
// one pixel.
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
    // The page size in twips is rounded to whole pixels. The 3780 dots per meter set next are
    // about 96 per inch, so fonts sized in points come out at the same scale as PixelsPerTwip.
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
    // The origin is floored and the size ceiled so the pixels cover the whole twip rectangle.
    // QRect's right and bottom are inclusive, so the loops visit exactly width by height pixels,
    // stopping at the image's edge.
    const QRect pixels(qFloor(left * PixelsPerTwip), qFloor(top * PixelsPerTwip), qCeil(width * PixelsPerTwip),
                       qCeil(height * PixelsPerTwip));
    for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y)
        for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // The pixel reported is the first non-white one in row order; callers compare its
                // red and blue.
                if (found)
                    *found = image.pixel(x, y);
                return true;
            }
    return false;
}

constexpr double DataLeft = ReportRenderer::DataLeft;
// ReportRenderer::DataTop is added to HeaderHeight here to give a position on the page.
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
    // The last 1200 twips of the data width catch the value, which is aligned against the right
    // edge.
    EXPECT_TRUE(inked(image, DataLeft + ReportRenderer::DataWidth - 1200, DataTop + 250, 1200, 250)); // right-aligned value
    EXPECT_FALSE(inked(image, DataLeft, DataTop + 1000, ReportRenderer::DataWidth, 3000));
}

TEST(ReportRenderer, LinesBelowThePictureAreCutOff)
{
    // Seventy lines overrun the data area, so its last 250 twips are inked; the empty rectangle
    // starts 15 twips (one pixel) below the area and ends at HeaderHeight + DetailHeight + 240.
    const QImage image = renderedReport(contentWithLines(70));
    EXPECT_TRUE(inked(image, DataLeft, DataBottom - 250, ReportRenderer::DataWidth, 200));
    // Between the picture's bottom and the footer's rule nothing is drawn.
    EXPECT_FALSE(inked(image, DataLeft, DataBottom + 15, ReportRenderer::DataWidth,
                       ReportRenderer::HeaderHeight + ReportRenderer::DetailHeight + 240 - DataBottom - 15));
}

TEST(ReportRenderer, WarningsAndEnvelopeFollowTheirFlags)
{
    ReportContent content = contentWithLines(1);
    // The dark green envelope stands out. The three rectangles are a header band, a strip 60 twips
    // below footerTop and an area 4700 twips into the detail; in the first drawing, with
    // envelopeShown false, all three stay white.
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

    // With both flags set, all three areas are inked, and the first pixel of the header band must
    // be more red than blue.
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
    // If the first check fails, it prints the whole extracted text.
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
    // Band n runs from line n's top to one pixel above line n + 1's top, so neighbouring bands
    // share no row. The scan goes column by column, so the first hit is the leftmost column and
    // the last the rightmost.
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

TEST(ReportRenderer, ALongLabelWrapsBesideItsValue)
{
    const QString value = QStringLiteral("662.0 A");
    const QString label = QStringLiteral("Anlaufstrom bei festgebremstem Läufer, erste Stufe und noch viel mehr Text");
    for (const bool indented : {true, false}) {
        ReportContent alone;
        alone.labelsIndented = indented;
        alone.lines.add(QString(), value);
        alone.lines.add(QStringLiteral("Next"), QStringLiteral("1 kW"));
        const int valueLeft = inkedColumns(renderedReport(alone), 0).first;
        ASSERT_GT(valueLeft, 0);

        ReportContent content = alone;
        content.lines = ReportLines();
        content.lines.add(label, value);
        content.lines.add(QStringLiteral("Next"), QStringLiteral("1 kW"));
        const QImage image = renderedReport(content);
        // The value's pixels are untouched: nothing of the label within two pixels of them.
        const QImage valueOnly = renderedReport(alone);
        const int top = qFloor(DataTop * PixelsPerTwip);
        // Every pixel of the first line, from two pixels left of the value to the data area's
        // right edge, must equal the reference drawing.
        for (int y = top; y < top + qFloor(ReportRenderer::LineStep * PixelsPerTwip); ++y)
            for (int x = valueLeft - 2; x < qCeil((DataLeft + ReportRenderer::DataWidth) * PixelsPerTwip); ++x)
                ASSERT_EQ(image.pixel(x, y), valueOnly.pixel(x, y)) << "indented " << indented << " at " << x << "," << y;

        // The label goes on whole over the next line, and the next value line follows it.
        const std::vector<ReportText> texts = ReportRenderer::texts(content, &image);
        // Pieces starting in the left half of the data area are the wrapped label and then the
        // next line's label.
        QStringList parts;
        std::vector<double> tops;
        for (const ReportText& text : texts)
            if (text.box.left() < DataLeft + ReportRenderer::DataWidth / 2 && text.box.top() >= DataTop && text.box.top() < DataBottom) {
                parts << text.text;
                tops.push_back(text.box.top());
            }
        ASSERT_GE(parts.size(), 3) << parts.join('|').toStdString();
        // All pieces but the last, rejoined with spaces, give the label back, so it was wrapped at
        // blanks and not cut. The pieces are one LineStep apart, and there is no ellipsis
        // (U+2026).
        EXPECT_EQ(parts.mid(0, parts.size() - 1).join(' '), label);
        EXPECT_EQ(parts.back(), "Next");
        for (size_t i = 1; i < tops.size(); ++i)
            EXPECT_DOUBLE_EQ(tops[i] - tops[i - 1], ReportRenderer::LineStep);
        EXPECT_FALSE(parts.join(QString()).contains(QChar(0x2026)));
    }
}

TEST(ReportRenderer, AValueThatLeavesNoRoomPutsItsLabelAbove)
{
    ReportContent content;
    const QString value = QStringLiteral("Motor 400 V / 3 ph / 50 Hz, star-delta start, PTC thermistors, IP 54, class F");
    content.lines.add(QStringLiteral("Motor"), value);
    // texts() receives a small image with renderedReport's dots per meter.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const std::vector<ReportText> texts = ReportRenderer::texts(content, &device);
    std::vector<const ReportText*> data;
    for (const ReportText& text : texts)
        if (text.box.top() >= DataTop && text.box.top() < DataBottom)
            data.push_back(&text);
    // There must be the label plus at least two value pieces: "Motor" stands first, and the value
    // wraps below it, each piece lower than the last and within the data area's width.
    ASSERT_GE(data.size(), 3u);
    EXPECT_EQ(data.front()->text, "Motor");
    QStringList valueParts;
    for (size_t i = 1; i < data.size(); ++i) {
        valueParts << data[i]->text;
        EXPECT_GT(data[i]->box.top(), data[i - 1]->box.top());
        EXPECT_GE(data[i]->box.left(), DataLeft);
        EXPECT_LE(data[i]->box.right(), DataLeft + ReportRenderer::DataWidth);
    }
    EXPECT_EQ(valueParts.join(' '), value);
}

TEST(ReportRenderer, LabelsAfterOrFollowedByTheirFourBlanks)
{
    ReportContent content = contentWithLines(1);
    const int indented = inkedColumns(renderedReport(content), 1).first;
    content.labelsIndented = false;
    const int flush = inkedColumns(renderedReport(content), 1).first;
    // Flush labels start within about a pixel of the data area's left edge.
    EXPECT_LE(flush, qCeil(DataLeft * PixelsPerTwip) + 1);
    EXPECT_GT(indented, flush + 8); // four blanks of 8 points
}
