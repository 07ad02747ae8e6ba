#pragma once

#include <qnamespace.h>

// The item data roles under which a results list keeps its rows' and columns' keys and tags.
namespace ResultsListRole {
constexpr int Key = Qt::UserRole;     // row: "@" + group or the compressor key; header: the column key
constexpr int Tag = Qt::UserRole + 1; // row: refrigerant, series and model (a QStringList); header: the column's description
} // namespace ResultsListRole
