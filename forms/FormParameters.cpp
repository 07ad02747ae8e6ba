/*
 * Reads a parameter set's rows from the database and applies them to the form: each row names a
 * descendant control and carries a property list, which is split into items whose values have
 * their dictionary keys expanded before setPropertyByName sets them.
 */
#include "forms/FormParameters.h"

#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/Recordset.h"
#include "forms/PropertyByName.h"

#include <QStringList>

namespace {

constexpr int maximumReplacements = 100;

QObject* findControl(QObject& frm, const QString& name)
{
    // Searches all descendants recursively and returns the first whose name matches without regard
    // to case; any later control of the same name is never reached.
    const QList<QObject*> descendants = frm.findChildren<QObject*>();
    for (QObject* descendant : descendants) {
        if (descendant->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return descendant;
    }
    return nullptr;
}

} // namespace

QString replaceDictionaryKeys(QString value)
{
    // Each pass replaces the first "{...}" counted from the start, so a translation that holds
    // another key is expanded next: "{a}" becomes "x {b}", then "x y".
    for (int replaced = 0; replaced < maximumReplacements; ++replaced) {
        const qsizetype open = value.indexOf(QLatin1Char('{'));
        if (open < 0)
            break;
        const qsizetype close = value.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        const QString key = value.mid(open + 1, close - open - 1);
        value.replace(open, close - open + 1, oApplication().DictionaryRead(key));
    }
    return value;
}

void applyPropertyList(QObject& control, const QString& propertyList)
{
    for (const QString& item : propertyList.split(QLatin1Char(':'))) {
        // With "Width=1=2" there are three parts and only "1" is used as the value.
        const QStringList parts = item.split(QLatin1Char('='));
        if (parts.size() < 2)
            continue;
        setPropertyByName(control, parts.at(0).trimmed(), replaceDictionaryKeys(parts.at(1).trimmed()));
    }
}

void ApplyFormParameters(const QString& fType, const QString& fTypeKey, const QString& fKey, QObject& frm)
{
    if (!oDatabase().Connect(QString())) {
        MsgBox(QStringLiteral("Database not connect"), MessageIcon::Critical);
        return;
    }
    try {
        // Later rows overwrite earlier ones: the rows come in the order they were stored in.
        Recordset rows = oDatabase().Execute(
            QStringLiteral("SELECT tParametersRows.fObjectName, tParametersRows.fObjectPropertyValue "
                           "FROM tParametersHead INNER JOIN tParametersRows "
                           "ON tParametersHead.fParametersRowsID = tParametersRows.fParametersRowsID "
                           "WHERE fType = ? AND fTypeKey = ? AND fKey = ? ORDER BY tParametersRows.rowid"),
            {fType, fTypeKey, fKey});
        for (; !rows.isEOF(); rows.MoveNext()) {
            // A row naming no control on the form is skipped without a message.
            QObject* control = findControl(frm, rows.value(QStringLiteral("fObjectName")).toString());
            if (control)
                applyPropertyList(*control, rows.value(QStringLiteral("fObjectPropertyValue")).toString());
        }
    } catch (const DatabaseException&) {
        // A set that cannot be read applies nothing more, as a failing assignment does.
    }
}
