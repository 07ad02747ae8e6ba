#pragma once

#include <QString>
#include <QStringList>

// A row of a selection window's hidden support list: the compressor key, then the texts
// the results list sorts and groups by (series-model-refrigerant, refrigerant,
// series-model).
struct SupportRow
{
    QString key;
    QStringList subItems;
};
