#pragma once

#include <qnamespace.h>

// Where a results list keeps what the original kept in its items' keys and tags.
namespace ResultsListRole {
constexpr int Key = Qt::UserRole;     // row: "@" + group or the compressor key; header: the column key
constexpr int Tag = Qt::UserRole + 1; // row: refrigerant, series and model (a QStringList); header: the column's description
} // namespace ResultsListRole
