#pragma once

#include "model/Variant.h"

#include <QString>

#include <bit>
#include <cstdint>

// A result value written so that two runs compare bit for bit, whatever locale either ran
// under: a number as its bits (the last digit and the sign of a zero count) beside its
// shortest round-trip text, which a reader of a failure can follow.
inline QString exactValueText(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return QStringLiteral("(empty)");
    case Variant::Type::Null: return QStringLiteral("(null)");
    case Variant::Type::Number:
        return QStringLiteral("number %1 (%2)")
            .arg(std::bit_cast<std::uint64_t>(value.toDouble()), 16, 16, QLatin1Char('0'))
            .arg(value.toDouble(), 0, 'g', 17);
    case Variant::Type::Boolean: return QStringLiteral("boolean ") + value.toText();
    case Variant::Type::Text: return QStringLiteral("text ") + value.toText();
    }
    return {};
}
