#pragma once

#include <QMap>
#include <QString>

#include <optional>

// The provider connection string "Key=Value;Key=Value": keys compared without regard
// to case, values optionally quoted with " or ' so that they may hold ";".
class ConnectionString
{
public:
    explicit ConnectionString(const QString& text);
    QString value(const QString& key) const;

    // A value as it must stand in the string to be read back exactly: quoted when it holds ";",
    // a quote at its start or blanks at either end, with the quote kind it does not contain.
    // None when it holds both kinds of quote.
    static std::optional<QString> written(const QString& value);

private:
    QMap<QString, QString> values_; // keys case-folded
};
