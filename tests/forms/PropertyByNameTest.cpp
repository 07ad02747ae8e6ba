/*
 * Tests setPropertyByName. It finds a property in any letter case, converts the text to that
 * property's type and returns false, leaving the value as it was, when no property matches or the
 * text does not convert or fit. A control's own Q_PROPERTY wins over a QWidget property of the
 * same name. Plain Qt widgets also take names such as Caption and ToolTipText, and their Left,
 * Top, Width and Height in twips at 15 per pixel, rounded half to even. Numbers are read with "."
 * and with the user's decimal separator, which the fixture overrides.
 */
#include "forms/PropertyByName.h"
#include "core/UserLocale.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <climits>

namespace {

// A control of our own: its twips Width must win over QWidget's pixel width.
class OwnControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Width MEMBER width)
    Q_PROPERTY(bool Locked MEMBER locked)
    Q_PROPERTY(quint32 BackColor MEMBER backColor)
    Q_PROPERTY(qint32 ForeColor MEMBER foreColor)
    Q_PROPERTY(qint16 MaxLength MEMBER maxLength)
    Q_PROPERTY(float Ratio MEMBER ratio)
    Q_PROPERTY(QVariant TextValue MEMBER textValue)

public:
    // Written through the MEMBER properties above; the test reads them back through the
    // meta-object.
    double width = 0;
    bool locked = false;
    quint32 backColor = 0;
    qint32 foreColor = 0;
    qint16 maxLength = 0;
    float ratio = 0;
    QVariant textValue;
};

// Returns the first property matching ignoring case, or an invalid QVariant, so each case is
// checked under the spelling it used.
QVariant valueIgnoringCase(const QObject& object, const QString& name)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (name.compare(QLatin1String(meta->property(i).name()), Qt::CaseInsensitive) == 0)
            return meta->property(i).read(&object);
    }
    return QVariant();
}

class PropertyByNameTest : public ::testing::Test
{
protected:
    // Resets the separator override so it cannot leak into the next test.
    void TearDown() override { overrideUserDecimalSeparator(std::nullopt); }
};

TEST_F(PropertyByNameTest, ConvertsTextToTheTypeOfTheControlsOwnProperty)
{
    // The control is created inside the loop, so each separator starts from zeroed fields.
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        overrideUserDecimalSeparator(separator);
        OwnControl control;
        control.resize(100, 20);
        const QString userHalf = QStringLiteral("1") + separator + QStringLiteral("5");

        // Lowercase "width" reaches OwnControl's double Width, not QWidget's pixel width, which
        // stays 100.
        EXPECT_TRUE(setPropertyByName(control, "width", "3935"));
        EXPECT_EQ(control.width, 3935);
        EXPECT_EQ(control.QWidget::width(), 100);

        // Cases share one control, so a refused text leaves the value of the case before. "yes"
        // keeps true from "0.5", and "-1" keeps the unsigned BackColor at 0xFFFFFF.
        const struct {
            const char* name;
            QString text;
            bool accepted;
            QVariant expected; // the property's value afterwards
        } cases[] = {
            {"LOCKED", "TRUE", true, true},
            {"Locked", "false", true, false},
            {"locked", "-1", true, true},
            {"locked", "0", true, false},
            {"locked", "0.5", true, true},
            {"locked", "yes", false, true}, // unchanged
            {"BackColor", "&H8000000F", true, 0x8000000Fu},
            {"backcolor", "&h00FF00&", true, 0x00FF00u},
            {"BackColor", "16777215", true, 0xFFFFFFu},
            {"BackColor", "-1", false, 0xFFFFFFu},
            {"BackColor", "&H1FFFFFFFF", false, 0xFFFFFFu},
            {"ForeColor", "&H8000000F", true, -2147483633},
            {"ForeColor", "&HZZ", false, -2147483633},
            {"ForeColor", "2147483647.4", true, 2147483647},
            {"ForeColor", "2147483648", false, 2147483647},
            {"MaxLength", "2.5", true, 2},  // half to even
            {"MaxLength", "3.5", true, 4},
            {"MaxLength", "40000", false, 4},
            {"MaxLength", "&HFFFF", true, -1},
            {"ratio", "1.5", true, 1.5f},  // as the catalogue writes numbers
            {"ratio", userHalf, true, 1.5f},
            {"ratio", "", false, 1.5f},
            {"ratio", "1e40", false, 1.5f},
            {"TextValue", "12.5", true, QStringLiteral("12.5")},
            {"NoSuchProperty", "1", false, QVariant()},
        };
        // Hex is taken as a bit pattern of the property's width. "&H8000000F" into qint32 is
        // 2147483663 - 2^32 = -2147483633, and "&HFFFF" into qint16 is -1. Decimals round half to
        // even: 2.5 gives 2 and 3.5 gives 4. Out-of-range values are refused, such as 40000 for
        // qint16 or 1e40 for float.
        for (const auto& c : cases) {
            EXPECT_EQ(setPropertyByName(control, c.name, c.text), c.accepted) << c.name << " = " << c.text.toStdString();
            if (c.expected.isValid()) {
                EXPECT_EQ(valueIgnoringCase(control, c.name), c.expected) << c.name << " = " << c.text.toStdString();
            }
        }
    }
}

TEST_F(PropertyByNameTest, ParameterSetNamesReachPlainQtWidgets)
{
    QWidget window;
    // Parented to the window, which deletes them when it goes out of scope.
    auto* label = new QLabel(&window);
    auto* button = new QPushButton(&window);
    auto* frame = new QGroupBox(&window);
    auto* menu = new QMenu(&window);
    auto* action = new QAction(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* memo = new QTextEdit(&window);
    auto* field = new QLineEdit(&window);

    EXPECT_TRUE(setPropertyByName(window, "Caption", "Window title"));
    EXPECT_TRUE(setPropertyByName(*label, "caption", "Label"));
    EXPECT_TRUE(setPropertyByName(*button, "CAPTION", "&OK"));
    EXPECT_TRUE(setPropertyByName(*frame, "Caption", "Frame"));
    EXPECT_TRUE(setPropertyByName(*menu, "Caption", "&File"));
    EXPECT_TRUE(setPropertyByName(*action, "Caption", "E&xit"));
    EXPECT_TRUE(setPropertyByName(*combo, "Text", "typed"));
    EXPECT_TRUE(setPropertyByName(*memo, "text", "memo"));
    EXPECT_TRUE(setPropertyByName(*field, "Text", "field"));
    EXPECT_EQ(window.windowTitle(), "Window title");
    EXPECT_EQ(label->text(), "Label");
    EXPECT_EQ(button->text(), "&OK");
    EXPECT_EQ(frame->title(), "Frame");
    EXPECT_EQ(menu->title(), "&File");
    EXPECT_EQ(action->text(), "E&xit");
    EXPECT_EQ(combo->currentText(), "typed");
    EXPECT_EQ(memo->toPlainText(), "memo");
    EXPECT_EQ(field->text(), "field");

    EXPECT_TRUE(setPropertyByName(*label, "ToolTipText", "tip"));
    EXPECT_TRUE(setPropertyByName(*action, "tooltiptext", "action tip"));
    EXPECT_TRUE(setPropertyByName(*label, "tag", "a|b;c|d"));
    EXPECT_TRUE(setPropertyByName(*label, "Visible", "False"));
    EXPECT_TRUE(setPropertyByName(*button, "Enabled", "0"));
    EXPECT_TRUE(setPropertyByName(*action, "enabled", "False"));
    EXPECT_EQ(label->toolTip(), "tip");
    EXPECT_EQ(action->toolTip(), "action tip");
    EXPECT_EQ(label->property("Tag").toString(), "a|b;c|d");
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(action->isEnabled());

    // A QAction has no Left, and misspelled or empty names match nothing.
    EXPECT_FALSE(setPropertyByName(*action, "Left", "120"));
    EXPECT_FALSE(setPropertyByName(*label, "Cpation", "typo"));
    EXPECT_FALSE(setPropertyByName(*label, "", "nothing"));
}

TEST_F(PropertyByNameTest, PlainWidgetsArePlacedInTwips)
{
    QWidget window;
    QLabel label(&window);
    label.setGeometry(0, 0, 10, 10);
    // Cases run in order on one label, so a refused value keeps the geometry of the case before. A
    // far-out value such as -32212254720 twips is -2147483648 pixels, INT_MIN. Top 32212254270 is
    // 2147483618 pixels: with height 30 its far edge is 2147483647, but the sum 2147483648 leaves
    // int. 32212254255 gives INT_MAX - 30 and is accepted.
    const struct {
        const char* name;
        const char* text;
        bool accepted;
        QRect expected;
    } cases[] = {
        {"Left", "120", true, {8, 0, 10, 10}},
        {"top", "300", true, {8, 20, 10, 10}},
        {"Width", "900", true, {8, 20, 60, 10}},
        {"HEIGHT", "37.5", true, {8, 20, 60, 2}},  // 22.5 to 20 pixels: 2.5 -> 2
        {"Height", "52.5", true, {8, 20, 60, 4}},  // 23.5 -> 24
        {"Width", "-15", false, {8, 20, 60, 4}},   // refused, size kept
        {"Left", "-30", true, {-2, 20, 60, 4}},
        {"Left", "many", false, {-2, 20, 60, 4}},
        {"Top", "1e12", false, {-2, 20, 60, 4}},
        // a far-out edge and a size that reaches back into int: the size itself would not fit
        {"Left", "-32212254720", true, {INT_MIN, 20, 60, 4}},
        {"Width", "64424509425", false, {INT_MIN, 20, 60, 4}},
        {"Top", "-32212254720", true, {INT_MIN, INT_MIN, 60, 4}},
        {"Height", "64424509425", false, {INT_MIN, INT_MIN, 60, 4}},
        // a size that rounds to nothing there: the far edge, one before the near one, would not fit
        {"Height", "6", false, {INT_MIN, INT_MIN, 60, 4}},
        // an empty size at the lowest edge would put the far edge one below int
        {"Width", "0", false, {INT_MIN, INT_MIN, 60, 4}},
        {"Height", "0", false, {INT_MIN, INT_MIN, 60, 4}},
        {"Width", "15", true, {INT_MIN, INT_MIN, 1, 4}},
        {"Height", "15", true, {INT_MIN, INT_MIN, 1, 1}},
        // a near edge whose sum with the size leaves int, although the far edge (one less) fits
        {"Width", "1500", true, {INT_MIN, INT_MIN, 100, 1}},
        {"Height", "450", true, {INT_MIN, INT_MIN, 100, 30}},
        {"Top", "32212254270", false, {INT_MIN, INT_MIN, 100, 30}},
        {"Left", "32212253220", false, {INT_MIN, INT_MIN, 100, 30}},
        {"Top", "32212254255", true, {INT_MIN, INT_MAX - 30, 100, 30}},
        {"Left", "32212253205", true, {INT_MAX - 100, INT_MAX - 30, 100, 30}},
    };
    // A refused text must also leave the geometry untouched, which the second check confirms.
    for (const auto& c : cases) {
        EXPECT_EQ(setPropertyByName(label, c.name, c.text), c.accepted) << c.name << " = " << c.text;
        EXPECT_EQ(label.geometry(), c.expected) << c.name << " = " << c.text;
    }
}

TEST_F(PropertyByNameTest, DynamicPropertiesKeepTheirType)
{
    // The dynamic properties set here keep their QVariant types. "seven" is refused for the int
    // Level, "tag1" reaches Tag1, and an absent name is not created.
    QLineEdit field;
    field.setProperty("Tag1", QStringLiteral("0|SI;1|English"));
    field.setProperty("Level", 3);
    EXPECT_TRUE(setPropertyByName(field, "tag1", "0|SI"));
    EXPECT_TRUE(setPropertyByName(field, "LEVEL", "7"));
    EXPECT_FALSE(setPropertyByName(field, "level", "seven"));
    EXPECT_FALSE(setPropertyByName(field, "Other", "1"));
    EXPECT_EQ(field.property("Tag1"), QStringLiteral("0|SI"));
    EXPECT_EQ(field.property("Level"), 7);
    EXPECT_FALSE(field.property("Other").isValid());
}

} // namespace

#include "PropertyByNameTest.moc"
