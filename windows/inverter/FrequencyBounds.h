#pragma once

#include <QString>

// The drive frequency of an inverter compressor, held within 20 to 70 Hz.
//
// A frequency text reads as the value fields read their numbers; a text they refuse, such as
// "65 Hz", gives its leading number (blanks skipped, "." or the user's decimal separator, an
// optional exponent), and a text without one gives 0. Non-finite numbers count as none. The
// bounds are applied before the number is narrowed to single precision, so "1E300" is 70, not
// an infinity.
class FrequencyBounds
{
public:
    static constexpr double Lowest = 20;
    static constexpr double Highest = 70;

    // The number a frequency text holds, 0 when it holds none.
    static double read(const QString& text);
    // The frequency within the bounds, in single precision.
    static float clamp(double hertz);
    static bool within(double hertz) { return hertz >= Lowest && hertz <= Highest; }
};
