/*
 * Drives one ctlBtn placed in a shown, active window with mouse clicks and key presses, and counts
 * its Click signal through the fixture's clicks field. Each test then checks the count, the image
 * returned by appearance(), or the design values. SetUp installs the classic palette first, so the
 * face, border and frame colours the tests compare against are fixed. The input table runs every
 * case on the same button in turn. For that reason each case must reset the counter and undo any
 * state it changes.
 */
#include "ClassicPalette.h"
#include "InkPixels.h"
#include "controls/ctlBtn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ctlBtnTest : public ::testing::Test
{
public:
    // Waiting for the window to become active lets focus and key events reach the button. The
    // Click connection is made last, so nothing that happens during setup is counted.
    void SetUp() override
    {
        useClassicPalette();
        window.resize(300, 200);
        button = new ctlBtn(QStringLiteral("lnkCalculate"), &window);
        button->Move(300, 300, 1800, 450);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QObject::connect(button, &ctlBtn::Click, [this] { ++clicks; });
    }

    void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat = false)
    {
        // Space carries " " as its text and every other key, in practice Return, carries "\r", as
        // a real keyboard would. Keys other than these two go through QTest::keyClick instead.
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(button, &event);
    }

    // The colour of the caption's pixels (the first pixel that is neither face nor border).
    // The caption's colour: its ink where a glyph covers a pixel (nearly) whole, farthest from the face.
    QColor captionColour() const
    {
        const QImage image = button->appearance();
        const QColor face(0xD4, 0xD0, 0xC8);
        QColor ink;
        // Skipping three pixels on each side keeps the border and the inner frame out of the
        // search. Only the face and the caption's glyphs are compared.
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                // The farthest pixel from the face wins. An anti-aliased glyph edge, which blends
                // towards the face, therefore never stands in for the ink.
                if (!ink.isValid() || colourDistance(image.pixelColor(x, y), face) > colourDistance(ink, face))
                    ink = image.pixelColor(x, y);
            }
        }
        // An invalid colour means no pixel differed from the face, so the caption drew nothing
        // visible.
        return ink == face ? QColor() : ink;
    }

    QWidget window;
    ctlBtn* button = nullptr;
    int clicks = 0;
};

// Walks a table of input sequences and the number of Click signals each one must give. The cases
// run in order on one button.
TEST_F(ctlBtnTest, InputSequencesAndClicks)
{
    struct Case
    {
        const char* name;
        std::function<void(ctlBtnTest&)> input;
        int clicks;
    };
    const QPoint inside(20, 10);
    const Case cases[] = {
        {"left", [&](ctlBtnTest& t) { QTest::mouseClick(t.button, Qt::LeftButton, {}, inside); }, 1},
        {"right", [&](ctlBtnTest& t) { QTest::mouseClick(t.button, Qt::RightButton, {}, inside); }, 1},
        {"middle", [&](ctlBtnTest& t) { QTest::mouseClick(t.button, Qt::MiddleButton, {}, inside); }, 1},
        {"release outside",
         [&](ctlBtnTest& t) {
             QTest::mousePress(t.button, Qt::LeftButton, {}, inside);
             // Three pixels past the right edge counts as outside, so no click is reported.
             QTest::mouseRelease(t.button, Qt::LeftButton, {}, QPoint(t.button->width() + 3, 10));
         },
         0},
        {"release on the right and bottom edge",
         [&](ctlBtnTest& t) {
             QTest::mousePress(t.button, Qt::LeftButton, {}, inside);
             // A release exactly at (width, height), one pixel past the last row and column, still
             // counts as a click.
             QTest::mouseRelease(t.button, Qt::LeftButton, {}, QPoint(t.button->width(), t.button->height()));
         },
         1},
        {"enter press", [](ctlBtnTest& t) { t.sendKey(QEvent::KeyPress, Qt::Key_Return); }, 1},
        {"enter held",
         [](ctlBtnTest& t) {
             t.sendKey(QEvent::KeyPress, Qt::Key_Return);
             // Auto-repeat presses while Return is held add no clicks, so the whole sequence gives
             // one.
             t.sendKey(QEvent::KeyPress, Qt::Key_Return, true);
             t.sendKey(QEvent::KeyPress, Qt::Key_Return, true);
             t.sendKey(QEvent::KeyRelease, Qt::Key_Return);
         },
         1},
        {"space held then released",
         [](ctlBtnTest& t) {
             t.sendKey(QEvent::KeyPress, Qt::Key_Space);
             // This release is marked auto-repeat, so it does not fire. Only the final real
             // release gives the click.
             t.sendKey(QEvent::KeyRelease, Qt::Key_Space, true);
             t.sendKey(QEvent::KeyPress, Qt::Key_Space, true);
             EXPECT_EQ(t.clicks, 0);
             t.sendKey(QEvent::KeyRelease, Qt::Key_Space);
         },
         1},
        {"other keys", [](ctlBtnTest& t) { QTest::keyClick(t.button, Qt::Key_A); }, 0},
        {"disabled",
         [&](ctlBtnTest& t) {
             t.button->setEnabledFlag(false);
             QTest::mouseClick(t.button, Qt::LeftButton, {}, inside);
             // Re-enabling matters because any case placed after this one runs on the same button.
             t.button->setEnabledFlag(true);
         },
         0},
    };
    for (const Case& c : cases) {
        // The counter is reset for each case, so every expected count is that case's alone.
        clicks = 0;
        c.input(*this);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(ctlBtnTest, PressedLookMovesTheCaptionWhileSpaceIsHeld)
{
    button->setForeColor(0x0000FF);
    // The blue foreground makes the caption differ from the face, so a shifted caption changes the
    // image.
    const QImage normal = button->appearance();
    sendKey(QEvent::KeyPress, Qt::Key_Space);
    const QImage pressed = button->appearance();
    EXPECT_NE(pressed, normal);
    sendKey(QEvent::KeyRelease, Qt::Key_Space);
    // Releasing Space must restore the unpressed image exactly, pixel for pixel.
    EXPECT_EQ(button->appearance(), normal);
}

TEST_F(ctlBtnTest, BorderAndCaptionPixels)
{
    const QColor silver(0xC0, 0xC0, 0xC0);
    button->setForeColor(0x0000FF);
    EXPECT_EQ(button->appearance().pixelColor(0, 0), silver);
    EXPECT_EQ(button->appearance().pixelColor(button->width() - 1, button->height() - 1), silver);
    // Given 0x0000FF, the caption is expected as QColor(255, 0, 0). Colour values are therefore
    // read with red in the low byte.
    EXPECT_LE(colourDistance(captionColour(), QColor(255, 0, 0)), 8);

    button->setEnabledFlag(false);
    EXPECT_EQ(button->appearance().pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_LE(colourDistance(captionColour(), QColor(0x80, 0x80, 0x80)), 8);
    button->setEnabledFlag(true);

    button->setFocus(Qt::TabFocusReason);
    // With focus, the outer border pixel turns black.
    EXPECT_EQ(button->appearance().pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(button->appearance().pixelColor(1, 10), silver); // the inner frame at 10 twips

    // Kept: a change while focused draws the border in its own colour, the inner frame stays.
    button->setBorderColor(0x00FF00);
    EXPECT_EQ(button->appearance().pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(button->appearance().pixelColor(1, 10), silver);

    button->clearFocus();
    // Without focus, the inner-frame pixel goes back to the face colour.
    EXPECT_EQ(button->appearance().pixelColor(1, 10), QColor(0xD4, 0xD0, 0xC8));
}

TEST_F(ctlBtnTest, NewInstanceAndStore)
{
    ctlBtn fresh(QStringLiteral("btnAbort"));
    // A new button's caption is the name given to its constructor.
    EXPECT_EQ(fresh.Caption(), QStringLiteral("btnAbort"));
    EXPECT_TRUE(fresh.Enabled());
    fresh.setBorderColorMouseMove(0x123456);
    fresh.setCaption(QStringLiteral("Abort"));
    DesignStore store;
    fresh.writeDesign(store);
    // The order of the stored names is part of the check, not only which names are present.
    EXPECT_EQ(store.names(), (QStringList{"Caption", "BackColor", "BorderColor", "BorderColorMouseMove", "Font",
                                          "ForeColor", "Enabled"}));
    ctlBtn loaded(QStringLiteral("other"));
    loaded.readDesign(store);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Abort"));
    EXPECT_EQ(loaded.BorderColorMouseMove(), 0x123456u);
    ctlBtn empty(QStringLiteral("other"));
    // Reading an empty store sets the caption to "Caption", not to the constructor's name "other".
    empty.readDesign(DesignStore());
    EXPECT_EQ(empty.Caption(), QStringLiteral("Caption"));
}

} // namespace
