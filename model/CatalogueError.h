#pragma once

#include <QString>

#include <stdexcept>

// Catalogue data the loader cannot use, told the way a catalogue maintainer looks for
// it: which compressor, which table, which row and column, and what is wrong there.
class CatalogueError : public std::runtime_error
{
public:
    CatalogueError(const QString& compressor, const QString& place, const QString& problem)
        : std::runtime_error(text(compressor, place, problem).toStdString()),
          message_(text(compressor, place, problem))
    {
    }
    const QString& message() const { return message_; }

private:
    static QString text(const QString& compressor, const QString& place, const QString& problem)
    {
        return QStringLiteral("The catalogue data of compressor %1 cannot be used: %2: %3").arg(compressor, place, problem);
    }

    QString message_;
};
