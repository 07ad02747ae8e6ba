/*
 * Turns RTF into a QTextDocument in a single pass over the input. Reader dispatches on braces,
 * backslashes and plain characters, and keeps a State for the current group that '{' pushes and
 * '}' restores. Each character goes, by the current destination, into pending text, the font or
 * colour table, or a field instruction. Pending text goes through the cursor with the state's
 * character and block formats just before grouping, formatting or a paragraph break could change
 * them. The read functions pick this scanner or plain text by the "{\rtf" prefix; for bytes each
 * character first passes the Windows-1252 table.
 */
#include "shell/RtfReader.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones keep their code point.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only 0x80..0x9F are looked up: 0x93 reads cp1252High[0x13]. Every other byte keeps its own code
// point, as in Latin-1.
QChar fromCp1252(uchar byte)
{
    return byte >= 0x80 && byte <= 0x9F ? QChar(cp1252High[byte - 0x80]) : QChar(byte);
}

// Caps the saved-state stack; deeper groups are only counted, so nesting cannot grow memory
// without bound.
constexpr int maximumDepth = 1000;
// Clamping while digits accumulate keeps value * 10 far from qint64 overflow, however many digits
// follow.
constexpr qint64 parameterLimit = 1000000000;

// Where characters go. Skip drops everything, and because the destination is part of the saved
// State, a skipped group ends at its own closing brace.
enum class Destination { Text, FontTable, ColorTable, Skip, FieldInstruction, FieldResult };

// What '{' saves and '}' restores: the destination plus character and paragraph formatting, so any
// change inside a group is undone when it closes.
struct State
{
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int font = -1; // -1: the default font
    int halfPoints = 0; // 0: the base font's size
    int foreground = 0;
    int background = 0;
    int skipCount = 1; // \ucN
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool starred = false; // the group began with "\*"

    // The \plain reset; it leaves the destination, the paragraph properties and skipCount alone.
    void resetCharacter()
    {
        bold = italic = underline = strike = hidden = false;
        font = -1;
        halfPoints = 0;
        foreground = background = 0;
    }
    void resetParagraph()
    {
        alignment = Qt::AlignLeft;
        leftIndent = rightIndent = firstIndent = spaceBefore = spaceAfter = 0;
    }
};

double twipsToPoints(int twips)
{
    // 20 twips make a point: 360 twips is 18 points.
    return twips / 20.0;
}

class Reader
{
public:
    // The input is held by reference and must outlive the reader; bytes_ says each character
    // stands for a byte still to be mapped through Windows-1252.
    Reader(const QString& input, bool bytes, QTextDocument& document, const QFont& baseFont)
        : in_(input), bytes_(bytes), document_(document), cursor_(&document), baseFont_(baseFont)
    {
    }

    void run()
    {
        document_.clear();
        document_.setDefaultFont(baseFont_);
        // With undo off, the rebuild does not become an undoable step of the document.
        document_.setUndoRedoEnabled(false);
        // A fresh cursor, made on the document after it was cleared.
        cursor_ = QTextCursor(&document_);
        // One edit: the document lays itself out once at the end, not after every insertion.
        cursor_.beginEditBlock();
        while (pos_ < in_.size()) {
            const QChar c = in_[pos_++];
            if (c == u'{') {
                openGroup();
            } else if (c == u'}') {
                closeGroup();
            } else if (c == u'\\') {
                controlSequence();
            } else if (c == u'\r' || c == u'\n') {
                // Raw line breaks carry no meaning in RTF; only a backslash before one makes a
                // paragraph.
                continue;
            } else {
                character(bytes_ ? fromCp1252(static_cast<uchar>(c.unicode())) : c);
            }
        }
        // The trailing text is written, and the last paragraph's properties reach the final block
        // even when no text is pending.
        flush();
        applyBlockFormat();
        cursor_.endEditBlock();
    }

private:
    void openGroup()
    {
        // Flushing before the push writes the text before the brace with the outer group's
        // formatting.
        flush();
        if (stack_.size() >= maximumDepth) {
            // Groups past the depth share the current state; the count lets their closing braces
            // pop nothing.
            ++flatDepth_;
            return;
        }
        stack_.append(state_);
        // "\*" applies only to the first word of the group it opens.
        state_.starred = false;
    }

    void closeGroup()
    {
        // Flushing before the pop writes the inner group's text with the inner formatting.
        flush();
        if (flatDepth_ > 0) {
            --flatDepth_;
            return;
        }
        if (stack_.isEmpty())
            return; // a surplus "}"
        const Destination ending = state_.destination;
        if (ending == Destination::FontTable && fontNumber_ >= 0)
            endFontName();
        state_ = stack_.takeLast();
        // The link ends only when the whole field result is left, not a nested group inside it.
        // For {\field{\*\fldinst HYPERLINK "a.htm"}{\fldrslt text}}, closing the instruction group
        // sets link_ to a.htm, and closing the result group clears it.
        if (ending == Destination::FieldResult && state_.destination != Destination::FieldResult)
            link_.clear();
        if (ending == Destination::FieldInstruction && state_.destination != Destination::FieldInstruction)
            link_ = hyperlinkOf(instruction_);
    }

    static QString hyperlinkOf(const QString& instruction)
    {
        // Gets the target of a field instruction: "HYPERLINK \"a.htm\" \o tip" gives a.htm,
        // "HYPERLINK a.htm more" gives a.htm, and an unclosed quote gives everything after it. Any
        // other field gives an empty link and so no anchor.
        const QString text = instruction.trimmed();
        if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
            return QString();
        // 9 is the length of "HYPERLINK".
        QString rest = text.mid(9).trimmed();
        if (rest.startsWith(u'"')) {
            const qsizetype end = rest.indexOf(u'"', 1);
            return end < 0 ? rest.mid(1) : rest.mid(1, end - 1);
        }
        return rest.section(u' ', 0, 0);
    }

    void controlSequence()
    {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size())
            return; // a truncated control word
        const QChar c = in_[pos_];
        // Any non-letter after the backslash is a one-character control symbol.
        if (!isAsciiLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QString word;
        // Only the first 32 letters are kept; a longer word matches nothing and is treated as
        // unknown.
        while (pos_ < in_.size() && isAsciiLetter(in_[pos_]) && word.size() < 32)
            word.append(in_[pos_++]);
        while (pos_ < in_.size() && isAsciiLetter(in_[pos_]))
            ++pos_; // an overlong word is cut
        std::optional<qint64> parameter;
        bool negative = false;
        // A minus counts only when a digit follows; otherwise it stays in the input as text.
        if (pos_ < in_.size() && in_[pos_] == u'-' && pos_ + 1 < in_.size() && in_[pos_ + 1].isDigit()) {
            negative = true;
            ++pos_;
        }
        if (pos_ < in_.size() && isAsciiDigit(in_[pos_])) {
            qint64 value = 0;
            while (pos_ < in_.size() && isAsciiDigit(in_[pos_])) {
                // "\fs99999999999" stops at 1000000000, which bounded() then clamps further.
                value = qMin(parameterLimit, value * 10 + (in_[pos_].unicode() - u'0'));
                ++pos_;
            }
            parameter = negative ? -value : value;
        }
        // A single space after a control word is its delimiter and is not text: "\fs24 Hello"
        // gives word fs, parameter 24, then "Hello".
        if (pos_ < in_.size() && in_[pos_] == u' ')
            ++pos_;
        controlWord(word, parameter);
    }

    static bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    void controlSymbol(QChar c)
    {
        // Symbols not listed here are dropped.
        switch (c.unicode()) {
        case u'\'':
            hexCharacter();
            break;
        case u'*':
            state_.starred = true;
            break;
        case u'~':
            character(QChar(0x00A0));
            break;
        case u'-':
            character(QChar(0x00AD));
            break;
        case u'_':
            character(QChar(0x2011));
            break;
        case u'{':
        case u'}':
        case u'\\':
            character(c);
            break;
        case u'\r':
        case u'\n':
            // A backslash before a raw line break is a paragraph break, the same as \par.
            paragraph();
            break;
        default:
            break;
        }
    }

    static int hexValue(QChar c)
    {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    // "\'e9" gives fromCp1252(0xE9). The escape reads at most two digits, so "\'e9a" leaves "a" as
    // text.
    void hexCharacter()
    {
        int value = 0;
        for (int digits = 0; digits < 2; ++digits) {
            if (pos_ >= in_.size())
                return;
            const int digit = hexValue(in_[pos_]);
            if (digit < 0)
                return; // a bad digit ends the escape; the character is left out
            value = value * 16 + digit;
            ++pos_;
        }
        character(fromCp1252(static_cast<uchar>(value)));
    }

    // After \uN: the fallback of the given number of characters is left out.
    void skipFallback(int count)
    {
        while (count > 0 && pos_ < in_.size()) {
            const QChar c = in_[pos_];
            if (c == u'{' || c == u'}')
                return;
            if (c == u'\\') {
                if (pos_ + 1 < in_.size() && in_[pos_ + 1] == u'\'') {
                    pos_ += 2;
                    for (int i = 0; i < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0; ++i)
                        ++pos_;
                } else {
                    const qsizetype before = pos_;
                    ++pos_;
                    if (pos_ < in_.size() && isAsciiLetter(in_[pos_])) {
                        while (pos_ < in_.size() && isAsciiLetter(in_[pos_]))
                            ++pos_;
                        if (pos_ < in_.size() && in_[pos_] == u'-')
                            ++pos_;
                        while (pos_ < in_.size() && isAsciiDigit(in_[pos_]))
                            ++pos_;
                        if (pos_ < in_.size() && in_[pos_] == u' ')
                            ++pos_;
                    } else if (pos_ < in_.size()) {
                        ++pos_;
                    }
                    // Every branch moves forward at least one character, so the loop ends.
                    Q_ASSERT(pos_ > before);
                }
            } else if (c != u'\r' && c != u'\n') {
                ++pos_;
            } else {
                ++pos_;
                continue;
            }
            --count;
        }
    }

    void controlWord(const QString& word, std::optional<qint64> parameter)
    {
        // A word without a parameter counts as 1 and as on; only an explicit 0, as in \b0, turns a
        // toggle off.
        const qint64 value = parameter.value_or(1);
        const bool on = !parameter || *parameter != 0;
        // Clamps the parameter into each property's range before the int cast: \cf-5 gives 0.
        auto bounded = [value](qint64 low, qint64 high) { return static_cast<int>(qBound(low, value, high)); };

        // The word right after "\*" chooses the group's destination: fldinst collects the field
        // instruction, and any other word makes the group skipped.
        if (state_.starred && state_.destination != Destination::Skip) {
            state_.starred = false;
            if (word == QLatin1String("fldinst")) {
                state_.destination = Destination::FieldInstruction;
                instruction_.clear();
            } else {
                state_.destination = Destination::Skip;
            }
            return;
        }
        // In a skipped group only braces matter, and those are handled by openGroup and
        // closeGroup.
        if (state_.destination == Destination::Skip)
            return;

        // \cell becomes a tab and \row a paragraph break, so tables read as tab-separated lines.
        // \line gives a line separator, which breaks the line without starting a block.
        static const QHash<QString, char16_t> symbols{
            {QStringLiteral("bullet"), 0x2022},    {QStringLiteral("emdash"), 0x2014},    {QStringLiteral("endash"), 0x2013},
            {QStringLiteral("lquote"), 0x2018},    {QStringLiteral("rquote"), 0x2019},    {QStringLiteral("ldblquote"), 0x201C},
            {QStringLiteral("rdblquote"), 0x201D}, {QStringLiteral("tab"), u'\t'},        {QStringLiteral("cell"), u'\t'},
            {QStringLiteral("line"), 0x2028},
        };
        // Destinations whose whole content is thrown away.
        static const QStringList skipped{QStringLiteral("stylesheet"), QStringLiteral("info"),   QStringLiteral("pict"),
                                         QStringLiteral("header"),     QStringLiteral("footer"), QStringLiteral("footnote"),
                                         QStringLiteral("object"),     QStringLiteral("listtable"),
                                         QStringLiteral("listoverridetable")};

        if (const auto symbol = symbols.constFind(word); symbol != symbols.constEnd()) {
            character(QChar(*symbol));
        } else if (skipped.contains(word)) {
            flush();
            state_.destination = Destination::Skip;
        } else if (word == QLatin1String("bin")) {
            flush();
            // Skips the binary data, clamped so a negative or oversized count never moves pos_
            // below its place or past the end.
            pos_ += qBound<qint64>(0, parameter.value_or(0), in_.size() - pos_);
        } else if (word == QLatin1String("fonttbl")) {
            state_.destination = Destination::FontTable;
        } else if (word == QLatin1String("colortbl")) {
            state_.destination = Destination::ColorTable;
            // A new colour table replaces any earlier one.
            colors_.clear();
            pendingColor_ = {};
        } else if (state_.destination == Destination::FontTable) {
            // Inside the font table only \f counts: it closes the previous entry's name and starts
            // the next entry's number.
            if (word == QLatin1String("f")) {
                endFontName();
                fontNumber_ = bounded(0, 32767);
            }
        } else if (state_.destination == Destination::ColorTable) {
            // Colour components arrive as parameters; a ';' then closes the entry in character().
            if (word == QLatin1String("red"))
                pendingColor_.setRed(bounded(0, 255)), colorSet_ = true;
            else if (word == QLatin1String("green"))
                pendingColor_.setGreen(bounded(0, 255)), colorSet_ = true;
            else if (word == QLatin1String("blue"))
                pendingColor_.setBlue(bounded(0, 255)), colorSet_ = true;
        } else if (word == QLatin1String("fldrslt")) {
            // Flushing here keeps the text before the result out of the link.
            flush();
            state_.destination = Destination::FieldResult;
        } else if (word == QLatin1String("par") || word == QLatin1String("row")) {
            paragraph();
        } else {
            // Flushing before any formatting word gives the pending text the format it was typed
            // under; unknown words flush too and change nothing.
            flush();
            formatting(word, parameter, on, bounded);
        }
    }

    template <typename Bounded>
    void formatting(const QString& word, std::optional<qint64> parameter, bool on, Bounded bounded)
    {
        if (word == QLatin1String("plain")) {
            state_.resetCharacter();
        } else if (word == QLatin1String("pard")) {
            state_.resetParagraph();
        } else if (word == QLatin1String("b")) {
            state_.bold = on;
        } else if (word == QLatin1String("i")) {
            state_.italic = on;
        } else if (word == QLatin1String("ul")) {
            state_.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            state_.underline = false;
        } else if (word == QLatin1String("strike")) {
            state_.strike = on;
        } else if (word == QLatin1String("v")) {
            state_.hidden = on;
        } else if (word == QLatin1String("f")) {
            state_.font = bounded(0, 32767);
        } else if (word == QLatin1String("deff")) {
            defaultFont_ = bounded(0, 32767);
        } else if (word == QLatin1String("fs")) {
            // A bare \fs gives 24 half-points (12 pt); a parameter is clamped to 2..3276
            // half-points, that is 1..1638 pt.
            state_.halfPoints = parameter ? bounded(2, 3276) : 24;
        } else if (word == QLatin1String("cf")) {
            state_.foreground = bounded(0, 32767);
        } else if (word == QLatin1String("cb") || word == QLatin1String("highlight")) {
            state_.background = bounded(0, 32767);
        } else if (word == QLatin1String("uc")) {
            state_.skipCount = bounded(0, 10);
        } else if (word == QLatin1String("u")) {
            qint64 code = parameter.value_or(0);
            if (code < 0)
                code += 65536;
            character(QChar(static_cast<char16_t>(qBound(qint64(0), code, qint64(0xFFFF)))));
            flush();
            // The fallback is skipped with the skip count in force for the current group.
            skipFallback(state_.skipCount);
        } else if (word == QLatin1String("ql")) {
            state_.alignment = Qt::AlignLeft;
        } else if (word == QLatin1String("qc")) {
            state_.alignment = Qt::AlignHCenter;
        } else if (word == QLatin1String("qr")) {
            state_.alignment = Qt::AlignRight;
        } else if (word == QLatin1String("qj")) {
            state_.alignment = Qt::AlignJustify;
        } else if (word == QLatin1String("li")) {
            // Indents are clamped to ±31680 twips.
            state_.leftIndent = bounded(-31680, 31680);
        } else if (word == QLatin1String("ri")) {
            state_.rightIndent = bounded(-31680, 31680);
        } else if (word == QLatin1String("fi")) {
            state_.firstIndent = bounded(-31680, 31680);
        } else if (word == QLatin1String("sb")) {
            state_.spaceBefore = bounded(0, 31680);
        } else if (word == QLatin1String("sa")) {
            state_.spaceAfter = bounded(0, 31680);
        }
    }

    void character(QChar c)
    {
        switch (state_.destination) {
        case Destination::Text:
        case Destination::FieldResult:
            // Hidden text is dropped only here; in the tables and the field instruction it still
            // counts.
            if (!state_.hidden)
                pending_.append(c);
            break;
        case Destination::FontTable:
            // In the font table ';' ends the name, and characters outside an \f entry are ignored.
            if (c == u';')
                endFontName();
            else if (fontNumber_ >= 0)
                fontName_.append(c);
            break;
        case Destination::ColorTable:
            if (c == u';') {
                // An entry with no component set is stored as no colour, so the common empty first
                // entry, ";", stays empty.
                colors_.append(colorSet_ ? std::optional<QColor>(pendingColor_) : std::nullopt);
                // Each entry starts from black, so \red255; alone is pure red.
                pendingColor_ = QColor(0, 0, 0);
                colorSet_ = false;
            }
            break;
        case Destination::FieldInstruction:
            instruction_.append(c);
            break;
        case Destination::Skip:
            break;
        }
    }

    void endFontName()
    {
        // A font number that appears twice keeps the later name.
        if (fontNumber_ >= 0)
            fonts_.insert(fontNumber_, fontName_.trimmed());
        fontNumber_ = -1;
        fontName_.clear();
    }

    QTextCharFormat characterFormat() const
    {
        QTextCharFormat format;
        // The group's font, else the \deff font; a number with no table entry or an empty name
        // falls back to the base font's family.
        const int fontIndex = state_.font >= 0 ? state_.font : defaultFont_;
        const QString family = fonts_.value(fontIndex);
        format.setFontFamilies({family.isEmpty() ? baseFont_.family() : family});
        // Half-points halve to points: \fs24 gives 12 pt; with no \fs the base font's size is
        // used.
        format.setFontPointSize(state_.halfPoints > 0 ? state_.halfPoints / 2.0 : baseFont_.pointSizeF());
        format.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state_.italic);
        format.setFontUnderline(state_.underline);
        format.setFontStrikeOut(state_.strike);
        if (const auto color = colorAt(state_.foreground))
            format.setForeground(*color);
        if (const auto color = colorAt(state_.background))
            format.setBackground(*color);
        // Text becomes a link only inside a field result whose instruction gave a target.
        if (state_.destination == Destination::FieldResult && !link_.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(link_);
        }
        return format;
    }

    std::optional<QColor> colorAt(int index) const
    {
        // Index 0 and any index beyond the table give no colour, so the text keeps the document's
        // default.
        return index > 0 && index < colors_.size() ? colors_[index] : std::nullopt;
    }

    void applyBlockFormat()
    {
        QTextBlockFormat block;
        block.setAlignment(state_.alignment);
        block.setLeftMargin(twipsToPoints(state_.leftIndent));
        block.setRightMargin(twipsToPoints(state_.rightIndent));
        block.setTextIndent(twipsToPoints(state_.firstIndent));
        // A hanging first line (a bullet, then \tab) tabs to the paragraph's indent, as in
        // every RTF reader, rather than to the next default tab stop. Tab positions count
        // from the start of the line, which the first line has that far out.
        if (state_.firstIndent < 0 && state_.leftIndent > 0)
            block.setTabPositions({QTextOption::Tab(twipsToPoints(-state_.firstIndent), QTextOption::LeftTab)});
        block.setTopMargin(twipsToPoints(state_.spaceBefore));
        block.setBottomMargin(twipsToPoints(state_.spaceAfter));
        // The whole block format is replaced, so the properties last in force before the block
        // ends are the ones it keeps.
        cursor_.setBlockFormat(block);
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        // The block takes the paragraph properties in force when its text arrives.
        applyBlockFormat();
        cursor_.insertText(pending_, characterFormat());
        pending_.clear();
    }

    void paragraph()
    {
        // A \par inside a table, field instruction or skipped group does nothing.
        if (state_.destination != Destination::Text && state_.destination != Destination::FieldResult)
            return;
        flush();
        applyBlockFormat();
        // The ending block gets its properties first; the new block gets its own at the next flush
        // or paragraph break.
        cursor_.insertBlock(QTextBlockFormat(), characterFormat());
    }

    // Held by reference: the input string must stay alive while the reader runs.
    const QString& in_;
    bool bytes_;
    qsizetype pos_ = 0;
    QTextDocument& document_;
    QTextCursor cursor_;
    QFont baseFont_;
    State state_;
    // States saved by '{', restored by '}', at most maximumDepth deep.
    QList<State> stack_;
    int flatDepth_ = 0;
    // Text read but not yet inserted, all under one format.
    QString pending_;
    // Font number to family name, filled from the font table.
    QHash<int, QString> fonts_;
    int defaultFont_ = 0;
    // The number of the font-table entry being read, -1 between entries.
    int fontNumber_ = -1;
    QString fontName_;
    // Indexed by \cf and \cb; index 0 always means no colour.
    QList<std::optional<QColor>> colors_;
    QColor pendingColor_{0, 0, 0};
    // Whether the colour-table entry being read has any component set.
    bool colorSet_ = false;
    QString instruction_;
    // Target for the current field result, empty when no link applies.
    QString link_;
};

bool isRtf(const QString& text)
{
    // The prefix check is case-sensitive, and anything before the brace makes the text plain.
    return text.startsWith(QLatin1String("{\\rtf"));
}

} // namespace

namespace RtfReader {

void read(const QString& rtf, QTextDocument& document, const QFont& baseFont)
{
    if (!isRtf(rtf)) {
        document.clear();
        document.setDefaultFont(baseFont);
        document.setPlainText(rtf);
        return;
    }
    // A QString is already Unicode, so its characters are taken as they are, with no Windows-1252
    // mapping.
    Reader(rtf, false, document, baseFont).run();
}

void read(const QByteArray& bytes, QTextDocument& document, const QFont& baseFont)
{
    // Latin-1 turns each byte into a character of the same value, so the byte can be recovered
    // later through unicode().
    const QString text = QString::fromLatin1(bytes);
    if (!isRtf(text)) {
        document.clear();
        document.setDefaultFont(baseFont);
        QString plain;
        plain.reserve(text.size());
        // Plain bytes get the same Windows-1252 mapping as RTF text.
        for (QChar c : text)
            plain.append(fromCp1252(static_cast<uchar>(c.unicode())));
        document.setPlainText(plain);
        return;
    }
    Reader(text, true, document, baseFont).run();
}

void setRtfText(QTextEdit& box, const QString& rtf)
{
    read(rtf, *box.document(), box.font());
}

void loadFile(QTextEdit& box, const QString& path)
{
    QFile file(path);
    // An empty path or a file that cannot be opened leaves the box empty rather than holding its
    // old text.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        box.clear();
        return;
    }
    read(file.readAll(), *box.document(), box.font());
}

} // namespace RtfReader
