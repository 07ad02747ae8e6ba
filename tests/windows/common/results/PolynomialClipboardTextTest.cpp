/*
 * Checks that PolynomialClipboardText turns a compressor's Pta and Q0 polynomials into two rows of
 * ten coefficients in the user's decimal separator, then joins headers and rows into tab-separated
 * text with each line ended by CR LF. It also checks that copyTextToClipboard puts plain text on
 * the system clipboard and records no message. The separator override is reset after formatting,
 * so later checks and tests see the default.
 */
#include "windows/common/results/PolynomialClipboardText.h"

#include "core/UserLocale.h"
#include "tests/support/CraftedCompressor.h"
#include "tests/support/MessageRecorder.h"
#include "windows/common/export/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

const QStringList Headers{"Type", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};

TEST(PolynomialClipboardText, HeaderWithTrailingTabsThenRowsWithout)
{
    overrideUserDecimalSeparator(QChar(','));
    auto c = craftedCompressor("R134A", "S", "010", "M");
    for (int i = 1; i <= 10; ++i) {
        c->polynomialPta().setC(i, i * 1.5);
        // The tenth Q0 coefficient is small enough to come out in exponent form: with a comma
        // separator, 0.0000123 gives "1,23E-05".
        c->PolynomialQ0().setC(i, i == 10 ? 0.0000123 : -i * 0.25);
    }
    const std::vector<QStringList> rows = PolynomialClipboardText::rows(*c);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at(0), "Pta");
    EXPECT_EQ(rows[1].at(0), "Q0");
    EXPECT_EQ(rows[0].at(1), "1,5");
    EXPECT_EQ(rows[1].at(10), "1,23E-05");

    const QString text = PolynomialClipboardText::text(Headers, rows);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 4); // three lines, each ended by CR LF
    EXPECT_TRUE(lines[3].isEmpty());
    // Only the header line ends in a tab; each data row has ten tabs between its eleven cells.
    EXPECT_EQ(lines[0], "Type\tC1\tC2\tC3\tC4\tC5\tC6\tC7\tC8\tC9\tC10\t");
    EXPECT_EQ(lines[1].count('\t'), 10);
    EXPECT_EQ(lines[2], "Q0\t-0,25\t-0,5\t-0,75\t-1\t-1,25\t-1,5\t-1,75\t-2\t-2,25\t1,23E-05");
    overrideUserDecimalSeparator(std::nullopt);

    // With no rows the header line keeps its trailing tab and CR LF; with neither headers nor rows
    // the text is empty.
    EXPECT_EQ(PolynomialClipboardText::text(Headers, {}), "Type\tC1\tC2\tC3\tC4\tC5\tC6\tC7\tC8\tC9\tC10\t\r\n");
    EXPECT_EQ(PolynomialClipboardText::text({}, {}), "");
}

TEST(Clipboard, PutsPlainTextAndChecksIt)
{
    MessageRecorder messages;
    EXPECT_TRUE(copyTextToClipboard("a\tb\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n");
    EXPECT_TRUE(messages.requests.isEmpty());
}

} // namespace
