/*
 * Computes the graph's margins and label steps once, in the constructor, and answers every later
 * query from that state. The constructor grows each side's margin until roomNeeded fits in its
 * pixels. It then fixes the GraphScale from the final edges and picks the label steps with
 * labelStep. Grid lines, labels and title boxes are placed afterwards through xPixel and yPixel,
 * which map the widened edges onto the picture.
 */
#include "controls/GraphLayout.h"

#include "core/Numbers.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Enough for any picture: each round grows a margin by one grid gap.
constexpr int MaximumGrowth = 40;
// The most labels one axis can carry; the step keeps far fewer on any real picture.
constexpr int MaximumLabels = 1000;

// The multiples of step from `from` to `to`, both included.
std::vector<double> multiplesIn(double from, double to, double step)
{
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to))
        return values;
    // The tiny tolerance lets a bound that falls on a multiple, up to rounding error, be included:
    // from -23 to 47 with step 10 yields -20, -10, 0, 10, 20, 30 and 40.
    const double first = std::ceil(from / step - 1e-9) * step;
    for (int i = 0; i < MaximumLabels; ++i) {
        const double value = first + i * step;
        if (value > to + step * 1e-9)
            break;
        values.push_back(value == 0 ? 0.0 : value); // no "-0"
    }
    return values;
}

} // namespace

GraphLayout::GraphLayout(const QSize& pixels, const Frame& frame, double gridGap, const QFont& labelFont,
                         double xTitleHeight, double yTitleHeight)
    : pixels_(pixels), frame_(frame), gap_(gridGap), labelFont_(labelFont),
      labelHeight_(QFontMetricsF(labelFont).height()), xTitleHeight_(xTitleHeight), yTitleHeight_(yTitleHeight)
{
    // Without labels the gap may be zero or negative, so sides grow 10 units a round instead.
    const double growth = labelled() ? gap_ : 10;
    const bool measurable = !pixels_.isEmpty() && std::isfinite(frame_.left) && std::isfinite(frame_.right)
                            && std::isfinite(frame_.top) && std::isfinite(frame_.bottom);
    for (int round = 0; measurable && round < MaximumGrowth; ++round) {
        const Room room = roomNeeded();
        // Pixels per unit are recomputed each round, because every growth widens the edges and so
        // shrinks them.
        const double perX = pixels_.width() / (rightEdge() - leftEdge());
        const double perY = pixels_.height() / (topEdge() - bottomEdge());
        bool grown = false;
        for (auto [margin, needed, perUnit] : {std::tuple{&margin_.left, room.left, perX},
                                               std::tuple{&margin_.right, room.right, perX},
                                               std::tuple{&margin_.top, room.top, perY},
                                               std::tuple{&margin_.bottom, room.bottom, perY}}) {
            // Example: 400 pixels over edges -10 to 110 give 3.33 pixels a unit, so a 10-unit
            // margin holds 33 pixels; a side needing 36 grows by one gap and is checked again next
            // round.
            if (*margin * perUnit < needed) {
                *margin += growth;
                grown = true;
            }
        }
        if (!grown)
            break;
    }
    // Top is passed as the upper-left y and bottom as the lower-right y, which gives the scale a
    // negative height, so y grows upwards.
    scale_ = GraphScale::fromCorners(leftEdge(), topEdge(), rightEdge(), bottomEdge());
    if (labelled() && measurable) {
        // x labels stand side by side and need a label width plus padding on either side; y labels
        // stack and need a label height plus padding.
        const double xExtent = widestLabel(leftEdge(), rightEdge()) + 2 * Padding;
        xStep_ = labelStep(pixels_.width() / (rightEdge() - leftEdge()), xExtent);
        yStep_ = labelStep(pixels_.height() / (topEdge() - bottomEdge()), labelHeight_ + Padding);
    }
}

GraphLayout::Room GraphLayout::roomNeeded() const
{
    const double yTitle = yTitleHeight_ > 0 ? yTitleHeight_ + Padding : 0;
    const double xTitle = xTitleHeight_ > 0 ? xTitleHeight_ + Padding : 0;
    // Without labels only the left and bottom sides need room, for padding and a title; top and
    // right keep their 10 units.
    if (!labelled())
        return {Padding + yTitle, 0, 0, Padding + xTitle};
    // Labels are centred on their lines, so top and right need half a label each. Left holds the y
    // title and the widest y label. Bottom holds half a y label, the x label row and the x title.
    return {Padding + yTitle + widestLabel(bottomEdge(), topEdge()) + Padding, labelHeight_ / 2 + Padding,
            widestLabel(leftEdge(), rightEdge()) / 2 + Padding,
            labelHeight_ / 2 + Padding + labelHeight_ + Padding + xTitle};
}

double GraphLayout::widestLabel(double from, double to) const
{
    const QFontMetricsF metrics(labelFont_);
    // Only the two end values are measured to find the widest text.
    return std::max(metrics.horizontalAdvance(numberToText(from)), metrics.horizontalAdvance(numberToText(to)));
}

// The smallest of 1, 2, 4, 5, 10, 20, 40, 50, ... grid gaps whose labels lie `extent` pixels
// apart or more.
double GraphLayout::labelStep(double pixelsPerUnit, double extent) const
{
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return gap_;
    // Example: gap 10, 2 pixels a unit, extent 45. Steps of 10 and 20 units give 20 and 40 pixels;
    // 40 units give 80, so the step is 40.
    for (double decade = gap_; std::isfinite(decade); decade *= 10) {
        for (const double factor : {1, 2, 4, 5}) {
            if (decade * factor * pixelsPerUnit >= extent)
                return decade * factor;
        }
    }
    return gap_;
}

double GraphLayout::xPixel(double x) const
{
    return (x - leftEdge()) * pixels_.width() / (rightEdge() - leftEdge());
}

double GraphLayout::yPixel(double y) const
{
    return (topEdge() - y) * pixels_.height() / (topEdge() - bottomEdge());
}

double GraphLayout::xLabelsTop() const
{
    return yPixel(frame_.bottom) + labelHeight_ / 2 + Padding;
}

double GraphLayout::labelsLeftLimit() const
{
    return yTitleHeight_ > 0 ? Padding + yTitleHeight_ + Padding : 0;
}

std::vector<double> GraphLayout::xGridLines() const
{
    return multiplesIn(leftEdge(), rightEdge(), gap_);
}

std::vector<double> GraphLayout::yGridLines() const
{
    return multiplesIn(bottomEdge(), topEdge(), gap_);
}

std::vector<GraphLayout::Label> GraphLayout::xLabels() const
{
    std::vector<Label> labels;
    if (!labelled())
        return labels;
    const QFontMetricsF metrics(labelFont_);
    const double top = xLabelsTop();
    for (const double x : multiplesIn(leftEdge(), rightEdge(), xStep_)) {
        const QString text = numberToText(x);
        const double width = metrics.horizontalAdvance(text);
        const QRectF box(xPixel(x) - width / 2, top, width, labelHeight_);
        // A label that would reach over the y title or out of the picture is dropped, not shifted.
        if (box.left() >= labelsLeftLimit() && box.right() <= pixels_.width() && box.bottom() <= pixels_.height())
            labels.push_back({text, box});
    }
    return labels;
}

std::vector<GraphLayout::Label> GraphLayout::yLabels() const
{
    std::vector<Label> labels;
    if (!labelled())
        return labels;
    const QFontMetricsF metrics(labelFont_);
    const double right = xPixel(frame_.left) - Padding;
    for (const double y : multiplesIn(bottomEdge(), topEdge(), yStep_)) {
        const QString text = numberToText(y);
        const double width = metrics.horizontalAdvance(text);
        const QRectF box(right - width, yPixel(y) - labelHeight_ / 2, width, labelHeight_);
        // y labels must end above the x label row and stay right of the y title.
        if (box.top() >= 0 && box.bottom() <= xLabelsTop() && box.left() >= labelsLeftLimit())
            labels.push_back({text, box});
    }
    return labels;
}

QRectF GraphLayout::xTitleBox(double textWidth) const
{
    const double top = labelled() ? xLabelsTop() + labelHeight_ + Padding : yPixel(frame_.bottom) + Padding;
    const double leftLimit = std::max(Padding, labelsLeftLimit());
    const double width = std::max(0.0, std::min(textWidth, pixels_.width() - Padding - leftLimit));
    const double centre = (xPixel(frame_.left) + xPixel(frame_.right)) / 2;
    // The upper bound is raised to the lower one on a picture too narrow for the text, since
    // std::clamp needs the low bound not above the high one.
    const double left = std::clamp(centre - width / 2, leftLimit, std::max(leftLimit, pixels_.width() - Padding - width));
    return QRectF(left, top, width, xTitleHeight_);
}

QRectF GraphLayout::yTitleBox(double textLength) const
{
    // The column left of the labels is the title's alone, from the top to the bottom edge.
    const double bottomLimit = pixels_.height() - Padding;
    const double length = std::max(0.0, std::min(textLength, bottomLimit - Padding));
    const double centre = (yPixel(frame_.top) + yPixel(frame_.bottom)) / 2;
    const double top = std::clamp(centre - length / 2, Padding, std::max(Padding, bottomLimit - length));
    // The box is as wide as the title's height and as tall as the text's length, for text turned
    // to read upwards.
    return QRectF(Padding, top, yTitleHeight_, length);
}
