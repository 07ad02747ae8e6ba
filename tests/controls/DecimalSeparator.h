#pragma once

#include "core/UserLocale.h"

// Pins the user's decimal separator for one test.
class DecimalSeparator
{
public:
    explicit DecimalSeparator(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~DecimalSeparator() { overrideUserDecimalSeparator(std::nullopt); }
    DecimalSeparator(const DecimalSeparator&) = delete;
    DecimalSeparator& operator=(const DecimalSeparator&) = delete;
};
