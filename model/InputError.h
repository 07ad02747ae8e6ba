#pragma once

#include <QString>

#include <stdexcept>

// An input of the selection that no compressor can be calculated with: the fault lies in
// what the user asked for, not in the catalogue. Names the input for the "Error..." message.
class InputError : public std::runtime_error
{
public:
    InputError(const QString& input, const QString& problem) : std::runtime_error(problem.toStdString()), input_(input)
    {
    }
    const QString& input() const { return input_; }

private:
    QString input_;
};
