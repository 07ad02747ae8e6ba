#pragma once

#include "model/Variant.h"
#include "model/clsVariable.h"

#include <QString>

#include <vector>

class clsVariables;

// The calculation's view of a compressor's result values: numbers read by symbol
// (without regard to case) and written with a check, so that a missing symbol, a
// text where a number is needed or an infinite result fails the step instead of
// entering the results.
class ResultValues
{
public:
    explicit ResultValues(clsVariables& variables) : variables_(variables) {}

    bool exists(const QString& symbol) const;

    // The value as a number; a missing symbol or a value that is not a number raises
    // CalculationFault naming the symbol.
    double number(const QString& symbol) const;

    // Adds (or replaces and moves to the end) a number; a non-finite value raises.
    void add(const QString& symbol, double value, const QString& description = QString(),
             const QString& unit = QString());
    // Adds a value as it stands (texts, truth values, the inputs copied from the conditions).
    void addValue(const QString& symbol, const Variant& value, const QString& description = QString(),
                  const QString& unit = QString());

    // Changes the value of an existing symbol, keeping its place, description and unit.
    void set(const QString& symbol, const Variant& value);

    // Copies of every value as it stands, in order; restore() puts exactly those back.
    std::vector<clsVariable> snapshot() const;
    void restore(const std::vector<clsVariable>& values);

private:
    clsVariables& variables_;
};
