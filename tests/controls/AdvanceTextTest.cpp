/*
 * Exercises AdvanceText through its public API. It covers the defaults, KeyChange events, value
 * parsing and display under a chosen decimal separator, twip layout of the caption, text, button
 * and unit caption parts, and the disabled look. It also covers the order of the unit caption
 * signal and the design store round trip. Each test builds its own fields after the fixture
 * installs the classic palette, so pixel colours do not depend on the platform style. Pixel
 * positions follow 15 twips to the pixel, as in 4145 twips to 276 px.
 */
#include "ClassicPalette.h"
#include "InkPixels.h"
#include "DecimalSeparator.h"
#include "controls/AdvanceText.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class AdvanceTextTest : public ::testing::Test
{
protected:
    // Runs before every test because the disabled-look checks compare against
    // QApplication::palette() colours and fixed greys.
    void SetUp() override { useClassicPalette(); }
};

TEST_F(AdvanceTextTest, NewInstanceShowsItsName)
{
    // The name passed in doubles as the initial text and value, while captions, widths and colours
    // start from the fixed defaults checked below.
    AdvanceText field(QStringLiteral("txtTED"));
    EXPECT_EQ(field.TextText(), QStringLiteral("txtTED"));
    EXPECT_EQ(field.TextValue(), QVariant(QStringLiteral("txtTED")));
    EXPECT_EQ(field.CaptionText(), QStringLiteral("Caption"));
    EXPECT_EQ(field.UnitCaptionText(), QStringLiteral("UnitCaption"));
    EXPECT_EQ(field.CaptionWidth(), 800);
    EXPECT_EQ(field.UnitCaptionWidth(), 500);
    EXPECT_EQ(field.ButtonWidth(), 230);
    EXPECT_EQ(field.ButtonBackColor(), 0xFDCEBBu);
    EXPECT_EQ(field.TextBordersColor(), 0xB99D7Fu);
    EXPECT_TRUE(field.Enabled());
    EXPECT_FALSE(field.Locked());
}

TEST_F(AdvanceTextTest, KeyRaisesKeyChangeEveryTimeAndSetkeyNever)
{
    AdvanceText field(QStringLiteral("cmbSH"));
    QStringList events;
    QObject::connect(&field, &AdvanceText::KeyChange,
                     [&](QString& key, QString& oldKey) { events << key + "<" + oldKey; });
    field.setKey(QStringLiteral("0"));
    field.setKey(QStringLiteral("0"));
    EXPECT_EQ(events, (QStringList{"0<", "0<0"}));
    EXPECT_EQ(field.OldKey(), QStringLiteral("0"));
    // Lowercase setkey changes Key silently: no third event, and OldKey stays at the value
    // recorded by the last setKey.
    field.setkey(QStringLiteral("1"));
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(field.Key(), QStringLiteral("1"));
    EXPECT_EQ(field.OldKey(), QStringLiteral("0"));
}

TEST_F(AdvanceTextTest, ValueAndShownText)
{
    // One row per case: the separator in force, the value given, the format, the text type, and
    // what TextValue and TextText must then return.
    struct Case
    {
        QChar separator;
        QVariant value;
        QString format;
        qint32 type;
        QVariant read;
        QString shown;
    };
    // With ',' the text 2,5 of type 1 reads 2.5 and shows 2,50; with '.' it is no number, so type
    // 1 reads qint16 0, type 0 keeps the string, and both show it as typed. Group separators drop
    // out (1,234.5 shows 1234.5), a Unicode minus parses, type 0 still reads a number when one
    // parses, 0.1 + 0.2 shows 0.3, a blank format acts as none, 2.675 shows 2.68, and empty input
    // shows nothing.
    const Case cases[] = {
        {',', QStringLiteral("2,5"), QStringLiteral("#0.00"), 1, 2.5, QStringLiteral("2,50")},
        {',', QStringLiteral("2,5"), QString(), 0, 2.5, QStringLiteral("2,5")},
        {'.', QStringLiteral("2,5"), QStringLiteral("#0.00"), 1, QVariant::fromValue(qint16(0)), QStringLiteral("2,5")},
        {'.', QStringLiteral("2,5"), QString(), 0, QStringLiteral("2,5"), QStringLiteral("2,5")},
        {'.', QStringLiteral("1,234.5"), QString(), 0, 1234.5, QStringLiteral("1234.5")},
        {',', QStringLiteral("1.234,5"), QStringLiteral("#0.00"), 0, 1234.5, QStringLiteral("1234,50")},
        {'.', QString::fromUtf8("−1,234.5"), QStringLiteral("#0.00"), 1, -1234.5, QStringLiteral("-1234.50")},
        {'.', QStringLiteral("R134A"), QStringLiteral("#0.00"), 1, QVariant::fromValue(qint16(0)), QStringLiteral("R134A")},
        {'.', QStringLiteral("R134A"), QString(), 0, QStringLiteral("R134A"), QStringLiteral("R134A")},
        {'.', 0.1 + 0.2, QString(), 1, 0.1 + 0.2, QStringLiteral("0.3")},
        {'.', 2.5, QStringLiteral("   "), 1, 2.5, QStringLiteral("2.5")},
        {'.', 2.675, QStringLiteral("#0.00"), 1, 2.675, QStringLiteral("2.68")},
        {'.', QVariant(), QStringLiteral("#0.00"), 0, QVariant(), QString()},
        {'.', QString(), QStringLiteral("#0.00"), 1, QVariant::fromValue(qint16(0)), QString()},
    };
    for (const Case& c : cases) {
        // Each case gets its own separator object and a fresh field, so no case carries over
        // another's type, format or value.
        DecimalSeparator separator(c.separator);
        AdvanceText field(QStringLiteral("txtTED"));
        field.setTextType(c.type);
        field.setTextFormat(c.format);
        // The value is set last so it is parsed and shown under this case's type and format.
        field.setTextValue(c.value);
        // The raw value is streamed with each failure so the failing row can be told apart.
        EXPECT_EQ(field.TextValue(), c.read) << c.value.toString().toStdString();
        EXPECT_EQ(field.TextText(), c.shown) << c.value.toString().toStdString();
    }
}

TEST_F(AdvanceTextTest, TextTextHoldsTheTextAndShowsItFormatted)
{
    DecimalSeparator separator('.');
    AdvanceText field(QStringLiteral("txtTED"));
    field.setTextFormat(QStringLiteral("#0.00"));
    // The stored text stays 12 and TextValue returns that unformatted string, while TextText shows
    // it through the #0.00 format.
    field.setTextText(QStringLiteral("12"));
    EXPECT_EQ(field.TextText(), QStringLiteral("12.00"));
    EXPECT_EQ(field.TextValue(), QVariant(QStringLiteral("12")));
}

TEST_F(AdvanceTextTest, WorkedLayouts)
{
    AdvanceText list(QStringLiteral("cmbSH"));
    list.setCaptionVisible(true);
    list.setCaptionWidth(1260);
    list.setButtonVisible(true);
    list.setButtonWidth(195);
    // 5415 wide with a 1260 caption: the text part starts at 1260 and is 5415 - 1260 = 4155 wide.
    // The 195 button sits at 4155 - 195 - 15 = 3945 inside it, 15 down and 285 - 25 = 260 high.
    list.Move(0, 0, 5415, 285);
    EXPECT_EQ(list.textPart()->Left(), 1260);
    EXPECT_EQ(list.textPart()->Width(), 4155);
    EXPECT_EQ(list.textPart()->Height(), 285);
    EXPECT_EQ(list.buttonPart()->Left(), 3945);
    EXPECT_EQ(list.buttonPart()->Top(), 15);
    EXPECT_EQ(list.buttonPart()->Height(), 260);
    EXPECT_EQ(list.TextLeft(), 1260);
    // The box gets the room left of the button, 3945 - 10 = 3935, and sits 15 twips in from the
    // text part's corner.
    EXPECT_EQ(list.TextWidth(), 3935);
    EXPECT_EQ(list.textBox()->geometry(), pixelRect({15, 15, 3935, 260}));

    AdvanceText value(QStringLiteral("txtTED"));
    value.setCaptionVisible(true);
    value.setCaptionWidth(1260);
    value.setUnitCaptionVisible(true);
    value.setUnitCaptionWidth(600);
    // The 600 unit caption takes the right end from 2895 - 600 = 2295, leaving 2295 - 1260 = 1035
    // for the text part and 1035 - 25 = 1010 for the box.
    value.Move(0, 0, 2895, 285);
    EXPECT_EQ(value.unitCaptionPart()->Left(), 2295);
    EXPECT_EQ(value.textPart()->Left(), 1260);
    EXPECT_EQ(value.textPart()->Width(), 1035);
    EXPECT_EQ(value.TextWidth(), 1010);
    EXPECT_EQ(value.textBox()->geometry(), pixelRect({15, 15, 1010, 260}));

    // Hiding the caption moves the text part to the left edge and widens it.
    value.setCaptionVisible(false);
    EXPECT_EQ(value.TextLeft(), 0);
    EXPECT_EQ(value.textPart()->Width(), 2295);

    // Narrower than caption and unit caption together: the unit keeps clear of the caption and
    // the text box gives way.
    value.setCaptionVisible(true);
    // At 1500 wide the unit caption would start at 900, inside the caption, so it is held at 1260,
    // and the text part and box shrink to 0 instead of going negative.
    value.Move(0, 0, 1500, 285);
    EXPECT_EQ(value.unitCaptionPart()->Left(), 1260);
    EXPECT_EQ(value.textPart()->Width(), 0);
    EXPECT_EQ(value.textBox()->width(), 0);
}

// Disabled: light grey text borders, and caption, text and button picture in the platform's
// disabled colours; enabled again, the field's own colours come back.
TEST_F(AdvanceTextTest, DisabledFieldShowsThePlatformsDisabledLook)
{
    AdvanceText field(QStringLiteral("txtTED"));
    // Colours are BGR-ordered: 0x0000FF is drawn red and 0xFF0000 blue, as the checks below
    // expect.
    field.setTextBordersColor(0x0000FF);
    field.setCaptionVisible(true);
    field.setCaptionWidth(1260);
    field.setCaptionForeColor(0x0000FF);
    field.setTextForeColor(0xFF0000);
    QPixmap picture(4, 4);
    picture.fill(Qt::black);
    field.setButtonPicture(picture);
    field.setButtonVisible(true);
    field.Move(0, 0, 5415, 285);
    // Counts pixels whose colourDistance from the colour is under 40, so anti-aliased glyph edges
    // still count as ink.
    auto inkOf = [](const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += colourDistance(image.pixelColor(x, y), colour) < 40;
        return count;
    };
    const QColor red(255, 0, 0);
    const QColor disabledText = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // Text is 4155 x 285 twips: right line at 4145 -> 276 px, bottom line at 275 -> 18 px.
    const QPoint linePixels[] = {{0, 5}, {50, 0}, {276, 5}, {50, 18}};
    // Disabled runs first, then enabled, so the second pass shows the field's own colours coming
    // back rather than never changing.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled again" : "disabled");
        field.setEnabledFlag(enabled);
        for (const QPoint& p : linePixels)
            EXPECT_EQ(field.textPart()->surfaceImage().pixelColor(p), enabled ? red : QColor(0xC0, 0xC0, 0xC0))
                << p.x() << "," << p.y();
        EXPECT_EQ(field.textBox()->isEnabled(), enabled);
        EXPECT_EQ(inkOf(field.captionPart()->surfaceImage(), red) > 0, enabled);
        EXPECT_EQ(inkOf(field.captionPart()->surfaceImage(), disabledText) > 0, !enabled);
        const QPalette shown = field.textBox()->palette();
        // Enabled, the box shows TextForeColor 0xFF0000 as blue; disabled, it takes the
        // application's disabled Text colour, grey under the classic palette.
        EXPECT_EQ(shown.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text),
                  enabled ? QColor(0, 0, 255) : QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        // The black button picture shows only while the field is enabled.
        EXPECT_EQ(inkOf(field.buttonPart()->surfaceImage(), Qt::black) > 0, enabled);
    }
}

TEST_F(AdvanceTextTest, UnitCaptionTextChangeComesBeforeTheNewLayout)
{
    AdvanceText field(QStringLiteral("txtTED"));
    field.setUnitCaptionVisible(true);
    field.Move(0, 0, 2895, 285);
    const double widthBefore = field.textPart()->Width();
    double widthSeen = -1;
    QString textSeen;
    // The handler notes the text part width at emission time and resizes the unit caption, as a
    // host would.
    QObject::connect(&field, &AdvanceText::UnitCaptionTextChange, [&](QString& text) {
        widthSeen = field.textPart()->Width();
        textSeen = text;
        field.unitCaptionPart()->setWidth(900); // a host's resize, taken up by the layout that follows
    });
    // The signal comes before relayout, so the handler sees the old width; the layout that follows
    // uses the 900 it set, leaving 2895 - 900 = 1995 for the text part.
    field.setUnitCaptionText(QStringLiteral(" °C"));
    EXPECT_EQ(textSeen, QStringLiteral(" °C"));
    EXPECT_EQ(widthSeen, widthBefore);
    EXPECT_EQ(field.textPart()->Width(), 2895 - 900);
}

TEST_F(AdvanceTextTest, DesignRoundTripOfTheEntriesWithoutLayout)
{
    DecimalSeparator separator('.');
    AdvanceText original(QStringLiteral("txtTED"));
    original.setKey(QStringLiteral("k"));
    original.setTag1(QStringLiteral("0|Off;1|On"));
    original.setLocked(true);
    original.setHelp(QStringLiteral("help"));
    original.setHelpKey(QStringLiteral("frmselection.help"));
    original.setCaptionVisible(true);
    original.setCaptionText(QStringLiteral("Evaporating"));
    original.setCaptionWidth(1260);
    original.setUnitCaptionWidth(600);
    original.setButtonVisible(true);
    original.setButtonBackColor(0x00FF00);
    QPixmap picture(8, 8);
    picture.fill(Qt::black);
    original.setButtonPicture(picture);
    original.setTextValue(12.5);
    original.setTextFormat(QStringLiteral("#0.00"));
    original.setTextType(1);
    original.setTextMin(-50);
    original.setTextMax(30);
    original.setTextAlignment(1);
    DesignStore store;
    original.writeDesign(store);
    // names() is compared as an ordered list, so writeDesign must keep exactly these 38 entries in
    // this order.
    const QStringList names{
        "Key", "Tag1", "Enabled", "Locked", "Help", "HelpKey", "CaptionVisible", "CaptionText", "CaptionForeColor",
        "CaptionBackColor", "CaptionFont", "CaptionAlignment", "CaptionWidth", "UnitCaptionVisible",
        "UnitCaptionText", "UnitCaptionForeColor", "UnitCaptionBackColor", "UnitCaptionFont",
        "UnitCaptionAlignment", "UnitCaptionWidth", "ButtonVisible", "ButtonBackColor", "ButtonForeColor",
        "ButtonBackColorOnClick", "ButtonPicture", "ButtonWidth", "TextFont", "TextForeColor", "TextBackColor",
        "TextBordersColor", "TextValue", "TextText", "TextFormat", "TextType", "TextMax", "TextMin",
        "TextMaxLenght", "TextAlignment"};
    EXPECT_EQ(store.names(), names);
    // Entries keep specific variant types, UnitCaptionWidth as Float and TextAlignment as Short,
    // and the round trip below must reproduce them exactly.
    EXPECT_EQ(store.value(QStringLiteral("UnitCaptionWidth")).typeId(), QMetaType::Float);
    EXPECT_EQ(store.value(QStringLiteral("TextAlignment")).typeId(), QMetaType::Short);
    // TextText is stored as the formatted text, not the raw 12.5.
    EXPECT_EQ(store.value(QStringLiteral("TextText")), QVariant(QStringLiteral("12.50")));

    AdvanceText loaded(QStringLiteral("other"));
    const double textLeftBefore = loaded.textPart()->Left();
    loaded.readDesign(store);
    EXPECT_EQ(loaded.textPart()->Left(), textLeftBefore); // no layout on loading
    EXPECT_EQ(loaded.TextText(), QStringLiteral("12.50"));
    EXPECT_EQ(loaded.TextValue(), QVariant(12.5));
    EXPECT_EQ(loaded.Key(), QStringLiteral("k"));
    // Loading sets Key without recording an old key, so OldKey stays empty.
    EXPECT_EQ(loaded.OldKey(), QString());
    DesignStore again;
    loaded.writeDesign(again);
    // Every entry except the picture must come back equal; the picture is checked by its 8 by 8
    // size only.
    for (const QString& name : names) {
        if (name != QStringLiteral("ButtonPicture")) {
            EXPECT_EQ(again.value(name), store.value(name)) << name.toStdString();
        }
    }
    EXPECT_EQ(again.value(QStringLiteral("ButtonPicture")).value<QPixmap>().size(), QSize(8, 8));

    AdvanceText withoutPicture(QStringLiteral("plain"));
    DesignStore plain;
    withoutPicture.writeDesign(plain);
    // With no picture set its entry is left out, so 38 - 1 = 37 entries remain.
    EXPECT_EQ(plain.count(), 37);
    EXPECT_FALSE(plain.contains(QStringLiteral("ButtonPicture")));
}

TEST_F(AdvanceTextTest, StoreEntriesOfAnotherTypeAreConvertedOrIgnored)
{
    DesignStore store;
    // The int 900 becomes a double CaptionWidth and the double 1.0 an int TextType; the text for
    // CaptionFont leaves the font unchanged, and abc for TextMin ends as 0.
    store.write(QStringLiteral("CaptionWidth"), 900); // an integer for a double
    store.write(QStringLiteral("TextType"), 1.0);
    store.write(QStringLiteral("CaptionFont"), QStringLiteral("not a font"));
    store.write(QStringLiteral("TextMin"), QStringLiteral("abc"));
    AdvanceText field(QStringLiteral("txtTED"));
    // The default font is taken before loading to show the unusable entry left it untouched.
    const QFont font = field.CaptionFont();
    field.readDesign(store);
    EXPECT_EQ(field.CaptionWidth(), 900);
    EXPECT_EQ(field.TextType(), 1);
    EXPECT_EQ(field.CaptionFont(), font);
    EXPECT_EQ(field.TextMin(), 0);
}

} // namespace
