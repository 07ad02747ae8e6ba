#pragma once

#include "controls/GraphScale.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// Where the envelope graph puts its range, tick labels and titles on a picture of a given
// size. The frame (the envelope's corners) keeps a margin of 10 units on every side, grown by
// whole grid gaps where the labels and titles need more pixels than that leaves: a small
// picture or a wide range in °F would otherwise print them over each other and over the
// curves. Grid lines lie on the multiples of the gap, so that labels name round numbers in
// °F too; labels step by a multiple of the gap that keeps them apart, and only labels that
// fit whole in their band are kept. Boxes are in pixels of the picture.
class GraphLayout
{
public:
    struct Frame
    {
        double left, top, right, bottom; // user units, y up
    };
    struct Label
    {
        QString text;
        QRectF box;
    };

    // No labels while the grid gap is not positive; a title of height 0 takes no room.
    GraphLayout(const QSize& pixels, const Frame& frame, double gridGap, const QFont& labelFont,
                double xTitleHeight, double yTitleHeight);

    const GraphScale& scale() const { return scale_; }
    double xLabelStep() const { return xStep_; }
    double yLabelStep() const { return yStep_; }

    // The grid lines: every multiple of the gap across the picture.
    std::vector<double> xGridLines() const;
    std::vector<double> yGridLines() const;

    std::vector<Label> xLabels() const;
    std::vector<Label> yLabels() const;

    // The x title's box for a text so wide: centred under the frame, below the x labels, kept
    // inside the picture and clear of the y title (its width is the room the text may take).
    QRectF xTitleBox(double textWidth) const;
    // The y title's box for a text so long, the text reading upwards along the left edge:
    // centred beside the frame, kept inside the picture (its height is the room the text may
    // take).
    QRectF yTitleBox(double textLength) const;

    static constexpr double Padding = 3; // pixels between a text and its neighbours

private:
    struct Room
    {
        double left, top, right, bottom;
    };
    Room roomNeeded() const;
    double labelStep(double pixelsPerUnit, double extent) const;
    double xPixel(double x) const;
    double yPixel(double y) const;
    double xLabelsTop() const;
    double labelsLeftLimit() const;
    // The scale's edges, exactly (the scale keeps them in single precision).
    double leftEdge() const { return frame_.left - margin_.left; }
    double rightEdge() const { return frame_.right + margin_.right; }
    double topEdge() const { return frame_.top + margin_.top; }
    double bottomEdge() const { return frame_.bottom - margin_.bottom; }
    double widestLabel(double from, double to) const;
    bool labelled() const { return gap_ > 0; }

    QSize pixels_;
    Frame frame_;
    double gap_;
    QFont labelFont_;
    double labelHeight_;
    double xTitleHeight_;
    double yTitleHeight_;
    Room margin_{10, 10, 10, 10}; // user units
    GraphScale scale_;
    double xStep_ = 0;
    double yStep_ = 0;
};
