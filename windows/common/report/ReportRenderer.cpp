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

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
constexpr double DetailTop = ReportRenderer::HeaderHeight;
constexpr double FooterTop = ReportRenderer::HeaderHeight + ReportRenderer::DetailHeight;
constexpr double RuleWidth = 15; // one pixel of the design screen
constexpr double LogoGap = 90;
constexpr double MinimumLogoWidth = 150;

QRectF rectOf(const TwipsRect& twips, double bandTop = 0)
{
    return {twips.left, bandTop + twips.top, twips.width, twips.height};
}

// Font sizes are given in twips, so that text keeps its size under the painter's scale.
QFont reportFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * TwipsPerPoint)));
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

void drawLabel(QPainter& painter, const QRectF& rect, const LabelStyle& style, const QString& text, int flags = 0)
{
    painter.save();
    painter.setFont(reportFont(style.family, style.points, style.bold));
    painter.setPen(style.colour);
    painter.drawText(rect, static_cast<int>(style.alignment | Qt::AlignTop | Qt::TextSingleLine) | flags, text);
    painter.restore();
}

void drawRule(QPainter& painter, double left, double top, double width)
{
    painter.fillRect(QRectF(left, top, width, RuleWidth), Qt::black);
}

// A picture scaled to fit its frame with its proportions kept, centred.
void drawFitted(QPainter& painter, const QRectF& frame, const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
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
    if (natural.isEmpty())
        return;
    const double naturalWidth = frame.height() * natural.width() / natural.height();
    const double right = std::min(frame.left() + naturalWidth, dateLeft - LogoGap);
    const double width = std::min(naturalWidth, right - leftLimit - LogoGap);
    if (width < MinimumLogoWidth)
        return;
    const double height = width * natural.height() / natural.width();
    logo.render(&painter, QRectF(right - width, frame.center().y() - height / 2, width, height));
}

double textWidth(const QPainter& painter, const QFont& font, const QString& text)
{
    return QFontMetricsF(font, painter.device()).horizontalAdvance(text);
}

void paintHeader(QPainter& painter, const ReportContent& content)
{
    const QString tahoma = QStringLiteral("Tahoma");
    const QString verdana = QStringLiteral("Verdana");
    drawLabel(painter, rectOf({75, 45, 4215, 570}), {tahoma, 24, true, Qt::AlignLeft}, content.caption);
    drawRule(painter, 135, 705, 10665);
    drawRule(painter, 135, 715, 10665);
    drawLabel(painter, rectOf({0, 438, 10755, 240}), {verdana, 8.25, false, Qt::AlignRight}, content.versionText);
    const LabelStyle warningStyle{tahoma, 20.25, true, Qt::AlignHCenter, QColor(255, 128, 0)};
    const QRectF warningFrame = rectOf({3315, 75, 5145, 600});
    double logoLeftLimit = 0;
    if (content.warningsShown) {
        drawLabel(painter, warningFrame, warningStyle, content.warningText);
        logoLeftLimit = warningFrame.center().x()
                        + textWidth(painter, reportFont(tahoma, warningStyle.points, true), content.warningText) / 2;
    }
    // The user's long date and time may be wider than their label: shown whole, to the left.
    const LabelStyle dateStyle{QStringLiteral("Arial"), 8.25, false, Qt::AlignRight};
    const QRectF dateFrame = rectOf({8100, 135, 2700, 240});
    const double dateLeft = dateFrame.right() - textWidth(painter, reportFont(dateStyle.family, dateStyle.points),
                                                          content.dateTimeText);
    drawLogo(painter, rectOf({8595, 30, 2190, 420}), logoLeftLimit, dateLeft);
    drawLabel(painter, dateFrame, dateStyle, content.dateTimeText, Qt::TextDontClip);
}

void paintDetail(QPainter& painter, const ReportContent& content)
{
    painter.save();
    painter.setPen(QPen(Qt::black, RuleWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectOf({135, 90, 6135, 4290}, DetailTop));
    painter.restore();
    drawFitted(painter, rectOf({915, 960, 4395, 2625}, DetailTop), content.photo);
    if (content.envelopeShown)
        painter.drawImage(rectOf({135, 4590, 6135, 4380}, DetailTop), content.envelope);
    if (content.alphaShown) {
        const QString tahoma = QStringLiteral("Tahoma");
        drawLabel(painter, rectOf({375, 10050, 5415, 615}, DetailTop), {tahoma, 24, true, Qt::AlignHCenter},
                  QStringLiteral("Alpha version"));
        drawLabel(painter, rectOf({135, 4380, 6135, 210}, DetailTop), {tahoma, 8.25, true, Qt::AlignHCenter},
                  QStringLiteral("Alpha version - Alpha version - Alpha version - Alpha version - Alpha version"));
    }
    painter.save();
    painter.translate(ReportRenderer::DataLeft, DetailTop + ReportRenderer::DataTop);
    painter.setClipRect(QRectF(0, 0, ReportRenderer::DataWidth, ReportRenderer::DataHeight), Qt::IntersectClip);
    ReportRenderer::paintDataPicture(painter, content);
    painter.restore();
}

void paintFooter(QPainter& painter, const ReportContent& content)
{
    const QString verdana = QStringLiteral("Verdana");
    drawRule(painter, 30, FooterTop + 270, 10740);
    if (content.warningsShown) {
        drawLabel(painter, rectOf({0, 60, 10755, 240}, FooterTop), {verdana, 8.25, false, Qt::AlignHCenter, Qt::red},
                  content.warning2Text);
        const QRectF iconFrame = rectOf({2085, 0, 315, 240}, FooterTop);
        drawFitted(painter, iconFrame, ImageList16::icon(QStringLiteral("msgattention")).pixmap(64, 64).toImage());
    }
    drawLabel(painter, rectOf({0, 300, 10725, 240}, FooterTop), {verdana, 9.75, false, Qt::AlignHCenter},
              content.addressText);
}

// Text placed by its top-left corner, as the data picture's canvas prints it.
void drawTextAt(QPainter& painter, double x, double top, const QString& text)
{
    painter.drawText(QPointF(x, top + QFontMetricsF(painter.font(), painter.device()).ascent()), text);
}

// A value line's label with its four blanks, before or after it; a label that would run into
// its value ends in an ellipsis where the value begins.
QString labelText(const QPainter& painter, const QString& label, double valueLeft, bool indented)
{
    const QString blanks = QStringLiteral("    ");
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString shown = metrics.elidedText(label, Qt::ElideRight, valueLeft - metrics.horizontalAdvance(blanks));
    return indented ? blanks + shown : shown + blanks;
}

} // namespace

void ReportRenderer::paint(QPainter& painter, const QRectF& area, const ReportContent& content)
{
    const QPaintDevice* device = painter.device();
    const double pixelsPerTwipX = device->logicalDpiX() / TwipsPerInch;
    const double pixelsPerTwipY = device->logicalDpiY() / TwipsPerInch;
    const double fit = std::min({1.0, area.width() / (ReportWidth * pixelsPerTwipX),
                                 area.height() / (ReportHeight * pixelsPerTwipY)});
    const double scaleX = pixelsPerTwipX * fit;
    const double scaleY = pixelsPerTwipY * fit;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures go to a PDF as they are: JPEG would blur the envelope's lines and recompress the photo.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.translate(area.left() + (area.width() - ReportWidth * scaleX) / 2, area.top());
    painter.scale(scaleX, scaleY);
    paintHeader(painter, content);
    paintDetail(painter, content);
    paintFooter(painter, content);
    painter.restore();
}

void ReportRenderer::paintDataPicture(QPainter& painter, const ReportContent& content)
{
    const QString tahoma = QStringLiteral("Tahoma");
    double y = 0;
    painter.save();
    for (const ReportLine& line : content.lines.lines()) {
        if (line.heading) {
            if (y != 0)
                y += LineStep;
            painter.setFont(reportFont(tahoma, 10, true));
            painter.setPen(QColor(0, 0, 255));
            drawTextAt(painter, 0, y, line.label);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(reportFont(tahoma, 8, true));
            const QString value = line.value + QStringLiteral("  ");
            const double valueLeft = DataWidth - QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(value);
            drawTextAt(painter, valueLeft, y, value);
            painter.setFont(reportFont(tahoma, 8));
            drawTextAt(painter, 0, y, labelText(painter, line.label, valueLeft, content.labelsIndented));
        }
        y += LineStep;
    }
    painter.restore();
}
