#pragma once

#include <QString>

#include <stdexcept>

// A database fault: the provider's number and its text. Raised by queries; kept, not
// raised, by a failed open.
class DatabaseException : public std::runtime_error
{
public:
    explicit DatabaseException(const QString& description, int number = -1)
        : std::runtime_error(description.toStdString()), description_(description), number_(number)
    {
    }
    const QString& description() const { return description_; }
    int number() const { return number_; }

private:
    QString description_;
    int number_;
};
