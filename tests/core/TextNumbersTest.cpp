/*
 * Checks that withUserDecimalSeparator rewrites the decimal points of numbers inside library
 * messages to the separator of the active locale, and leaves alone the points that belong to
 * names, paths, model codes or version strings. Under a locale whose separator is already a point,
 * the text comes back unchanged. The last test sends a thrown exception through runTellingFaults,
 * so the recorded message shows the converted text. Each test switches the real process locale
 * through RealLocale and stops if that locale cannot be made active.
 */
#include "core/TextNumbers.h"

#include "core/FaultMessage.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RealLocale.h"

#include <stdexcept>

#include <gtest/gtest.h>

TEST(TextNumbers, ALibrarySentenceReadsItsNumbersWithTheUsersSeparator)
{
    // Each case pairs a library sentence with the text expected under the German locale; the
    // source text is streamed on failure so the failing case is named.
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"temperature 100.15 K is below the triple point of R134A (169.85 K)",
         "temperature 100,15 K is below the triple point of R134A (169,85 K)"},
        {"pressure -1.5e-05 kPa is not positive; 2.5E+03 J/mol at p = 1.25.", "pressure -1,5e-05 kPa is not positive; 2,5E+03 J/mol at p = 1,25."},
        {"deviation over 0.2 K), 12 steps, 7.", "deviation over 0,2 K), 12 steps, 7."},
        // A point of a name, a file or a version is no decimal point.
        {"cannot open fluid file /opt/q/v1.2/R32.json of 1.2.3", "cannot open fluid file /opt/q/v1.2/R32.json of 1.2.3"},
        {"model 7W3.100X and R1.5", "model 7W3.100X and R1.5"},
        {"", ""},
    };
    const RealLocale german("de_DE.UTF-8");
    // Without the German locale no comma could appear, so the test stops here instead of reporting
    // every case.
    ASSERT_TRUE(german.active());
    for (const auto& c : cases)
        EXPECT_EQ(withUserDecimalSeparator(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST(TextNumbers, APointDesktopKeepsTheTextAsItIs)
{
    const RealLocale english("en_US.UTF-8");
    ASSERT_TRUE(english.active());
    const QString text = QStringLiteral("temperature 100.15 K is outside the range of the mixture (200 to 500 K)");
    EXPECT_EQ(withUserDecimalSeparator(text), text);
}

TEST(TextNumbers, AFaultToldAsAMessageReadsItsNumbersWithTheUsersSeparator)
{
    const RealLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active());
    const MessageRecorder messages;
    // The callback throws; exactly one message must result, with 100.15 shown as 100,15 and the
    // status 202, which has no point, left as it is.
    runTellingFaults([] { throw std::runtime_error("TPFLSHdll failed (status 202): temperature 100.15 K is too low"); });
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, QStringLiteral("TPFLSHdll failed (status 202): temperature 100,15 K is too low"));
}
