/*
 * Null gives the default; doubles go through numberToText, other types through QVariant::toString.
 */
#include "model/NullToDefault.h"

#include "core/Numbers.h"

QString NullToDefault(const QVariant& value, const QString& defaultText)
{
    if (value.isNull())
        return defaultText;
    return value.typeId() == QMetaType::Double ? numberToText(value.toDouble()) : value.toString();
}
