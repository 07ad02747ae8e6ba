/*
 * Names the tables the program needs from its catalogue and checks them against what the open
 * database holds.
 */
#include "core/CatalogueTables.h"

#include "core/clsDatabase.h"

#include <QSet>

QStringList catalogueTables()
{
    return {QStringLiteral("tCompressors"),   QStringLiteral("tPolynomials"),    QStringLiteral("tMotors"),
            QStringLiteral("tLimits"),        QStringLiteral("tRefrigeranti"),   QStringLiteral("tFluidi"),
            QStringLiteral("tDictionary"),    QStringLiteral("thelp"),           QStringLiteral("tLanguages"),
            QStringLiteral("tParametersHead"), QStringLiteral("tParametersRows")};
}

QStringList missingCatalogueTables(clsDatabase& database)
{
    QSet<QString> present;
    // Tables and views both count as present. Names are lowered on both sides, so "TMOTORS"
    // satisfies tMotors; a failed query raises from Execute and leaves this function.
    for (Recordset rows = database.Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"));
         !rows.isEOF(); rows.MoveNext())
        present.insert(rows.value(QStringLiteral("name")).toString().toLower());
    QStringList missing;
    for (const QString& table : catalogueTables()) {
        if (!present.contains(table.toLower()))
            missing.append(table);
    }
    return missing;
}
