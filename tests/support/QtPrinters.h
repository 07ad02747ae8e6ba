/*
 * Lets GoogleTest show a QString quoted and a QStringList comma-joined in braces.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(", ").toStdString() << '}';
}
