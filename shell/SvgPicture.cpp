/*
 * Renders a named SVG resource onto a white RGB32 image, sizing the image in device pixels while
 * painting in logical pixels.
 */
#include "shell/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

QImage svgPicture(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    // Example: a 100×50 size at ratio 1.5 gives a 150×75 image, and the ratio set next lets the
    // painter work in the 100×50 logical space.
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/shell/pictures/%1.svg").arg(name));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
