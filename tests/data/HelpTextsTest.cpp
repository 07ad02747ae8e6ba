/*
 * Checks the committed help texts, loaded from their own SQL script beside the schema. Each input
 * control in inputs must have a help row in each of three languages. Each row must be RTF written
 * in plain ASCII that RtfReader turns into readable text, with every accent escape read back as
 * its letter and a bold first block for input rows.
 */
#include "tests/data/CatalogueFixture.h"

#include "shell/RtfReader.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <set>

namespace {

// The window's input controls that need help; the set also selects the rows checked for a bold
// title and fixes the final count of 17 × 3 = 51.
const std::set<std::string> inputs{"lstRefrigerants", "lstSeries",    "txtTED",          "txtTEM",          "txtPE",
                                   "txtTCD",          "txtTCM",       "txtPC",           "cmbSh",           "txtSH",
                                   "txtSC",           "cmbEco",       "cmbStepCapacity", "cmbOilCooling",   "cmbMotorVoltage",
                                   "cmbMotorSize",    "cmbMotorRPM"};

// Decodes one byte as Windows-1252, the code page in which each \'hh escape is expected to read
// back.
QString windows1252(char byte)
{
    QStringDecoder decoder("Windows-1252");
    return decoder.decode(QByteArray(1, byte));
}

} // namespace

TEST(HelpTexts, EveryInputHasItsHelpInEveryLanguage)
{
    const CatalogueDatabase help({"schema.sql", "help.sql"});
    std::map<std::string, std::set<std::string>> languages;
    // operator[] on a field without rows yields an empty set, so a missing input fails the
    // comparison rather than being skipped.
    for (const auto& row : help.rows("SELECT ffield, flanguage FROM thelp"))
        languages[row[0]].insert(row[1]);
    for (const std::string& input : inputs)
        EXPECT_EQ(languages[input], (std::set<std::string>{"de-DE", "en-EN", "it-IT"})) << input;
}

// What the help pane shows: readable text, a bold title, and each accent written as \'hh read
// back as its letter.
TEST(HelpTexts, EveryRowReadsAsCleanTextWithItsAccents)
{
    const CatalogueDatabase help({"schema.sql", "help.sql"});
    const QRegularExpression escape(R"(\\'([0-9a-fA-F]{2}))");
    int rows = 0;
    for (const auto& row : help.rows("SELECT ffield, flanguage, fhelp FROM thelp")) {
        const std::string where = row[0] + " " + row[1];
        const QString rtf = QString::fromStdString(row[2]);
        ASSERT_TRUE(rtf.startsWith("{\\rtf")) << where;
        // Any character at or above 128 fails, since accents must appear only as escapes.
        for (QChar c : rtf)
            ASSERT_LT(c.unicode(), 128) << where << ": accents are written as \\'hh";
        QTextDocument document;
        RtfReader::read(rtf, document, QFont("Tahoma", 8));
        const QString text = document.toPlainText();
        EXPECT_FALSE(text.trimmed().isEmpty()) << where;
        EXPECT_FALSE(text.contains('\\') || text.contains('{') || text.contains('}')) << where << ": " << text.toStdString();
        std::map<QString, int> accents;
        // Each escape's two hex digits are read in base 16 and counted under the letter they
        // decode to; the plain text must contain each letter at least that often.
        for (auto it = escape.globalMatch(rtf); it.hasNext();)
            ++accents[windows1252(char(it.next().captured(1).toInt(nullptr, 16)))];
        for (const auto& [letter, count] : accents)
            EXPECT_GE(text.count(letter), count) << where << ": " << letter.toStdString();
        if (inputs.count(row[0])) {
            const QTextBlock title = document.begin();
            EXPECT_EQ(title.begin().fragment().charFormat().fontWeight(), QFont::Bold) << where;
            ++rows;
        }
    }
    // Exactly one titled row per input and language: 17 inputs give 51 rows.
    EXPECT_EQ(rows, int(inputs.size()) * 3);
}
