#include "controls/ctlGraph.h"

#include "controls/CaptionPlacement.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <vector>

// How the envelope graph draws: lines in the graph's user scale (y up), pens one pixel wide
// unless a limit says otherwise; texts placed in pixels by their top-left corner, where the
// graph's layout leaves room for them.

namespace {

constexpr quint32 TickLabelColor = 0x808080;
constexpr quint32 TitleColor = 0x8000000C;
constexpr quint32 OperatingPointColor = 0xFF0000;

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
// The width counts logical pixels: a picture with finer pixels gets lines as wide on paper.
QPen linePen(const QPainter& painter, const QColor& color, int width, std::int32_t drawStyle = 0)
{
    if (drawStyle == 5)
        return QPen(Qt::NoPen);
    QPen pen(color, width * painter.device()->devicePixelRatioF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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

QFont tahoma(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    return exactFont(font);
}

QFont labelFont()
{
    return tahoma(7);
}

QFont captionFont()
{
    return tahoma(10);
}

// Ten points as a character height in pixels.
QFont titleFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(-toInt32(-(200.0 / TwipsPerPixel)));
    return exactFont(font);
}

// The operating point: a dot with a ring around it, all in the point's colour so that the
// pointer names it wherever it touches the marker.
void drawOperatingPoint(QPainter& painter, const QPointF& at, const QColor& color)
{
    constexpr double DotRadius = 4.5;
    constexpr double RingRadius = 8.5;
    const QPointF centre = painter.transform().map(at);
    painter.save();
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, DotRadius, DotRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2));
    painter.drawEllipse(centre, RingRadius, RingRadius);
    painter.restore();
}

} // namespace

void ctlGraph::printAt(QPainter& painter, const QPointF& pixel, const QString& text, const QFont& font, int angle) const
{
    painter.save();
    painter.resetTransform();
    painter.translate(pixel.toPoint());
    painter.rotate(-angle);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PersistentImage::drawText(painter, QPoint(0, 0), text);
    painter.restore();
}

GraphLayout ctlGraph::layout() const
{
    const GraphLayout::Frame frame{leftCorner_->x(), leftCorner_->Y(), rightCorner_->x(), rightCorner_->Y()};
    const double titleHeight = QFontMetricsF(titleFont()).height();
    return GraphLayout(size(), frame, gridGap_, labelFont(), textX_.isEmpty() ? 0 : titleHeight,
                       textY_.isEmpty() ? 0 : titleHeight);
}

void ctlGraph::DrawAxes()
{
    surface().reset(size(), color(backColor_), pictureRatio_ > 0 ? pictureRatio_ : devicePixelRatioF());
    update();
    curves_.reset(size(), Qt::transparent);
    axisTexts_.clear();
    if (!leftCorner_ || !rightCorner_) {
        leftCorner_ = clsPoint(-20, 30);
        rightCorner_ = clsPoint(-10, 20);
    }
    const GraphLayout layout = this->layout();
    scale_ = layout.scale();
    auto painter = surface().painter();
    if (!painter || !scaleIsFinite())
        return;
    painter->setTransform(scale_.toPixels(size()));
    drawGrid(*painter, layout);
    drawAxisLines(*painter);
    drawTickLabels(*painter, layout);
    PrintRotatedText(*painter, layout, textY_, 90, true);
    PrintRotatedText(*painter, layout, textX_, 0, false);
}

void ctlGraph::drawGrid(QPainter& painter, const GraphLayout& layout) const
{
    if (!gridVisible_ || gridGap_ <= 0)
        return;
    painter.setPen(linePen(painter, color(gridColor_), 1));
    const double left = scale_.left;
    const double right = scale_.left + scale_.width;
    const double top = scale_.top;
    const double bottom = scale_.top + scale_.height;
    for (const double y : layout.yGridLines())
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    for (const double x : layout.xGridLines())
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

void ctlGraph::drawAxisLines(QPainter& painter) const
{
    if (!axisVisible_)
        return;
    painter.setPen(linePen(painter, color(axisColor_), 1));
    painter.drawLine(QPointF(0, scale_.height), QPointF(0, scale_.top));
    painter.drawLine(QPointF(scale_.left, 0), QPointF(scale_.width, 0));
}

void ctlGraph::drawTickLabels(QPainter& painter, const GraphLayout& layout)
{
    painter.setPen(color(TickLabelColor));
    for (const auto& labels : {layout.yLabels(), layout.xLabels()}) {
        for (const GraphLayout::Label& label : labels) {
            printAt(painter, label.box.topLeft(), label.text, labelFont());
            axisTexts_.push_back(label.box);
        }
    }
}

void ctlGraph::PrintRotatedText(QPainter& painter, const GraphLayout& layout, const QString& text, int angle,
                                bool isY)
{
    if (text.isEmpty())
        return;
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    const double length = metrics.horizontalAdvance(text);
    const QRectF box = isY ? layout.yTitleBox(length) : layout.xTitleBox(length);
    // A title longer than its room ends in an ellipsis rather than past the picture's edge.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, isY ? box.height() : box.width());
    axisTexts_.push_back(box);
    painter.setPen(color(TitleColor));
    // The y title reads upwards from the bottom of its box.
    printAt(painter, isY ? box.bottomLeft() : box.topLeft(), shown, font, angle);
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
    std::vector<const clsLimit*> drawn;
    if (limits_) {
        for (const clsLimit* limit : *limits_) {
            switch (limit->LimitType()) {
            case -1: over = limit; break;
            case 0: application = limit; break;
            case 3: smallMotor = limit; break;
            default: drawn.push_back(limit); break;
            }
        }
    }
    clsLimit whiteCopy;
    if (over) {
        // A solid white line under the over limit, so that the gaps of its dashes show the background.
        whiteCopy.setColor(0xFFFFFF);
        whiteCopy.setDrawStyle(0);
        whiteCopy.setDrawWidth(2);
        whiteCopy.setDescription(over->Description());
        whiteCopy.setKey(over->Key());
        whiteCopy.setLimitType(over->LimitType());
        whiteCopy.setName(over->Name());
        for (const clsPoint* point : over->Points())
            whiteCopy.Points().add(point->x(), point->Y());
        drawn.push_back(&whiteCopy);
        drawn.push_back(over);
    }
    drawn.push_back(smallMotor);
    drawn.push_back(application);
    std::erase_if(drawn, [](const clsLimit* limit) { return !limit || !limit->Visible(); });
    for (const clsLimit* limit : drawn)
        DrawOneLimit(painter, limit);
    // Captions go on top of every curve, so that no later line runs through them.
    drawCaptions(painter, drawn);
    if (point_)
        drawOperatingPoint(painter, QPointF(point_->x(), point_->Y()), color(OperatingPointColor));
}

void ctlGraph::DrawOneLimit(QPainter& painter, const clsLimit* limit) const
{
    const QColor lineColor = color(static_cast<quint32>(limit->Color()));
    painter.setPen(linePen(painter, lineColor, limit->DrawWidth(), limit->DrawStyle()));
    const int count = limit->Points().Count();
    for (int i = 1; i < count; ++i) {
        const clsPoint from = pointOf(*limit, i);
        const clsPoint to = pointOf(*limit, i + 1);
        painter.drawLine(QPointF(from.x(), from.Y()), QPointF(to.x(), to.Y()));
    }
    // A captioned limit marks the end of its first segment, where its caption goes.
    if (count >= 2 && !limit->Caption().trimmed().isEmpty()) {
        const clsPoint second = pointOf(*limit, 2);
        drawDot(painter, QPointF(second.x(), second.Y()), lineColor, limit->DrawWidth());
    }
}

void ctlGraph::drawCaptions(QPainter& painter, const std::vector<const clsLimit*>& drawn) const
{
    std::vector<QPolygonF> curves;
    for (const clsLimit* limit : drawn) {
        QPolygonF curve;
        for (const clsPoint* point : limit->Points())
            curve << painter.transform().map(QPointF(point->x(), point->Y()));
        curves.push_back(curve);
    }
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    CaptionPlacement placement(QRectF(QPointF(0, 0), QSizeF(size())), curves, axisTexts_);
    for (const clsLimit* limit : drawn) {
        const QString caption = limit->Caption().trimmed();
        if (caption.isEmpty() || limit->Points().Count() < 2)
            continue;
        const clsPoint second = pointOf(*limit, 2);
        const QPointF anchor = painter.transform().map(QPointF(second.x(), second.Y()));
        const QRectF box = placement.place(anchor, QSizeF(metrics.horizontalAdvance(caption), metrics.height()),
                                           limit->DrawWidth() / 2.0 + 2);
        painter.setPen(color(static_cast<quint32>(limit->Color())));
        printAt(painter, box.topLeft(), caption, font);
    }
}
