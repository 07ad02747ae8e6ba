#pragma once

#include <QByteArray>
#include <QString>

class ExportTable;

// An export table in the persisted-rowset XML layout: a schema part declaring each field
// (name, number, type, size) and a data part with one row element per record, a field's
// value as an attribute, null fields left out. A field name that is no XML name is written
// under a generated one ("c" and its 0-based number) with the real name in rs:name.
// Numbers in the C locale, as short as reads back exactly; UTF-8 with its declaration. A
// character that XML cannot carry is written as the replacement character U+FFFD.
class RowsetXmlWriter
{
public:
    static QByteArray write(const ExportTable& table);

    static bool isXmlName(const QString& name);
};
