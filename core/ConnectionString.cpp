/*
 * Parses and writes provider connection strings. The constructor splits the text into case-folded
 * keys and their values, value looks a key up with the same folding, and written quotes a value so
 * that the constructor would read it back unchanged.
 */
#include "core/ConnectionString.h"

ConnectionString::ConnectionString(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        const int equals = text.indexOf('=', i);
        if (equals < 0)
            break;
        const QString key = text.mid(i, equals - i).trimmed().toCaseFolded();
        int j = equals + 1;
        while (j < n && text.at(j) == ' ')
            ++j;
        QString value;
        if (j < n && (text.at(j) == '"' || text.at(j) == '\'')) {
            const QChar quote = text.at(j);
            // An unclosed quote makes the rest of the text the value. Anything between the closing
            // quote and the next ";" is discarded.
            const int close = text.indexOf(quote, j + 1);
            value = text.mid(j + 1, (close < 0 ? n : close) - j - 1);
            j = close < 0 ? n : close + 1;
            const int semicolon = text.indexOf(';', j);
            j = semicolon < 0 ? n : semicolon + 1;
        } else {
            const int semicolon = text.indexOf(';', j);
            value = text.mid(j, (semicolon < 0 ? n : semicolon) - j).trimmed();
            j = semicolon < 0 ? n : semicolon + 1;
        }
        // A later duplicate key overwrites the earlier one, and pieces with an empty key are
        // dropped.
        if (!key.isEmpty())
            values_.insert(key, value);
        i = j;
    }
}

QString ConnectionString::value(const QString& key) const
{
    return values_.value(key.toCaseFolded());
}

std::optional<QString> ConnectionString::written(const QString& value)
{
    // Example: x;y holds a ";" and no double quote, so it comes back wrapped in double quotes.
    const bool plain = !value.contains(';') && value == value.trimmed() && !value.startsWith('"') && !value.startsWith('\'');
    if (plain)
        return value;
    for (const QChar quote : {QChar('"'), QChar('\'')}) {
        if (!value.contains(quote))
            return quote + value + quote;
    }
    return std::nullopt;
}
