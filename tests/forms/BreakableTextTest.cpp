#include "forms/BreakableText.h"

#include <gtest/gtest.h>

namespace {

const QChar zeroWidthSpace(0x200B);

} // namespace

// A stretch of more than 40 characters without a space or "/" gets a zero-width space between
// every two characters; what is shown comes back as written, in whole or in part, and a
// zero-width space of the text itself stays.
TEST(BreakableText, ShowsLongStretchesBreakableAndGivesBackTheTextAsWritten)
{
    const QString own = QString(20, QLatin1Char('a')) + zeroWidthSpace + QString(20, QLatin1Char('b'));
    const struct {
        const char* what;
        QString written;
        qsizetype putIn;
    } cases[] = {
        {"short words", QStringLiteral("The file /tmp/a.csv could not be written."), 0},
        {"40 characters", QString(40, QLatin1Char('n')), 0},
        {"41 characters", QString(41, QLatin1Char('n')), 40},
        {"names of a path", "/tmp/" + QString(41, QLatin1Char('n')) + '/' + QString(41, QLatin1Char('m')), 80},
        {"a zero-width space of its own", "/tmp/" + own, 40},
        // Between whole characters only: never between an accent and its letter.
        {"accents", QString(41, QLatin1Char('e')).replace(QLatin1Char('e'), QStringLiteral("e\u0301")), 40},
    };
    for (const auto& c : cases) {
        const BreakableText text(c.written);
        EXPECT_EQ(text.shown().size() - c.written.size(), c.putIn) << c.what;
        EXPECT_EQ(QString(text.shown()).remove(zeroWidthSpace), QString(c.written).remove(zeroWidthSpace)) << c.what;
        EXPECT_EQ(text.writtenPart(0, text.shown().size()), c.written) << c.what;
        EXPECT_EQ(text.writtenPart(-5, text.shown().size() + 10), c.written) << c.what << ": bounded by the text";
    }

    const BreakableText path("/tmp/" + own);
    const qsizetype ownAt = path.shown().indexOf(QString(3, zeroWidthSpace));
    ASSERT_GT(ownAt, 0) << "the text's own zero-width space between two put in";
    EXPECT_EQ(path.writtenPart(ownAt + 1, 1), QString(zeroWidthSpace));
    EXPECT_EQ(path.writtenPart(ownAt, 1), QString());
    EXPECT_EQ(path.writtenPart(ownAt - 1, 5), QStringLiteral("a") + zeroWidthSpace + QStringLiteral("b"));
}
