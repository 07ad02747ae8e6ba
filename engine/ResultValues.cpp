/*
 * Wraps clsVariables so that reads return finite doubles and numeric writes reject NaN and
 * infinity. Missing symbols are reported by name.
 */
#include "engine/ResultValues.h"

#include "engine/CalculationFault.h"
#include "engine/CheckedArithmetic.h"
#include "model/clsVariables.h"

#include <exception>

bool ResultValues::exists(const QString& symbol) const
{
    return variables_.Exist(symbol);
}

double ResultValues::number(const QString& symbol) const
{
    const clsVariable* variable = variables_.Item(symbol);
    if (!variable)
        throw CalculationFault(QStringLiteral("the result value %1 is missing").arg(symbol));
    // Any std::exception from the conversion or the finiteness check is rethrown as a
    // CalculationFault naming the symbol.
    try {
        return checked::finite(variable->value().toDouble());
    } catch (const std::exception&) {
        throw CalculationFault(QStringLiteral("the result value %1 is not a number").arg(symbol));
    }
}

void ResultValues::add(const QString& symbol, double value, const QString& description, const QString& unit)
{
    variables_.add(symbol, Variant(checked::finite(value)), description, unit, QString());
}

void ResultValues::addValue(const QString& symbol, const Variant& value, const QString& description,
                            const QString& unit)
{
    // Unlike add, this method does no finiteness check.
    variables_.add(symbol, value, description, unit, QString());
}

void ResultValues::set(const QString& symbol, const Variant& value)
{
    clsVariable* variable = variables_.Item(symbol);
    if (!variable)
        throw CalculationFault(QStringLiteral("the result value %1 is missing").arg(symbol));
    variable->setValue(value);
}

std::vector<clsVariable> ResultValues::snapshot() const
{
    std::vector<clsVariable> values;
    // Each variable is copied by value, so later changes to the results leave the snapshot as it
    // was.
    values.reserve(static_cast<size_t>(variables_.Count()));
    for (const clsVariable* variable : variables_)
        values.push_back(*variable);
    return values;
}

void ResultValues::restore(const std::vector<clsVariable>& values)
{
    // Clearing first drops symbols added after the snapshot. Re-adding in vector order restores
    // the original order and tags.
    variables_.Clear();
    for (const clsVariable& variable : values)
        variables_.add(variable.Name(), variable.value(), variable.Description(), variable.UnitMeasuretext(),
                       variable.Tag());
}
