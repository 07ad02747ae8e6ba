#pragma once

#include <QIcon>
#include <QStringList>

// The program's one image list: 16-pixel icons by key. Keys are compared with regard
// to case ("ledred" and "ledRed" are two images); an unknown key gives a null icon.
namespace ImageList16 {

const QStringList& keys();
QIcon icon(const QString& key);

} // namespace ImageList16
