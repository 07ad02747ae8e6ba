/*
 * Each conversion switches on the held type; Null leaves the switch and reaches the throw after
 * it.
 */
#include "model/Variant.h"

#include "core/Numbers.h"

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty:
        return 0.0;
    case Type::Number:
        return std::get<double>(value_);
    case Type::Boolean:
        return std::get<bool>(value_) ? -1.0 : 0.0;
    case Type::Text:
        // When textToNumber yields no number, the throw below quotes the text in its message.
        if (const auto number = textToNumber(std::get<QString>(value_)))
            return *number;
        throw VariantTypeMismatch("Type mismatch: \"" + std::get<QString>(value_).toStdString() + "\" is not a number.");
    case Type::Null:
        break;
    }
    throw VariantTypeMismatch("Invalid use of Null: a number was expected.");
}

QString Variant::toText() const
{
    switch (type()) {
    case Type::Empty:
        return QString();
    case Type::Number:
        return numberToText(std::get<double>(value_));
    case Type::Boolean:
        // These texts are fixed, whatever the user's locale.
        return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Text:
        return std::get<QString>(value_);
    case Type::Null:
        break;
    }
    throw VariantTypeMismatch("Invalid use of Null: a text was expected.");
}
