/*
 * Checks the helpers the controls share: halving and pixel rounding of twips, the twip geometry a
 * control keeps, colour resolution from BGR and palette values, and the DesignStore's
 * case-insensitive entries and type conversions.
 */
#include "ClassicPalette.h"
#include "controls/Container.h"
#include "controls/ControlColor.h"
#include "controls/DesignStore.h"
#include "controls/TwipsGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, HalfOfRoundsToEvenThenDropsTheRemainder)
{
    // Each value is first rounded half to even and then halved with the remainder dropped toward
    // zero. For example, 4073.5 becomes 4074 and gives 2037, -2.5 becomes -2 and gives -1, and -7
    // gives -3.
    const struct { double value; qint32 half; } cases[] = {
        {4072.5, 2036}, {4073.5, 2037}, {2.5, 1}, {-2.5, -1}, {-7, -3}, {7, 3}, {0, 0}, {3935, 1967},
    };
    for (const auto& c : cases)
        EXPECT_EQ(halfOf(c.value), c.half) << c.value;
}

TEST(Twips, EachEdgeIsRoundedSoAdjacentPartsStayAdjacent)
{
    // 22.5 px rounds to 22 and 37.5 px to 38: the widths differ but the parts touch.
    const QRect first = pixelRect({0, 0, 337.5, 15});
    const QRect second = pixelRect({337.5, 0, 225, 15});
    EXPECT_EQ(first.width(), 22);
    EXPECT_EQ(second.left(), 22);
    EXPECT_EQ(second.width(), 16);
    // Left 1260 / 15 = 84 and top 15 / 15 = 1. The right edge (1260 + 4155) / 15 = 361 and the
    // bottom (15 + 285) / 15 = 20 give width 277 and height 19.
    EXPECT_EQ(pixelRect({1260, 15, 4155, 285}), QRect(84, 1, 277, 19));
}

TEST(Twips, ControlGivesBackTheTwipsSetAndRefusesNegativeSizes)
{
    QWidget window;
    Container frame(QStringLiteral("Frame1"));
    frame.Move(1260, 15, 3935, 260);
    EXPECT_EQ(frame.Width(), 3935);
    EXPECT_EQ(frame.ScaleWidth(), 3935);
    // 3935 twips is 262.33 pixels, so the widget is 262 pixels wide while Width still reports the
    // exact 3935.
    EXPECT_EQ(frame.width(), 262);
    // A negative width is rejected and leaves both the size and the position as they were.
    frame.setWidth(-15);
    EXPECT_EQ(frame.Width(), 3935);
    EXPECT_EQ(frame.Left(), 1260);

    // Qt resizing the control makes the twips follow the pixels (Qt tells a hidden widget at its showing).
    frame.setContainer(&window);
    window.show();
    frame.resize(100, 20);
    EXPECT_EQ(frame.Width(), 1500);
    EXPECT_EQ(frame.Height(), 300);
}

TEST(ControlColor, PlainAndSystemColours)
{
    useClassicPalette();
    const QPalette palette = QApplication::palette();
    // Plain values are BGR with the low byte as red.
    EXPECT_EQ(resolveColor(0x0000FF, palette), QColor(255, 0, 0));
    EXPECT_EQ(resolveColor(0xFDCEBB, palette), QColor(0xBB, 0xCE, 0xFD));
    // Values with the high bit set are looked up in the installed palette; 0x800000FE gives the
    // palette's Window colour, and 0x80000100 does not count as a system colour at all.
    EXPECT_EQ(resolveColor(0x8000000F, palette), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(resolveColor(0x8000000D, palette), QColor(0x0A, 0x24, 0x6A));
    EXPECT_EQ(resolveColor(0x8000000C, palette), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(resolveColor(0x80000011, palette), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(resolveColor(0x800000FE, palette), palette.color(QPalette::Window));
    EXPECT_FALSE(isSystemColor(0x80000100));
}

TEST(DesignStore, LooksUpIgnoringCaseAndConvertsNumbers)
{
    DesignStore store;
    store.write(QStringLiteral("BackColor"), static_cast<qint32>(0x8000000F));
    store.write(QStringLiteral("CaptionWidth"), 800);
    store.write(QStringLiteral("Enabled"), 0);
    store.write(QStringLiteral("CaptionText"), QStringLiteral("T"));
    // A name that differs only in case replaces the earlier value, but names() keeps the first
    // spelling and position.
    store.write(QStringLiteral("backcolor"), static_cast<qint32>(0xFF));

    EXPECT_EQ(store.names(), (QStringList{"BackColor", "CaptionWidth", "Enabled", "CaptionText"}));
    EXPECT_EQ(store.readColor(QStringLiteral("BACKCOLOR"), 0), 0xFFu);
    EXPECT_EQ(store.readDouble(QStringLiteral("captionwidth"), 1), 800.0);
    EXPECT_FALSE(store.readBool(QStringLiteral("Enabled"), true));
    // Missing entries and values of an unusable type keep the current value.
    EXPECT_EQ(store.readInt32(QStringLiteral("Missing"), 7), 7);
    EXPECT_EQ(store.readInt32(QStringLiteral("CaptionText"), 7), 7);
    EXPECT_EQ(store.readFont(QStringLiteral("CaptionText"), QFont(QStringLiteral("X"))).family(), QStringLiteral("X"));
    EXPECT_EQ(store.readColor(QStringLiteral("Missing"), 0x8000000F), 0x8000000Fu);

    DesignStore signedColour;
    // -2147483633 is the signed 32-bit reading of 0x8000000F, so reading this negative number as a
    // colour gives back the unsigned value.
    signedColour.write(QStringLiteral("C"), -2147483633.0);
    EXPECT_EQ(signedColour.readColor(QStringLiteral("C"), 0), 0x8000000Fu);
}

} // namespace
