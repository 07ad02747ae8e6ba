#pragma once

#include "core/UserLocale.h"

// Pins the user's decimal separator for one test.
class SeparatorGuard
{
public:
    explicit SeparatorGuard(QChar separator) { overrideUserDecimalSeparator(separator); }
    ~SeparatorGuard() { overrideUserDecimalSeparator(std::nullopt); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};
