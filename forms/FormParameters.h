#pragma once

#include <QObject>
#include <QString>

// Applies a stored parameter set to a window: for each row of the set (type, type key
// and key), the window's descendant named in the row (object name compared without
// regard to case) gets the properties of the row's property list. Without a
// connection it shows "Database not connect" and applies nothing. Everything else
// that fails (a missing control, a failing query, an assignment refused) is skipped.
void ApplyFormParameters(const QString& fType, const QString& fTypeKey, const QString& fKey, QObject& frm);

// A property list "Name=value : Name=value": items joined by ":", name and value by
// "="; only the text up to a second "=" is the value. Names and values are trimmed,
// dictionary keys in braces in the value are replaced, and each property is set by
// name; an item without "=" or an assignment that fails sets nothing.
void applyPropertyList(QObject& control, const QString& propertyList);

// Replaces "{key}" by the key's dictionary text, searching again from the start after
// each replacement so that translations holding keys are replaced in turn. Stops at a
// "{" without a closing "}" and after 100 replacements (a text holding its own key
// would otherwise never end).
QString replaceDictionaryKeys(QString value);
