/*
 * Writes an export table as an XML rowset. A schema section declares each field as an attribute
 * type with its number, nullability and datatype. A data section then holds one empty row element
 * per record, whose attributes carry the non-null values. A field name that is not an accepted XML
 * name is written as c plus its index, with the real name kept in an rs:name attribute. All text
 * passes through xmlText, and doubles are written in the C locale's shortest form whatever the
 * user's locale.
 */
#include "windows/common/export/RowsetXmlWriter.h"

#include "windows/common/export/ExportTable.h"

#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Namespace URIs written as they stand; write() binds them to the prefixes s, dt, rs and z.
const QString SchemaNamespace = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString DataTypeNamespace = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString RowsetNamespace = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString RowNamespace = QStringLiteral("#RowsetSchema");

bool isNameStart(QChar c)
{
    // A colon is not accepted, so a name holding one always gets a generated attribute name.
    return c.isLetter() || c == '_';
}

bool isNameCharacter(QChar c)
{
    // Letters, underscore, digits, hyphen, dot and combining marks; any other punctuation makes
    // the name unusable as an attribute.
    return isNameStart(c) || c.isDigit() || c == '-' || c == '.' || c.category() == QChar::Mark_NonSpacing
           || c.category() == QChar::Mark_SpacingCombining;
}

bool isXmlCharacter(char16_t c)
{
    // XML 1.0 characters within one UTF-16 unit: tab, LF, CR, and anything from U+0020 except
    // U+FFFE and U+FFFF. Surrogates are judged by the caller.
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == '\t' || c == '\n' || c == '\r';
}

// XML cannot carry every character a text may hold; the stream writer would leave such
// characters out, silently changing a name. Each becomes the replacement character instead,
// so that the rest stays in place and the change shows.
QString xmlText(const QString& text)
{
    QString written;
    written.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is copied as one character, and i skips the
        // second unit. A lone surrogate of either kind becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            written.append(c).append(text.at(++i));
        } else {
            const bool writable = !c.isSurrogate() && isXmlCharacter(c.unicode());
            written.append(writable ? c : QChar(QChar::ReplacementCharacter));
        }
    }
    return written;
}

QString attributeName(const ExportTable& table, int field)
{
    const QString& name = table.fields().at(static_cast<size_t>(field)).name;
    // The generated name uses the zero-based field index: a field named "1st" at index 4 becomes
    // the attribute c4.
    return RowsetXmlWriter::isXmlName(name) ? name : QStringLiteral("c%1").arg(field);
}

void writeFieldDeclaration(QXmlStreamWriter& xml, const ExportTable& table, int field)
{
    const ExportField& declared = table.fields().at(static_cast<size_t>(field));
    xml.writeStartElement(SchemaNamespace, QStringLiteral("AttributeType"));
    const QString name = attributeName(table, field);
    xml.writeAttribute(QStringLiteral("name"), name);
    // The original name is recorded only when a generated name replaced it.
    if (name != declared.name)
        xml.writeAttribute(RowsetNamespace, QStringLiteral("name"), xmlText(declared.name));
    // rs:number is one-based: field 0 is declared as number 1.
    xml.writeAttribute(RowsetNamespace, QStringLiteral("number"), QString::number(field + 1));
    xml.writeAttribute(RowsetNamespace, QStringLiteral("nullable"), QStringLiteral("true"));
    xml.writeAttribute(RowsetNamespace, QStringLiteral("write"), QStringLiteral("true"));
    xml.writeEmptyElement(SchemaNamespace, QStringLiteral("datatype"));
    // Doubles are declared as 8-byte floats with 15 digits of precision. Text fields are declared
    // as strings whose maxLength is declaredSize().
    if (declared.type == ExportField::Type::Double) {
        xml.writeAttribute(DataTypeNamespace, QStringLiteral("type"), QStringLiteral("float"));
        xml.writeAttribute(DataTypeNamespace, QStringLiteral("maxLength"), QStringLiteral("8"));
        xml.writeAttribute(RowsetNamespace, QStringLiteral("precision"), QStringLiteral("15"));
        xml.writeAttribute(RowsetNamespace, QStringLiteral("fixedlength"), QStringLiteral("true"));
    } else {
        xml.writeAttribute(DataTypeNamespace, QStringLiteral("type"), QStringLiteral("string"));
        xml.writeAttribute(RowsetNamespace, QStringLiteral("dbtype"), QStringLiteral("str"));
        xml.writeAttribute(DataTypeNamespace, QStringLiteral("maxLength"), QString::number(table.declaredSize(field)));
    }
    xml.writeEndElement();
}

QString xmlValue(const ExportField& field, const QVariant& value)
{
    if (field.type == ExportField::Type::Double)
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return xmlText(value.toString());
}

} // namespace

bool RowsetXmlWriter::isXmlName(const QString& name)
{
    // Rejects an empty name and any name starting with a digit, hyphen or dot.
    if (name.isEmpty() || !isNameStart(name.at(0)))
        return false;
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

QByteArray RowsetXmlWriter::write(const ExportTable& table)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Puts each element on its own line, indented by one space per level.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    // Declared before the root starts, so the four prefixes are bound on the xml element for
    // everything inside it.
    xml.writeNamespace(SchemaNamespace, QStringLiteral("s"));
    xml.writeNamespace(DataTypeNamespace, QStringLiteral("dt"));
    xml.writeNamespace(RowsetNamespace, QStringLiteral("rs"));
    xml.writeNamespace(RowNamespace, QStringLiteral("z"));
    xml.writeStartElement(QStringLiteral("xml"));

    xml.writeStartElement(SchemaNamespace, QStringLiteral("Schema"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    xml.writeStartElement(SchemaNamespace, QStringLiteral("ElementType"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    xml.writeAttribute(RowsetNamespace, QStringLiteral("updatable"), QStringLiteral("true"));
    // The schema and every row walk the fields in the same order, so each row attribute matches
    // its declaration's name.
    const int fieldCount = static_cast<int>(table.fields().size());
    for (int field = 0; field < fieldCount; ++field)
        writeFieldDeclaration(xml, table, field);
    xml.writeEmptyElement(SchemaNamespace, QStringLiteral("extends"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
    xml.writeEndElement(); // ElementType
    xml.writeEndElement(); // Schema

    xml.writeStartElement(RowsetNamespace, QStringLiteral("data"));
    for (const QVariantList& record : table.records()) {
        // writeEmptyElement leaves the element open for attributes, so the values written next
        // attach to this z:row.
        xml.writeEmptyElement(RowNamespace, QStringLiteral("row"));
        for (int field = 0; field < fieldCount; ++field) {
            const QVariant& value = record.at(field);
            // A null value gets no attribute at all, which the schema's nullable="true" allows.
            if (!value.isNull())
                xml.writeAttribute(attributeName(table, field), xmlValue(table.fields().at(static_cast<size_t>(field)), value));
        }
    }
    xml.writeEndElement(); // data
    xml.writeEndElement(); // xml
    // Closes any element still open.
    xml.writeEndDocument();
    return bytes;
}
