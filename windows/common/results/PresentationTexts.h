#pragma once

#include <QString>

#include <memory>

class clsCompressor;
class clsLimits;

// What a selection window shows of one compressor besides its results: the motor and
// current placeholders of its technical-data lines, the photo and dimension drawing files,
// and the envelope in the window's unit system. None of them changes the compressor.
class PresentationTexts
{
public:
    // Replaces, case-sensitively and in this order, "@cps.motorsize", "@cps.VI" (only with
    // replaceVI), "@Motor.VoltageDescription", "@Motor.NominalPower", "@cps.startmode",
    // "@Motor.Lra1", "@Motor.Lra2" and "@Cps.Fla".
    static QString MotorDescription(const QString& text, const clsCompressor& compressor, bool replaceVI = false);

    // The program folder's images/photos/ with series-model.jpg, else series.jpg (each found
    // whatever the case of its name), else Holmvak.jpg, whose existence is not tested.
    // A series or model that would lead out of the folder finds no photo of its own.
    static QString PhotoPath(const clsCompressor& compressor);

    // The program folder's images/dimensions/ with series-model.wmf, else series.wmf, found
    // as the photo is; "" when there is neither.
    static QString DimensionDrawingPath(const clsCompressor& compressor);

    // In SI the compressor's own envelope (the pointer keeps the compressor alive); in
    // English units a new copy with every point in °F.
    static std::shared_ptr<clsLimits> DrawLimits(const std::shared_ptr<clsCompressor>& compressor, int measureUnit);
};
