#pragma once

#include <QMap>
#include <QString>

// The provider connection string "Key=Value;Key=Value": keys compared without regard
// to case, values optionally quoted with " or ' so that they may hold ";".
class ConnectionString
{
public:
    explicit ConnectionString(const QString& text);
    QString value(const QString& key) const;

private:
    QMap<QString, QString> values_; // keys case-folded
};
