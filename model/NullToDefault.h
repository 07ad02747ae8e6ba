#pragma once

#include <QString>
#include <QVariant>

// A catalogue value as text, or the default when the value is Null. Numbers are
// written in the user's notation.
QString NullToDefault(const QVariant& value, const QString& defaultText);
