#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One of our pictures (":/shell/pictures/<name>.svg") on white, at a size in logical
// pixels, rendered at the device-pixel ratio so that it is sharp at every scale.
QImage svgPicture(const QString& name, const QSize& size, qreal devicePixelRatio);
