#pragma once

#include "tools/catalogue/RangeDescription.h"

#include <QImage>

// The photo of a compressor, drawn for the sample range: a shaded machine seen at an angle from
// the front right (motor housing, body, flanges, terminal box; cylinder heads for a
// reciprocating model, a long cylindrical body for a screw, a drive box for an inverter series)
// in the series colour, no text. Always photoWidth x photoHeight pixels.
constexpr int photoWidth = 300, photoHeight = 225;

QImage compressorPhoto(const SeriesDescription& series, const ModelDescription& model);

// The maker's default picture, shown for a series without a photo: a neutral grey machine.
QImage defaultPhoto();
