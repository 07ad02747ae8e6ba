/*
 * Draws a filled downward triangle 7 by 4 logical pixels on a transparent pixmap, sized in device
 * pixels for the given ratio so it stays sharp.
 */
#include "controls/DropDownArrow.h"

#include <QPainter>
#include <QPolygonF>

QPixmap dropDownArrow(qreal devicePixelRatio)
{
    QPixmap arrow((QSizeF(7, 4) * devicePixelRatio).toSize());
    arrow.setDevicePixelRatio(devicePixelRatio);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7, 0), QPointF(3.5, 4)}));
    return arrow;
}
