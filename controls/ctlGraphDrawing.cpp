#include "controls/ctlGraph.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <vector>

// How the envelope graph draws: every step in the graph's user scale (y up), pens one
// pixel wide unless a limit says otherwise, text by its top-left corner.

namespace {

constexpr quint32 TickLabelColor = 0x808080;
constexpr quint32 TitleColor = 0x8000000C;
constexpr quint32 OperatingPointColor = 0xFF0000;
constexpr int OperatingPointWidth = 5;

// Dash lengths in pixels, the same at every width.
std::vector<qreal> dashPixels(std::int32_t drawStyle)
{
    switch (drawStyle) {
    case 1: return {18, 6};
    case 2: return {3, 3};
    case 3: return {9, 6, 3, 6};
    case 4: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Styles 0 and 6 are solid, 5 draws nothing; a style the surface does not know is drawn solid.
QPen linePen(const QColor& color, int width, std::int32_t drawStyle = 0)
{
    if (drawStyle == 5)
        return QPen(Qt::NoPen);
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    const std::vector<qreal> dashes = dashPixels(drawStyle);
    if (!dashes.empty()) {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        for (const qreal length : dashes)
            pattern.append(length / width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    return pen;
}

// A single point of that width: a filled dot so many pixels across.
void drawDot(QPainter& painter, const QPointF& at, const QColor& color, int width)
{
    const QPointF centre = painter.transform().map(at);
    painter.save();
    painter.resetTransform();
    if (width <= 1) {
        painter.setPen(QPen(color, 1));
        painter.drawPoint(centre.toPoint());
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(centre, width / 2.0, width / 2.0);
    }
    painter.restore();
}

// A number as the surface prints it: a blank where a negative number has its sign.
QString printedNumber(double value)
{
    const QString text = numberToText(value);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

clsPoint pointOf(const clsLimit& limit, int position)
{
    const clsPoint* point = limit.Points().Item(position);
    return point ? *point : clsPoint();
}

// The graph prints its labels and captions in exact colours, without antialiasing: a
// caption reads as its limit's colour, a label as the grid's, pixel for pixel.
QFont exactFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

double ctlGraph::textWidth(const QFont& font, const QString& text) const
{
    return scale_.widthOfPixels(QFontMetrics(exactFont(font)).horizontalAdvance(text), size());
}

double ctlGraph::textHeight(const QFont& font, const QString& text) const
{
    const QFontMetrics metrics(exactFont(font));
    return scale_.heightOfPixels(text.isEmpty() ? 0 : metrics.height(), size());
}

void ctlGraph::printAt(QPainter& painter, const QPointF& position, const QString& text, const QFont& font,
                       int angle) const
{
    const QPointF at = painter.transform().map(position);
    painter.save();
    painter.resetTransform();
    painter.translate(at.toPoint());
    painter.rotate(-angle);
    painter.setFont(exactFont(font));
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PersistentImage::drawText(painter, QPoint(0, 0), text);
    painter.restore();
}

void ctlGraph::DrawAxes()
{
    clearSurface(backColor_);
    curves_.reset(size(), Qt::transparent);
    if (!leftCorner_ || !rightCorner_) {
        leftCorner_ = clsPoint(-20, 30);
        rightCorner_ = clsPoint(-10, 20);
    }
    scale_ = GraphScale::fromCorners(leftCorner_->x() - 10, leftCorner_->Y() + 10, rightCorner_->x() + 10,
                                     rightCorner_->Y() - 10);
    auto painter = surface().painter();
    if (!painter || !scaleIsFinite())
        return;
    painter->setTransform(scale_.toPixels(size()));
    drawGrid(*painter);
    drawAxisLines(*painter);
    drawTickLabels(*painter);
    PrintRotatedText(*painter, textY_, 90, true);
    PrintRotatedText(*painter, textX_, 0, false);
}

void ctlGraph::drawGrid(QPainter& painter) const
{
    if (!gridVisible_ || gridGap_ <= 0)
        return;
    painter.setPen(linePen(color(gridColor_), 1));
    // The lines run from the top and left edges through the numbers ScaleHeight and
    // ScaleWidth, which lie at or beyond the far edges for an envelope's range.
    const double top = scale_.top;
    const double bottom = scale_.height;
    const double yStep = bottom < top ? -gridGap_ : gridGap_;
    for (double y = top; yStep < 0 ? y >= bottom : y <= bottom; y += yStep)
        painter.drawLine(QPointF(scale_.left, y), QPointF(scale_.width, y));
    const double left = scale_.left;
    const double right = scale_.width;
    const double xStep = right < left ? -gridGap_ : gridGap_;
    for (double x = left; xStep < 0 ? x >= right : x <= right; x += xStep)
        painter.drawLine(QPointF(x, scale_.top), QPointF(x, scale_.height));
}

void ctlGraph::drawAxisLines(QPainter& painter) const
{
    if (!axisVisible_)
        return;
    painter.setPen(linePen(color(axisColor_), 1));
    painter.drawLine(QPointF(0, scale_.height), QPointF(0, scale_.top));
    painter.drawLine(QPointF(scale_.left, 0), QPointF(scale_.width, 0));
}

void ctlGraph::drawTickLabels(QPainter& painter)
{
    if (gridGap_ <= 0)
        return;
    surfaceFont_.setPointSizeF(7);
    painter.setPen(color(TickLabelColor));
    const double bottom = rightCorner_->Y() - 10;
    for (double y = scale_.top; y >= bottom; y -= gridGap_)
        printAt(painter, QPointF(toInt32(scale_.left), y + 1), printedNumber(y), surfaceFont_);
    const double last = scale_.width + 10.0;
    for (double x = scale_.left + gridGap_; x <= last; x += gridGap_) {
        const QString text = numberToText(x);
        const double left = x - halfOf(textWidth(surfaceFont_, text));
        const double top = (rightCorner_->Y() - 8) - halfOf(textHeight(surfaceFont_, text));
        printAt(painter, QPointF(left, top), printedNumber(x), surfaceFont_);
    }
}

void ctlGraph::PrintRotatedText(QPainter& painter, const QString& text, int angle, bool isY)
{
    surfaceFont_.setFamily(QStringLiteral("Tahoma"));
    surfaceFont_.setPointSizeF(10);
    // Ten points as a character height in pixels.
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(-toInt32(-(200.0 / TwipsPerPixel)));
    const qint32 halfWidth = halfOf(textWidth(surfaceFont_, text));
    // The y title is centred with a width measured along x: kept as the graph has always placed it.
    const QPointF position = isY ? QPointF(scale_.left + 2, halfOf(leftCorner_->Y() + 10) - halfWidth)
                                 : QPointF(halfOf(rightCorner_->x()) - halfWidth - 10, rightCorner_->Y() - 5);
    painter.setPen(color(TitleColor));
    printAt(painter, position, text, titleFont, angle);
}

bool ctlGraph::scaleIsFinite() const
{
    // An envelope point that is no finite number leaves no range to step a grid through.
    return std::isfinite(scale_.left) && std::isfinite(scale_.top) && std::isfinite(scale_.width)
        && std::isfinite(scale_.height);
}

void ctlGraph::DrawLimit()
{
    DrawAxes();
    if (!scaleIsFinite())
        return;
    if (auto painter = surface().painter()) {
        painter->setTransform(scale_.toPixels(size()));
        drawCurves(*painter);
    }
    if (auto painter = curves_.painter()) {
        painter->setTransform(scale_.toPixels(size()));
        drawCurves(*painter);
    }
    update();
}

void ctlGraph::drawCurves(QPainter& painter) const
{
    const clsLimit* over = nullptr;
    const clsLimit* application = nullptr;
    const clsLimit* smallMotor = nullptr;
    if (limits_) {
        for (const clsLimit* limit : *limits_) {
            switch (limit->LimitType()) {
            case -1: over = limit; break;
            case 0: application = limit; break;
            case 3: smallMotor = limit; break;
            default: DrawOneLimit(painter, limit); break;
            }
        }
    }
    if (over) {
        // A solid white line under the over limit, so that the gaps of its dashes show the background.
        clsLimit whiteCopy;
        whiteCopy.setColor(0xFFFFFF);
        whiteCopy.setDrawStyle(0);
        whiteCopy.setDrawWidth(2);
        whiteCopy.setDescription(over->Description());
        whiteCopy.setKey(over->Key());
        whiteCopy.setLimitType(over->LimitType());
        whiteCopy.setName(over->Name());
        for (const clsPoint* point : over->Points())
            whiteCopy.Points().add(point->x(), point->Y());
        DrawOneLimit(painter, &whiteCopy);
        DrawOneLimit(painter, over);
    }
    DrawOneLimit(painter, smallMotor);
    DrawOneLimit(painter, application);
    if (point_)
        drawDot(painter, QPointF(point_->x(), point_->Y()), color(OperatingPointColor), OperatingPointWidth);
}

void ctlGraph::DrawOneLimit(QPainter& painter, const clsLimit* limit) const
{
    if (!limit || !limit->Visible())
        return;
    const QColor lineColor = color(static_cast<quint32>(limit->Color()));
    const QPen pen = linePen(lineColor, limit->DrawWidth(), limit->DrawStyle());
    const QString caption = limit->Caption().trimmed();
    const int count = limit->Points().Count();
    for (int i = 1; i < count; ++i) {
        const clsPoint from = pointOf(*limit, i);
        const clsPoint to = pointOf(*limit, i + 1);
        painter.setPen(pen);
        painter.drawLine(QPointF(from.x(), from.Y()), QPointF(to.x(), to.Y()));
        if (i == 1 && !caption.isEmpty()) {
            const QPointF at(to.x(), to.Y());
            drawDot(painter, at, lineColor, limit->DrawWidth());
            painter.setPen(lineColor);
            printAt(painter, at, caption, surfaceFont_);
        }
    }
}
