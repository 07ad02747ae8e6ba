/*
 * Reads a list key as an integer; a blank, non-numeric or out-of-range key reads as 0.
 */
#include "windows/common/inputs/KeyNumber.h"

#include "core/Numbers.h"

#include <optional>

int keyNumber(const QString& key)
{
    const std::optional<double> number = textToNumber(key.trimmed());
    if (!number)
        return 0;
    try {
        return toInt32(*number);
    } catch (const NumberOverflow&) {
        return 0;
    }
}
