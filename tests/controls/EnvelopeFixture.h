/*
 * Builds clsLimits envelopes for tests from plain LimitSpec descriptions, and adds two pixel
 * helpers: one turns a BGR value into a QColor and one counts pixels of a colour within an image
 * area. makeEnvelope calls makeLimit for each spec in list order, and makeLimit copies every field
 * before appending the points in order.
 */
#pragma once

#include "model/clsLimits.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

#include <memory>

// Envelopes built point by point for the envelope views' tests.
struct LimitSpec
{
    int type;
    quint32 color;
    QList<QPointF> points;
    QString description = QString();
    QString caption = QString();
    int width = 1;
    int style = 0;
    bool visible = true;
};

inline std::shared_ptr<clsLimit> makeLimit(const LimitSpec& shape)
{
    auto limit = std::make_shared<clsLimit>();
    limit->setLimitType(shape.type);
    // The colour is passed as a signed 32-bit value, so a colour with the high bit set becomes
    // negative.
    limit->setColor(static_cast<std::int32_t>(shape.color));
    limit->setDescription(shape.description);
    limit->setCaption(shape.caption);
    limit->setDrawWidth(shape.width);
    limit->setDrawStyle(shape.style);
    limit->setVisible(shape.visible);
    for (const QPointF& point : shape.points)
        limit->Points().add(point.x(), point.y());
    return limit;
}

inline std::shared_ptr<clsLimits> makeEnvelope(const QList<LimitSpec>& shapes)
{
    auto limits = std::make_shared<clsLimits>();
    for (const LimitSpec& shape : shapes)
        limits->add(makeLimit(shape));
    return limits;
}

// &HBBGGRR as a colour.
inline QColor bgr(quint32 value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline int countPixels(const QImage& image, const QColor& colour, QRect area = QRect())
{
    // A null area means the whole image, and every area is clipped to the image so the loops never
    // read outside it.
    if (area.isNull())
        area = image.rect();
    area = area.intersected(image.rect());
    int count = 0;
    // QRect's right and bottom are inclusive, hence the <= bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                ++count;
        }
    }
    return count;
}
