/*
 * Checks the CSV and XML export writers against golden files, and reads each XML export back to
 * confirm what a consumer would see. The CSV tests cover formula-safe quoting and the user's
 * decimal separator. The XML tests cover declared field types and sizes, attribute names that
 * replace non-XML column names, null cells and full precision. The local readBack helper turns an
 * XML export into its declared fields and row attributes, so assertions do not depend on the exact
 * layout.
 */
#include "windows/common/export/CsvExportWriter.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/RowsetXmlWriter.h"

#include "tests/controls/DecimalSeparator.h"
#include "tests/windows/common/export/ExportGolden.h"
#include "tests/windows/common/export/ExportSample.h"

#include <QXmlStreamReader>

#include <string>

#include <gtest/gtest.h>

namespace {

// What an XML export says: the declared fields (attribute name, field name, type, size) and
// the rows' attributes.
struct ReadBack
{
    // One declared field: the XML attribute that carries it in each row, the field name shown to
    // readers, and its datatype type and maxLength as text, empty if absent.
    struct Field
    {
        QString attribute, name, type, size;
    };
    std::vector<Field> fields;
    std::vector<QXmlStreamAttributes> rows;
    bool wellFormed = false;
};

// Collects schema fields in document order and every row's attributes, keeping only start
// elements. A datatype element fills the last field, so it must come after its AttributeType.
ReadBack readBack(const QByteArray& xml)
{
    const QString s = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
    const QString dt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
    const QString rs = QStringLiteral("urn:schemas-microsoft-com:rowset");
    ReadBack result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.namespaceUri() == s && reader.name() == QLatin1String("AttributeType")) {
            const QString name = a.value(QStringLiteral("name")).toString();
            // A field whose XML attribute differs from its column name carries the real name in
            // the rowset namespace; without that alias, the attribute name is the field name.
            const QString alias = a.value(rs, QStringLiteral("name")).toString();
            result.fields.push_back({name, alias.isEmpty() ? name : alias, QString(), QString()});
        } else if (reader.namespaceUri() == s && reader.name() == QLatin1String("datatype")) {
            result.fields.back().type = a.value(dt, QStringLiteral("type")).toString();
            result.fields.back().size = a.value(dt, QStringLiteral("maxLength")).toString();
        } else if (reader.namespaceUri() == QLatin1String("#RowsetSchema") && reader.name() == QLatin1String("row")) {
            result.rows.push_back(a);
        }
    }
    // Set only after the whole input is consumed, so a parse error anywhere marks the export as
    // not well-formed.
    result.wellFormed = !reader.hasError();
    return result;
}

} // namespace

TEST(CsvExport, ResultsGolden)
{
    DecimalSeparator point{'.'};
    const ExportSample sample;
    expectGolden(CsvExportWriter::write(ExportTable::results(sample.columns, sample.rows)), "results.csv");
}

TEST(CsvExport, DecimalCommaGolden)
{
    DecimalSeparator comma{','};
    const ExportSample sample;
    // Cells with comma decimals, a "-" and thousands-style text go through the comma separator, so
    // the golden file fixes how each is written.
    const std::vector<ListedRow> rows{{"k", {"R407C", "CS", "3.5"}, "ledorange", {"12,5", "150.000", "0,0001", "-"}, false}};
    expectGolden(CsvExportWriter::write(ExportTable::results(sample.columns, rows)), "results-comma.csv");
}

TEST(CsvExport, PolynomialsGolden)
{
    DecimalSeparator point{'.'};
    const ExportSample sample;
    expectGolden(CsvExportWriter::write(ExportTable::polynomials(sample.rows, sample.lookup())), "polynomials.csv");
}

TEST(CsvExport, NothingToExportGivesTheHeaderLineAlone)
{
    const ExportSample sample;
    // The names as they are, but a key that a spreadsheet would read as a formula, which is kept
    // as text, as in the records.
    const QByteArray resultsHeader = "Refrigerant;Serie;Model;Q0;Q0Btu;ikw/ton;'@fla\r\n";
    // Both an empty row list and the rows from sample.only({0, 3}) give the header line alone, so
    // those rows add no lines.
    EXPECT_EQ(CsvExportWriter::write(ExportTable::results(sample.columns, {})), resultsHeader);
    EXPECT_EQ(CsvExportWriter::write(ExportTable::results(sample.columns, sample.only({0, 3}))), resultsHeader);
    EXPECT_EQ(CsvExportWriter::write(ExportTable::polynomials(sample.only({0, 3, 4}), sample.lookup())),
              "Refrigerant;Serie;Model;Type;C1;C2;C3;C4;C5;C6;C7;C8;C9;C10\r\n");
}

// Whatever a catalogue's names hold, each stays one value in its own column, as it is:
// in the CSV quoted and kept from being read as a formula, in the XML with a visible
// replacement for a character XML cannot carry.
TEST(Exports, CatalogueTextsStayTheirOwnValue)
{
    DecimalSeparator point{'.'};
    using namespace std::string_literals;
    // The std::string and u16string literals with the s suffix keep the embedded NUL that a plain
    // literal would end at. In the last case the CSV keeps U+FFFE as its UTF-8 bytes and turns the
    // lone surrogate into '?', while the XML replaces both with U+FFFD.
    const struct { std::u16string model; std::string csv; std::u16string xml; } cases[] = {
        {u"A;B", "\"A;B\"", u"A;B"},
        {u"say \"hi\"", "\"say \"\"hi\"\"\"", u"say \"hi\""},
        {u"=1+2", "\"'=1+2\"", u"=1+2"},
        {u"+1", "\"'+1\"", u"+1"},
        {u"-5.2", "\"'-5.2\"", u"-5.2"},
        {u"@SUM(A1)", "\"'@SUM(A1)\"", u"@SUM(A1)"},
        {u"\tX", "\"'\tX\"", u"\tX"},
        {u"\rX", "\"'\rX\"", u"\rX"},
        {u"X=1-2", "\"X=1-2\"", u"X=1-2"},
        {u"", "\"\"", u""},
        {u"A\x01" u"B", "\"A\x01" "B\"", u"A\uFFFDB"},
        {u"\0X"s, "\"\0X\""s, u"\uFFFDX"},
        {u"A\x0b\xfffe\xd800Z", "\"A\x0b\xef\xbf\xbe?Z\"", u"A\uFFFD\uFFFD\uFFFDZ"},
    };
    // Names that are no XML names, and ones that break a CSV header unless quoted.
    const std::vector<ListedColumn> columns{
        {"q\"k;x", "caption"}, {QString::fromUtf16(u"k\x01"), "caption"}, {"a\r\nb", "caption"}};
    for (const auto& c : cases) {
        const QString model = QString::fromStdU16String(c.model);
        const std::vector<ListedRow> rows{{"k", {"R134A", "HS", model}, "ledgreen", {"-5.2", "x", "1"}, false}};
        const ExportTable table = ExportTable::results(columns, rows);
        // Text cells are always quoted, with inner quotes doubled. An apostrophe is added only
        // when the text starts with =, +, -, @, tab or CR, so "X=1-2" stays unchanged. In the
        // header, only names holding a quote, semicolon or line break are quoted. The non-numeric
        // "x" becomes an empty cell.
        EXPECT_EQ(CsvExportWriter::write(table), "Refrigerant;Serie;Model;\"q\"\"k;x\";k\x01;\"a\r\nb\"\r\n"
                                                 "\"R134A\";\"HS\";" + QByteArray::fromStdString(c.csv) + ";-5.2;;1\r\n")
            << model.toStdString();
        const ReadBack back = readBack(RowsetXmlWriter::write(table));
        ASSERT_TRUE(back.wellFormed) << model.toStdString();
        ASSERT_EQ(back.rows.size(), 1u);
        EXPECT_EQ(back.rows.at(0).value("Model"), QString::fromStdU16String(c.xml)) << model.toStdString();
        // The fourth column, "q\"k;x", is not an XML name, so its row attribute is the positional
        // c3, and the field keeps the original name.
        EXPECT_EQ(back.rows.at(0).value("c3"), QLatin1String("-5.2"));
        EXPECT_EQ(back.fields.at(3).name, "q\"k;x");
        EXPECT_EQ(back.fields.at(4).name, QString::fromUtf16(u"k\uFFFD"));
    }
}

TEST(XmlExport, ResultsGoldenAndReadBack)
{
    const ExportSample sample;
    // The table is built under a point separator that ends with the lambda, so only the comma
    // separator is active while the XML is written, and the golden file still holds point
    // decimals.
    const ExportTable table = [&] {
        DecimalSeparator point{'.'};
        return ExportTable::results(sample.columns, sample.rows);
    }();
    DecimalSeparator comma{','}; // the XML does not follow the user's separator
    const QByteArray xml = RowsetXmlWriter::write(table);
    expectGolden(xml, "results.xml");

    const ReadBack back = readBack(xml);
    ASSERT_TRUE(back.wellFormed);
    ASSERT_EQ(back.fields.size(), 7u);
    EXPECT_EQ(back.fields.at(0).type, "string");
    EXPECT_EQ(back.fields.at(0).size, "10");
    EXPECT_EQ(back.fields.at(3).type, "float");
    // "ikw/ton" and "@fla" are not XML names, so the attributes become c5 and c6 and readBack
    // recovers the names from the alias.
    EXPECT_EQ(back.fields.at(5).attribute, "c5");
    EXPECT_EQ(back.fields.at(5).name, "ikw/ton");
    EXPECT_EQ(back.fields.at(6).attribute, "c6");
    EXPECT_EQ(back.fields.at(6).name, "@fla");
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows.at(0).value("Q0Btu"), QLatin1String("335760"));
    EXPECT_EQ(back.rows.at(0).value("c5"), QLatin1String("0.846"));
    EXPECT_FALSE(back.rows.at(0).hasAttribute("c6")); // "-" is null
    // Quotes and a semicolon in a model come back exactly as stored, with no CSV-style escaping.
    EXPECT_EQ(back.rows.at(2).value("Model"), QLatin1String("\"Q\";x"));
}

TEST(XmlExport, PolynomialsGoldenAndFullPrecision)
{
    const ExportSample sample;
    const QByteArray xml = RowsetXmlWriter::write(ExportTable::polynomials(sample.rows, sample.lookup()));
    expectGolden(xml, "polynomials.xml");
    const ReadBack back = readBack(xml);
    ASSERT_EQ(back.rows.size(), 4u);
    // Exact double equality holds only if the XML text carries enough digits to round-trip the
    // coefficient.
    EXPECT_EQ(back.rows.at(0).value("C1").toDouble(), 1.23456789012345678E-07);
    EXPECT_EQ(back.rows.at(1).value("C2").toDouble(), 0.00001);
    EXPECT_EQ(back.fields.at(3).size, "3");
}

TEST(XmlExport, NothingToExportKeepsTheFields)
{
    const ExportSample sample;
    const QByteArray xml = RowsetXmlWriter::write(ExportTable::results(sample.columns, sample.only({0, 3})));
    // With no rows, the schema still declares all seven fields, so a reader sees the table's
    // shape.
    expectGolden(xml, "empty.xml");
    const ReadBack back = readBack(xml);
    EXPECT_TRUE(back.wellFormed);
    EXPECT_EQ(back.fields.size(), 7u);
    EXPECT_TRUE(back.rows.empty());
}

TEST(XmlExport, XmlNames)
{
    // A name may start with a letter or underscore, including non-ASCII letters such as the UTF-8
    // "ü". Digits, hyphens and dots may follow.
    for (const char* name : {"Q0", "Q0Btu", "_x", "C10", "ikw-ton", "a.b", "Temperatur\xC3\xBC"})
        EXPECT_TRUE(RowsetXmlWriter::isXmlName(QString::fromUtf8(name))) << name;
    // Rejected: the empty name, a leading digit or hyphen, and any slash, @, space or colon.
    for (const char* name : {"", "ikw/ton", "@fla", "1st", "a b", "a:b", "-x"})
        EXPECT_FALSE(RowsetXmlWriter::isXmlName(QString::fromUtf8(name))) << name;
}
