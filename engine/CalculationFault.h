#pragma once

#include <QString>

#include <stdexcept>

// A step of a compressor's calculation that cannot give a sound value: a division by
// zero, a result beyond the range of a double, a result value that is missing or not
// a number. The text says what failed, for the user who reads the "Error..." message.
class CalculationFault : public std::runtime_error
{
public:
    explicit CalculationFault(const QString& text) : std::runtime_error(text.toStdString()) {}
};
