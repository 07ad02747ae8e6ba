#pragma once

#include <QString>

// The sentences with which a selection window refuses the value of an input field: the field as
// the user reads it (caption, value and unit), then what is wrong in plain words, in the
// window's units and language (dictionary texts with placeholders). The property library's own
// words, where they are kept, follow the sentence on a line of their own, their numbers with the
// user's decimal separator.
struct ShownValue
{
    QString caption; // "Cond. pressure"
    QString value;   // "60"
    QString unit;    // "bar abs"; empty for a field without one
};

namespace RefusalText {

// The number as a refusal shows a field's value: in its shortest form, since a huge value
// written with the field's two decimals has hundreds of digits.
QString valueText(double value);

QString notANumber(const ShownValue& field);
// The bounds in the field's unit.
QString outsideRange(const ShownValue& field, double minimum, double maximum);
// A value the other unit system (0 SI, 1 English) cannot hold.
QString notConvertible(const ShownValue& field, int toUnit);

// LiquidBelowLowestTemperature: a subcooling that takes the liquid below the lowest temperature;
// its limit is the largest subcooling.
enum class Beyond { CriticalTemperature, LowestTemperature, CriticalPressure, LowestPressure, LiquidBelowLowestTemperature };
// The limit in the field's unit.
QString beyondSaturation(const ShownValue& field, Beyond limit, const QString& refrigerant, double value);
QString notEvaluated(const ShownValue& field, const QString& refrigerant, const QString& detail);

} // namespace RefusalText
