/*
 * Tests RtfReader::read, which fills a QTextDocument from RTF, as text or raw bytes, with a base
 * font. The cases cover the plain text read from literal RTF and character formats from font and
 * colour tables. They also cover paragraph formats and links, a hanging indent with a tab,
 * malformed or huge input that must still give what could be read, and raw bytes read as
 * Windows-1252.
 */
#include "shell/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// The base font passed to every read; text with no \fs keeps its 9-point size.
const QFont base(QStringLiteral("DejaVu Sans"), 9);

// The caller owns the returned document; the tests wrap it in unique_ptr.
QTextDocument* readRtf(const QString& rtf)
{
    auto* document = new QTextDocument;
    RtfReader::read(rtf, *document, base);
    return document;
}

// The character format at the first occurrence of a text.
QTextCharFormat formatAt(const QTextDocument& document, const QString& text)
{
    // Searches fragment by fragment, so the text must lie inside one run of a single format.
    // Failing that, the test is failed and a default format returned.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    ADD_FAILURE() << "no fragment with " << text.toStdString();
    return {};
}

QTextBlockFormat blockOf(const QTextDocument& document, const QString& text)
{
    return document.find(text).block().blockFormat();
}

TEST(RtfReaderTest, TextOfLiteralRtf)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 Hello}", "Hello"},
        {"{\\rtf1 one\\par two}", "one\ntwo"},
        {"{\\rtf1 caf\\'e9 \\'80 a\\'96b}", "caf\u00e9 \u20ac a\u2013b"},
        {"{\\rtf1\\uc1 \\u8364?x}", "\u20acx"},
        {"{\\rtf1\\uc0 \\u8364 x}", "\u20acx"},
        {"{\\rtf1\\uc2 \\u-3913ab c}", "\uf0b7 c"},
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\nc"}, // a line break reads as a new line
        {"{\\rtf1 \\bullet \\emdash \\endash \\lquote \\rquote \\ldblquote \\rdblquote}",
         "\u2022\u2014\u2013\u2018\u2019\u201c\u201d"},
        {"{\\rtf1 a\\~b\\{c\\}d\\\\e}", "a b{c}d\\e"}, // the plain text shows a non-breaking blank as a blank
        {"{\\rtf1{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
         "{\\info{\\title T}}{\\*\\generator X;}{\\pict 0123}shown}",
         "shown"},
        {"{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"{\\rtf1 \\trowd a\\cell b\\cell\\row c}", "a\tb\t\nc"},
        {"{\\rtf1 shown{\\v hidden}}", "shown"},
        {"plain {text} \\b", "plain {text} \\b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QTextDocument> document(readRtf(QString::fromUtf8(c.rtf)));
        EXPECT_EQ(document->toPlainText(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

TEST(RtfReaderTest, CharacterFormats)
{
    // \deff0 makes font 0 (Tahoma) the default. Colour table entry 0 is the empty one, so \cf1 is
    // red and \cb2 blue. \fs counts half points, so \fs20 is 10 points.
    std::unique_ptr<QTextDocument> document(readRtf(QStringLiteral(
        "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "normal \\b bold\\b0  unbold {\\i\\cf1 red italic} back \\f1\\fs20 ten {\\ul under\\ulnone not} "
        "\\cb2 blue back\\plain  plain}")));
    EXPECT_EQ(formatAt(*document, "normal").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(*document, "normal").fontFamilies().toStringList(), QStringList({"Tahoma"}));
    EXPECT_EQ(formatAt(*document, "normal").fontPointSize(), base.pointSizeF());
    EXPECT_EQ(formatAt(*document, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(*document, "unbold").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatAt(*document, "red italic").fontItalic());
    EXPECT_EQ(formatAt(*document, "red italic").foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatAt(*document, "back").fontItalic()); // the group restored
    EXPECT_FALSE(formatAt(*document, "back").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatAt(*document, "ten").fontFamilies().toStringList(), QStringList({"Times New Roman"}));
    EXPECT_EQ(formatAt(*document, "ten").fontPointSize(), 10.0);
    EXPECT_TRUE(formatAt(*document, "under").fontUnderline());
    EXPECT_FALSE(formatAt(*document, "not").fontUnderline());
    EXPECT_EQ(formatAt(*document, "blue back").background().color(), QColor(0, 0, 255));
    // \plain resets to the default font and drops the background set by \cb2.
    EXPECT_EQ(formatAt(*document, "plain").fontFamilies().toStringList(), QStringList({"Tahoma"}));
    EXPECT_FALSE(formatAt(*document, "plain").hasProperty(QTextFormat::BackgroundBrush));
}

TEST(RtfReaderTest, ParagraphFormatsAndLinks)
{
    // Indents and spacing are given in twips, 20 to a point. \li720 is 36, \ri360 is 18, \fi-240
    // is -12, \sb120 is 6 and \sa60 is 3. \pard returns alignment to left.
    std::unique_ptr<QTextDocument> document(readRtf(QStringLiteral(
        "{\\rtf1 \\qc centred\\par\\pard\\qr right\\par\\pard\\li720\\ri360\\fi-240\\sb120\\sa60 indented\\par"
        "\\pard left {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt site}} after}")));
    EXPECT_EQ(blockOf(*document, "centred").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockOf(*document, "right").alignment(), Qt::AlignRight);
    const QTextBlockFormat indented = blockOf(*document, "indented");
    EXPECT_EQ(indented.leftMargin(), 36.0);
    EXPECT_EQ(indented.rightMargin(), 18.0);
    EXPECT_EQ(indented.textIndent(), -12.0);
    EXPECT_EQ(indented.topMargin(), 6.0);
    EXPECT_EQ(indented.bottomMargin(), 3.0);
    EXPECT_EQ(blockOf(*document, "left").alignment(), Qt::AlignLeft);
    // Section 3 is the fourth line: the field instruction is hidden, and its result "site" is kept
    // as an anchor to the HYPERLINK target.
    EXPECT_EQ(document->toPlainText().section('\n', 3), "left site after");
    EXPECT_TRUE(formatAt(*document, "site").isAnchor());
    EXPECT_EQ(formatAt(*document, "site").anchorHref(), "https://example.org/");
    EXPECT_FALSE(formatAt(*document, "after").isAnchor());
}

// A bullet hung out by \fi and followed by \tab: its text starts at the paragraph's indent,
// where the following lines start too.
TEST(RtfReaderTest, HangingIndentTabsToTheIndent)
{
    std::unique_ptr<QTextDocument> document(readRtf(QStringLiteral(
        "{\\rtf1 \\pard\\li360\\fi-240\\bullet\\tab First point\\par\\pard\\li360 Plain indented\\par}")));
    document->setTextWidth(600);
    auto xOf = [&](const char* text) {
        const QTextCursor found = document->find(QString::fromLatin1(text));
        const QTextBlock block = found.block();
        const int position = found.selectionStart() - block.position();
        // Asking for the bounding rect makes the layout run, so block.layout() has lines to
        // measure.
        const double left = document->documentLayout()->blockBoundingRect(block).left(); // lays the block out
        return left + block.layout()->lineForTextPosition(position).cursorToX(position);
    };
    EXPECT_NEAR(xOf("First"), xOf("Plain"), 0.5);
    EXPECT_LT(xOf("First"), 30); // 360 twips are 18 points; the default tab stop lies far beyond
}

TEST(RtfReaderTest, BadInputGivesWhatCouldBeRead)
{
    const struct {
        QString rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 a}}} b", "a b"},
        {"{\\rtf1 {{{ a", " a"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'4", "a"},
        {"{\\rtf1 a\\'zzb", "azzb"},
        {"{\\rtf1 \\fs99999999999999999 big}", "big"},
        {"{\\rtf1 a\\bin99999 b}", "a"},
        {"{\\rtf1 \\u99999999 x}", "\uffff"},
        {"{\\rtf1 " + QString(5000, '{') + "deep" + QString(5000, '}') + "}", "deep"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QTextDocument> document(readRtf(c.rtf));
        EXPECT_EQ(document->toPlainText(), QString::fromUtf8(c.text)) << c.rtf.left(60).toStdString();
    }
    QByteArray garbage;
    // 200000 arbitrary bytes after the header; passing means read returns without crashing or
    // hanging.
    for (int i = 0; i < 200000; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256));
    QTextDocument document;
    RtfReader::read(QByteArray("{\\rtf1 ") + garbage, document, base);
    SUCCEED();
}

TEST(RtfReaderTest, FileBytesAreWindows1252)
{
    QTextDocument document;
    // Bytes outside escapes go through Windows-1252 too: 0xE9 and 0x80 give é and €.
    RtfReader::read(QByteArray("{\\rtf1 caf\xe9 \x80}"), document, base);
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("caf\u00e9 \u20ac"));
}

} // namespace
