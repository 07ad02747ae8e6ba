#pragma once

#include <QString>

#include <stdexcept>
#include <variant>

// A value that keeps apart what the program's containers must tell apart: nothing
// given yet (Empty), a database null (Null), a number, a truth value and a text.
class VariantTypeMismatch : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Variant
{
public:
    enum class Type { Empty, Null, Number, Boolean, Text };

    Variant() = default;
    Variant(double number) : value_(number) {}
    Variant(int number) : value_(static_cast<double>(number)) {}
    Variant(bool truth) : value_(truth) {}
    Variant(const QString& text) : value_(text) {}
    Variant(const char* text) : value_(QString::fromUtf8(text)) {}
    static Variant Null() { return Variant(NullValue{}); }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Number; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isText() const { return type() == Type::Text; }

    // As a number: Empty is 0, true is -1, a text must read as a number in the user's
    // format; Null and other texts raise VariantTypeMismatch.
    double toDouble() const;
    // As the user reads it: numbers in the general form with the user's decimal
    // separator, "True"/"False", Empty as "". Null raises VariantTypeMismatch.
    QString toText() const;

    bool operator==(const Variant& other) const { return value_ == other.value_; }

private:
    struct EmptyValue
    {
        bool operator==(const EmptyValue&) const = default;
    };
    struct NullValue
    {
        bool operator==(const NullValue&) const = default;
    };
    explicit Variant(NullValue null) : value_(null) {}

    // The order follows Type.
    std::variant<EmptyValue, NullValue, double, bool, QString> value_;
};
