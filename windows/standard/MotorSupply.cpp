/*
 * Splits a motor-voltage key into its voltage and frequency numbers.
 */
#include "windows/standard/MotorSupply.h"

#include "core/Numbers.h"
#include "windows/common/inputs/KeyNumber.h"

MotorSupply motorSupply(const QString& key)
{
    // Only the first "_" splits the key, so "400_50_x" gives the frequency text "50_x". A key
    // without "_" is all voltage.
    const int split = key.indexOf('_');
    const QString voltage = split < 0 ? key : key.left(split);
    const QString hz = split < 0 ? QString() : key.mid(split + 1);
    return {textToNumber(voltage).value_or(0.0), keyNumber(hz)};
}
