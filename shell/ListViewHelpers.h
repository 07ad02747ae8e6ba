#pragma once

#include <QtGlobal>
#include <qnamespace.h>

class QTreeWidget;

// Helpers for the results lists, flat QTreeWidgets whose rows all sit at the top level.

// Column headers drawn flat and not clickable. A list is made flat once; later calls
// leave it as it is.
void SetFlatColumnHeader(QTreeWidget& list);

// Indents the text of a row (1-based) by a number of icon widths (16 pixels each). A row
// outside the list does nothing.
void SetListItemIndent(QTreeWidget& list, qint32 row, qint32 indent);
constexpr int ListItemIndentRole = Qt::UserRole + 0x100;
constexpr int ListItemIndentWidth = 16;

// The row (0-based) and column under a point given in twips relative to the list; -1
// for none. The point itself is kept in pixels, as the list was asked.
struct LVHITTESTINFO
{
    qint32 x = 0;
    qint32 y = 0;
    qint32 flags = 0;
    qint32 iItem = -1;
    qint32 iSubItem = -1;
};
LVHITTESTINFO ListViewSubItemHitTest(const QTreeWidget& list, float x, float y);

inline bool isCompiled()
{
    return true;
}
