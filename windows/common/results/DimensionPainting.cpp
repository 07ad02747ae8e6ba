/*
 * Bounds the painting of one picture by putting a pass-through paint engine between a QPainter and
 * a QImage. The painter opened on DimensionPainting sends its state changes to updateState, which
 * copies them onto a second painter, target_, that is opened on the image. It sends each primitive
 * to a draw method that first asks admits whether the time, cancellation and the outline bound
 * still allow it. Once admits refuses, stopped stays set and every later primitive is dropped, so
 * the caller reads stopped after its painter has ended. metric answers with the image's own
 * measures, so the front painter sizes and scales as it would on the image.
 */
#include "windows/common/results/DimensionPainting.h"

#include <QDeadlineTimer>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

// Hands each primitive, with the state it is painted in, to a painter on the image. With every
// feature declared, the painter in front passes primitives and state through untouched, so
// that the picture is the one the image's own painter would paint.
class DimensionPainting::Engine final : public QPaintEngine
{
public:
    // The outline bound is in picture pixels: a 200 by 100 image gives 16 × 2 × 300 = 9600.
    Engine(QImage& image, std::chrono::milliseconds paintTime, const std::atomic<bool>* cancelled)
        : QPaintEngine(AllFeatures),
          image_(image),
          deadline_(paintTime),
          cancelled_(cancelled),
          maximumOutline_(MaximumOutlineRounds * 2.0 * (image.width() + image.height()))
    {
    }

    bool stopped() const { return stopped_; }

    // The front painter's begin and end arrive here, so target_ writes to the image only between
    // them.
    bool begin(QPaintDevice*) override { return target_.begin(&image_); }
    bool end() override { return target_.end(); }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        // First, so that a clip set with it is taken in the same coordinates.
        if (dirty & DirtyTransform)
            target_.setTransform(state.transform());
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyHints) {
            // All current hints are cleared before the new set is turned on, so that a hint turned
            // off in the front painter is turned off here too.
            target_.setRenderHints(target_.renderHints(), false);
            target_.setRenderHints(state.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(state.opacity());
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            target_.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            target_.setClipping(state.isClipEnabled());
    }

    // Rectangles, lines, ellipses and points reach these two as paths and polygons.
    void drawPath(const QPainterPath& path) override
    {
        if (admits(outline(path)))
            target_.drawPath(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // A polyline is measured open; the other modes are measured with their closing edge.
        if (!admits(outline(points, count, mode != PolylineMode)))
            return;
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }

    void drawTextItem(const QPointF& position, const QTextItem& text) override
    {
        // Texts and bitmaps count as no outline: only the time and the cancel can refuse them.
        if (admits(0))
            target_.drawTextItem(position, text);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        if (admits(0))
            target_.drawPixmap(target, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override
    {
        if (admits(0))
            target_.drawTiledPixmap(target, pixmap, offset);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
    {
        if (admits(0))
            target_.drawImage(target, image, source, flags);
    }

private:
    bool admits(double outline)
    {
        // Once stopped, the checks are skipped and every call refuses. Written as a negated `<=`,
        // the test also stops on a NaN outline, since a NaN compares false.
        if (!stopped_
            && (deadline_.hasExpired() || (cancelled_ && cancelled_->load()) || !(outline <= maximumOutline_)))
            stopped_ = true;
        return !stopped_;
    }

    // The length of the lines in picture pixels; a curve counts as its control polygon.
    double outline(const QPainterPath& path) const
    {
        double length = 0;
        QPointF last;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            // Points are mapped through the transform last copied by updateState, so the lengths
            // are in image pixels whatever scale the SVG renderer set.
            const QPointF point = target_.transform().map(QPointF(element));
            // A moveTo opens a new subpath and adds no length; it only moves the start of the next
            // segment.
            if (!element.isMoveTo())
                length += QLineF(last, point).length();
            last = point;
        }
        return length;
    }
    double outline(const QPointF* points, int count, bool closed) const
    {
        if (count <= 0)
            return 0;
        double length = 0;
        const QPointF first = target_.transform().map(points[0]);
        QPointF last = first;
        for (int i = 1; i < count; ++i) {
            const QPointF point = target_.transform().map(points[i]);
            length += QLineF(last, point).length();
            last = point;
        }
        // For a closed shape, the edge back to the first point is added. For example, a square
        // with side 10 gives 30 along its four points plus 10 for closing, 40 in all.
        return closed ? length + QLineF(last, first).length() : length;
    }

    QImage& image_;
    QPainter target_;
    QDeadlineTimer deadline_;
    const std::atomic<bool>* cancelled_;
    const double maximumOutline_;
    bool stopped_ = false;
};

DimensionPainting::DimensionPainting(QImage& image, std::chrono::milliseconds paintTime, const std::atomic<bool>* cancelled)
    : image_(image), engine_(std::make_unique<Engine>(image, paintTime, cancelled))
{
}

DimensionPainting::~DimensionPainting() = default;

bool DimensionPainting::stopped() const
{
    return engine_->stopped();
}

QPaintEngine* DimensionPainting::paintEngine() const
{
    return engine_.get();
}

int DimensionPainting::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return image_.width();
    case PdmHeight: return image_.height();
    case PdmWidthMM: return image_.widthMM();
    case PdmHeightMM: return image_.heightMM();
    case PdmNumColors: return image_.colorCount();
    case PdmDepth: return image_.depth();
    case PdmDpiX: return image_.logicalDpiX();
    case PdmDpiY: return image_.logicalDpiY();
    case PdmPhysicalDpiX: return image_.physicalDpiX();
    case PdmPhysicalDpiY: return image_.physicalDpiY();
    case PdmDevicePixelRatio: return int(image_.devicePixelRatio());
    // The ratio is multiplied by devicePixelRatioFScale before the cast to int, so a fractional
    // ratio such as 1.5 keeps its fraction in this metric.
    case PdmDevicePixelRatioScaled: return int(image_.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
