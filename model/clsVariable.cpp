/*
 * Stores a variable's value, turning Empty, numbers, truth values and numeric texts into doubles.
 */
#include "model/clsVariable.h"

#include "core/Numbers.h"

void clsVariable::setValue(const Variant& value)
{
    const bool numeric = value.isEmpty() || value.isNumber() || value.isBoolean()
                         || (value.isText() && readsAsNumber(value.toText()));
    value_ = numeric ? Variant(value.toDouble()) : value;
}
