/*
 * Draws one report page from a ReportContent in design twips. paint maps the ReportWidth ×
 * ReportHeight design onto the given area, then draws three bands. The header holds the rules,
 * logo and texts; the detail band holds the frame, photo, envelope, alpha marks and clipped data
 * picture; the footer holds its rule, the attention icon and texts. Texts are first laid out as
 * ReportText lists by headerTexts, alphaTexts, DataPictureLayout and footerTexts. texts() returns
 * those same lists without drawing anything. The detail band starts at HeaderHeight and the footer
 * right after the detail band.
 */
#include "windows/common/report/ReportRenderer.h"

#include "controls/TwipsGeometry.h"
#include "shell/ImageList16.h"
#include "windows/common/report/ReportContent.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DetailTop = ReportRenderer::HeaderHeight;
constexpr double FooterTop = ReportRenderer::HeaderHeight + ReportRenderer::DetailHeight;
constexpr double RuleWidth = 15; // one pixel of the design screen
// Both values are in twips: the least distance between the logo and its neighbours, and the
// narrowest logo still drawn.
constexpr double LogoGap = 90;
constexpr double MinimumLogoWidth = 150;

// Shifts a design rectangle down by its band's top; for example, {135, 90, ...} in the detail band
// lands at y = HeaderHeight + 90.
QRectF rectOf(const TwipsRect& twips, double bandTop = 0)
{
    return {twips.left, bandTop + twips.top, twips.width, twips.height};
}

// Font sizes are given in twips, so that text keeps its size under the painter's scale.
QFont reportFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    // Rounded because a QFont pixel size is an integer.
    font.setPixelSize(static_cast<int>(std::lround(points * ReportRenderer::TwipsPerPoint)));
    font.setBold(bold);
    return font;
}

struct LabelStyle
{
    QString family;
    double points;
    bool bold;
    Qt::Alignment alignment;
    QColor colour = Qt::black;
};

double textWidth(const QFont& font, const QPaintDevice* device, const QString& text)
{
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

// A design label: its text in its frame, the frame widened about its alignment when the
// text needs more room than the design gave it.
ReportText designLabel(const QRectF& frame, const LabelStyle& style, const QString& text, const QPaintDevice* device)
{
    const QFont font = reportFont(style.family, style.points, style.bold);
    // Text width is measured on the painter's device, so the widened frame matches what is drawn.
    const double extra = std::max(0.0, textWidth(font, device, text) - frame.width());
    QRectF box = frame;
    // Example: a right-aligned frame 2700 wide holding text 3000 wide moves its left edge 300
    // further left; a centred frame grows 150 on each side; a left-aligned frame extends to the
    // right.
    if (style.alignment & Qt::AlignRight)
        box.setLeft(frame.left() - extra);
    else if (style.alignment & Qt::AlignHCenter)
        box.adjust(-extra / 2, 0, extra / 2, 0);
    else
        box.setRight(frame.right() + extra);
    return {text, box, font, style.colour, style.alignment};
}

void drawText(QPainter& painter, const ReportText& text)
{
    painter.setFont(text.font);
    painter.setPen(text.colour);
    // TextDontClip lets the text run past its box; TextSingleLine keeps it on one line.
    painter.drawText(text.box, static_cast<int>(text.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                     text.text);
}

void drawTexts(QPainter& painter, const std::vector<ReportText>& texts)
{
    // Saving and restoring keeps each text's font and pen from leaking to later drawing.
    painter.save();
    for (const ReportText& text : texts)
        drawText(painter, text);
    painter.restore();
}

void drawRule(QPainter& painter, double left, double top, double width)
{
    painter.fillRect(QRectF(left, top, width, RuleWidth), Qt::black);
}

// A picture scaled to fit its frame with its proportions kept, centred.
void drawFitted(QPainter& painter, const QRectF& frame, const QImage& image)
{
    // Null or empty images are skipped, which also avoids dividing by zero.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // Example: frame 4395 × 2625 and image 800 × 600 give scale min(5.49, 4.375) = 4.375 and a
    // size of 3500 × 2625, leaving 447.5 on each side.
    const double scale = std::min(frame.width() / image.width(), frame.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, image);
}

// The logo keeps its proportions at its frame's height. The date and time stand in the
// same corner: the logo moves left of them when they are too long to leave it room, and
// shrinks (or stays out) rather than cover the warning.
void drawLogo(QPainter& painter, const QRectF& frame, double leftLimit, double dateLeft)
{
    QSvgRenderer logo(QStringLiteral(":/shell/pictures/logo.svg"));
    const QSizeF natural = logo.defaultSize();
    // A missing or empty logo resource draws nothing.
    if (natural.isEmpty())
        return;
    const double naturalWidth = frame.height() * natural.width() / natural.height();
    // The right edge is the logo's natural right edge or LogoGap left of the date, whichever is
    // further left.
    const double right = std::min(frame.left() + naturalWidth, dateLeft - LogoGap);
    // The width is also limited so the logo's left edge stays LogoGap right of leftLimit (the
    // warning's right edge, or 0); a logo under MinimumLogoWidth is left out.
    const double width = std::min(naturalWidth, right - leftLimit - LogoGap);
    if (width < MinimumLogoWidth)
        return;
    const double height = width * natural.height() / natural.width();
    // The height keeps the logo's proportions, and the logo is centred vertically in its frame.
    logo.render(&painter, QRectF(right - width, frame.center().y() - height / 2, width, height));
}

// The page header's texts; the warning's right edge (0 without it) and the date's left edge
// bound the logo.
struct HeaderTexts
{
    std::vector<ReportText> texts;
    double warningRight = 0;
    double dateLeft = 0;
};

HeaderTexts headerTexts(const ReportContent& content, const QPaintDevice* device)
{
    const QString tahoma = QStringLiteral("Tahoma");
    const QString verdana = QStringLiteral("Verdana");
    HeaderTexts header;
    header.texts.push_back(designLabel(rectOf({75, 45, 4215, 570}), {tahoma, 24, true, Qt::AlignLeft}, content.caption, device));
    header.texts.push_back(
        designLabel(rectOf({0, 438, 10755, 240}), {verdana, 8.25, false, Qt::AlignRight}, content.versionText, device));
    if (content.warningsShown) {
        const LabelStyle warningStyle{tahoma, 20.25, true, Qt::AlignHCenter, QColor(255, 128, 0)};
        const ReportText warning = designLabel(rectOf({3315, 75, 5145, 600}), warningStyle, content.warningText, device);
        // The right edge of the centred text itself, not of its box, which may be wider than the
        // text.
        header.warningRight = warning.box.center().x() + textWidth(warning.font, device, warning.text) / 2;
        header.texts.push_back(warning);
    }
    const LabelStyle dateStyle{QStringLiteral("Arial"), 8.25, false, Qt::AlignRight};
    const ReportText date = designLabel(rectOf({8100, 135, 2700, 240}), dateStyle, content.dateTimeText, device);
    // Where the right-aligned date text actually begins.
    header.dateLeft = date.box.right() - textWidth(date.font, device, date.text);
    header.texts.push_back(date);
    return header;
}

std::vector<ReportText> alphaTexts(const ReportContent& content, const QPaintDevice* device)
{
    if (!content.alphaShown)
        return {};
    const QString tahoma = QStringLiteral("Tahoma");
    return {designLabel(rectOf({375, 10050, 5415, 615}, DetailTop), {tahoma, 24, true, Qt::AlignHCenter},
                        QStringLiteral("Alpha version"), device),
            designLabel(rectOf({135, 4380, 6135, 210}, DetailTop), {tahoma, 8.25, true, Qt::AlignHCenter},
                        QStringLiteral("Alpha version - Alpha version - Alpha version - Alpha version - Alpha version"), device)};
}

std::vector<ReportText> footerTexts(const ReportContent& content, const QPaintDevice* device)
{
    const QString verdana = QStringLiteral("Verdana");
    std::vector<ReportText> texts;
    // The footer warning appears only with warnings shown; the address line always appears.
    if (content.warningsShown)
        texts.push_back(designLabel(rectOf({0, 60, 10755, 240}, FooterTop), {verdana, 8.25, false, Qt::AlignHCenter, Qt::red},
                                    content.warning2Text, device));
    texts.push_back(designLabel(rectOf({0, 300, 10725, 240}, FooterTop), {verdana, 9.75, false, Qt::AlignHCenter},
                                content.addressText, device));
    return texts;
}

// The text's lines within `width`: broken between words, and a word wider than the width
// where it must be.
QStringList wrapped(const QFontMetricsF& metrics, const QString& text, double width)
{
    const auto fits = [&](const QString& part) { return metrics.horizontalAdvance(part) <= width; };
    QStringList lines;
    QString line;
    // Splits on single blanks, so repeated blanks give empty words, which are kept.
    for (QString word : text.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word too wide for the line is cut into the longest prefixes that fit, at least one
        // character each. Example with room for four characters: "ABCDEFGHIJ" gives "ABCD" and
        // "EFGH", and "IJ" starts the next line.
        while (word.size() > 1 && !fits(word)) {
            qsizetype length = 1;
            // The limit length + 1 < size always leaves at least one character for the remainder.
            while (length + 1 < word.size() && fits(word.left(length + 1)))
                ++length;
            lines << word.left(length);
            word = word.mid(length);
        }
        line = word;
    }
    // The last line is always added, so empty text gives one empty line; add() draws nothing for
    // it, but its row is still used.
    lines << line;
    return lines;
}

// The data picture's lines, as its canvas prints them: a heading at the left edge in blue, a
// label after (or followed by) four blanks, its value right-aligned before two blanks. A label
// too long for the room its value leaves goes on over the next lines; when the value leaves
// too little room, the label takes lines of its own above it.
class DataPictureLayout
{
public:
    // All texts are laid out here, in the order of the report's lines.
    DataPictureLayout(const ReportContent& content, const QPaintDevice* device)
        : device_(device), indented_(content.labelsIndented)
    {
        for (const ReportLine& line : content.lines.lines()) {
            if (line.heading)
                addHeading(line.label);
            else
                addValueLine(line.label, line.value);
        }
    }

    std::vector<ReportText> texts;

private:
    static constexpr double Width = ReportRenderer::DataWidth;
    static constexpr double Step = ReportRenderer::LineStep;
    // The least room beside a value in which a label is still wrapped rather than put above it.
    static constexpr double NarrowestLabel = Width / 3;

    void addHeading(const QString& label)
    {
        // Every heading but the first gets one blank row above it.
        if (row_ != 0)
            row_ += Step;
        const QFont font = reportFont(QStringLiteral("Tahoma"), 10, true);
        // A heading wraps across the full data width.
        for (const QString& part : wrapped(QFontMetricsF(font, device_), label, Width))
            add(part, 0, font, QColor(0, 0, 255), Qt::AlignLeft, nextRow());
    }

    void addValueLine(const QString& label, const QString& value)
    {
        const QFont labelFont = reportFont(QStringLiteral("Tahoma"), 8);
        const QFont valueFont = reportFont(QStringLiteral("Tahoma"), 8, true);
        const QFontMetricsF labelMetrics(labelFont, device_);
        const QFontMetricsF valueMetrics(valueFont, device_);
        const double blanks = labelMetrics.horizontalAdvance(QStringLiteral("    "));
        // The value's right edge leaves room for two blanks in the value font; blanks is four
        // blanks in the label font.
        const double valueRight = Width - valueMetrics.horizontalAdvance(QStringLiteral("  "));
        const QStringList valueParts = wrapped(valueMetrics, value, valueRight);
        const double valueLeft = valueRight - valueMetrics.horizontalAdvance(valueParts.front());
        const double labelLeft = indented_ ? blanks : 0;
        // The room beside the value is what lies left of the value's first part, minus the four
        // blanks.
        const double besideRoom = valueLeft - blanks;
        // The label sits beside the value only when the value fits on one line and the label
        // either fits that room or the room is at least a third of the width. Otherwise the label
        // wraps over Width minus blanks, above the value.
        const bool beside = valueParts.size() == 1
                            && (labelMetrics.horizontalAdvance(label) <= besideRoom || besideRoom >= NarrowestLabel);
        const QStringList labelParts =
            label.isEmpty() ? QStringList() : wrapped(labelMetrics, label, beside ? besideRoom : Width - blanks);

        const double top = row_;
        for (const QString& part : labelParts)
            add(part, labelLeft, labelFont, Qt::black, Qt::AlignLeft, nextRow());
        // Beside: the value starts on the label's first row, and the row then advances by the
        // longer of the two. Example: a two-line label next to a one-line value uses two steps.
        if (beside)
            row_ = top;
        for (const QString& part : valueParts)
            add(part, valueRight - valueMetrics.horizontalAdvance(part), valueFont, Qt::black, Qt::AlignLeft, nextRow());
        if (beside)
            row_ = top + Step * std::max(labelParts.size(), valueParts.size());
    }

    // Returns the current row in twips from the top of the data picture and moves on by one step.
    double nextRow()
    {
        const double row = row_;
        row_ += Step;
        return row;
    }

    void add(const QString& text, double left, const QFont& font, const QColor& colour, Qt::Alignment alignment, double top)
    {
        // An empty part adds no text, but its caller's nextRow() has already used the row.
        if (text.isEmpty())
            return;
        const QFontMetricsF metrics(font, device_);
        // The box is exactly the measured text, placed relative to the data picture's origin
        // within the detail band.
        texts.push_back({text,
                         QRectF(ReportRenderer::DataLeft + left, DetailTop + ReportRenderer::DataTop + top,
                                metrics.horizontalAdvance(text), metrics.height()),
                         font, colour, alignment});
    }

    const QPaintDevice* device_;
    bool indented_;
    double row_ = 0;
};

} // namespace

void ReportRenderer::paint(QPainter& painter, const QRectF& area, const ReportContent& content)
{
    const QPaintDevice* device = painter.device();

    // The outer save and restore leave the caller's painter as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures go to a PDF as they are: JPEG would blur the envelope's lines and recompress the photo.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.translate(area.topLeft());
    // Design twips are scaled onto the area; an area half the design's size gives a scale of 0.5
    // on that axis.
    painter.scale(area.width() / ReportWidth, area.height() / ReportHeight);

    // Header texts are laid out before the logo because the logo is bounded by the warning's right
    // edge and the date's left edge.
    const HeaderTexts header = headerTexts(content, device);
    // Two rules 10 twips apart draw the double line under the header.
    drawRule(painter, 135, 705, 10665);
    drawRule(painter, 135, 715, 10665);
    drawLogo(painter, rectOf({8595, 30, 2190, 420}), header.warningRight, header.dateLeft);
    // The texts are drawn after the logo, so they paint over it.
    drawTexts(painter, header.texts);

    // The frame's pen and brush are kept within their own save and restore.
    painter.save();
    painter.setPen(QPen(Qt::black, RuleWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectOf({135, 90, 6135, 4290}, DetailTop));
    painter.restore();
    drawFitted(painter, rectOf({915, 960, 4395, 2625}, DetailTop), content.photo);
    if (content.envelopeShown)
        painter.drawImage(rectOf({135, 4590, 6135, 4380}, DetailTop), content.envelope);
    drawTexts(painter, alphaTexts(content, device));
    painter.save();
    // The clip cuts off any data lines that reach past DataHeight.
    painter.setClipRect(QRectF(DataLeft, DetailTop + DataTop, DataWidth, DataHeight), Qt::IntersectClip);
    drawTexts(painter, DataPictureLayout(content, device).texts);
    painter.restore();

    drawRule(painter, 30, FooterTop + 270, 10740);
    if (content.warningsShown)
        drawFitted(painter, rectOf({2085, 0, 315, 240}, FooterTop),
                   ImageList16::icon(QStringLiteral("msgattention")).pixmap(64, 64).toImage());
    drawTexts(painter, footerTexts(content, device));
    painter.restore();
}

std::vector<ReportText> ReportRenderer::texts(const ReportContent& content, const QPaintDevice* device)
{
    // Gives the same texts paint draws, in the order header, alpha, data picture, footer, without
    // the rules, logo or pictures.
    std::vector<ReportText> all = headerTexts(content, device).texts;
    for (std::vector<ReportText> part : {alphaTexts(content, device), DataPictureLayout(content, device).texts,
                                         footerTexts(content, device)})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
