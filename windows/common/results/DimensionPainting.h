#pragma once

#include <QImage>
#include <QPaintDevice>

#include <atomic>
#include <chrono>
#include <memory>

class QPaintEngine;

// A dimension drawing's picture painted within bounds. Painting through this device reaches
// the image one primitive (a path, a polygon, a text, a bitmap) at a time; before each one it
// is refused, and every one after it, once the time is up, once `cancelled` is set, or when
// its outline alone is longer than MaximumOutlineRounds times round the picture's edge: the
// rasteriser's work on one primitive grows with its outline, and no primitive can be stopped
// half-way. `stopped` then tells that the picture is incomplete.
class DimensionPainting : public QPaintDevice
{
public:
    static constexpr int MaximumOutlineRounds = 16;

    DimensionPainting(QImage& image, std::chrono::milliseconds paintTime, const std::atomic<bool>* cancelled);
    ~DimensionPainting() override;
    DimensionPainting(const DimensionPainting&) = delete;
    DimensionPainting& operator=(const DimensionPainting&) = delete;

    bool stopped() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QImage& image_;
    std::unique_ptr<Engine> engine_;
};
