#pragma once

#include <QString>

#include <vector>

// Converts the typed input values of a selection window between SI (0) and English (1) units
// when the window switches its unit system; the calculation uses the same rules to bring
// English inputs back to SI.
//
// The window passes its field values, both unit systems and the superheat and economizer
// modes (keys of cmbSh and cmbEco read as numbers); it gets the fields to write, in the order
// it writes them, at full precision. A value the other unit system cannot hold comes back
// infinite, for the caller to refuse. Only 0 -> 1 and 1 -> 0 convert; any other pair gives
// nothing. Pressures are not converted: the window re-derives them from the temperatures.
struct InputValues {
    double evaporatingDew = 0;    // txtTED
    double evaporatingMean = 0;   // txtTEM
    double condensingDew = 0;     // txtTCD
    double condensingMean = 0;    // txtTCM
    double subcooling = 0;        // txtSC
    double superheat = 0;         // txtSH
    double economizer = 0;        // txtEco
    double oilCooling = 0;        // txtOilCooling
};

struct ConvertedValue {
    QString field; // control name, e.g. "txtTED"
    double value = 0;
};

class InputConversion
{
public:
    // Temperatures by °C <-> °F; subcooling, a superheat difference (mode 0) and an economizer
    // temperature difference (modes 0 and 1) by 1.8; an absolute superheat (any other mode) and
    // the oil-cooling temperature as temperatures; an economizer capacity (mode 2) kW <-> Tons.
    static std::vector<ConvertedValue> convert(const InputValues& values, int fromUnit, int toUnit,
                                               int superheatMode, int economizerMode);

    // The same conversion as a whole set of values; a pair that converts nothing gives them as they are.
    static InputValues convertValues(const InputValues& values, int fromUnit, int toUnit, int superheatMode,
                                     int economizerMode);

    // The values a calculation hands the engine: as typed in SI (0); from English (1) by the
    // same rules as a switch to SI.
    static InputValues toSiConditions(const InputValues& values, int measureUnit, int superheatMode,
                                      int economizerMode);
};
