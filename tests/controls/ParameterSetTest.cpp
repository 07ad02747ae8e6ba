/*
 * Checks applyPropertyList and setPropertyByName, which set a control's properties from name=value
 * text. The first test sets a comma as the user's decimal separator, yet still expects -50.5 from
 * the text. Values are trimmed of spaces, colours may be written &H hex, and values that cannot be
 * used leave the property unchanged.
 */
#include "DecimalSeparator.h"
#include "controls/AdvanceText.h"
#include "forms/FormParameters.h"
#include "forms/PropertyByName.h"

#include <gtest/gtest.h>

namespace {

// Parameter sets reach the controls' members by name, ignoring case, from the most derived class up.
TEST(ParameterSet, AssignsTheControlsOwnMembers)
{
    DecimalSeparator separator(',');
    QWidget window;
    auto* field = new AdvanceText(QStringLiteral("txtTED"), &window);
    // Entries are separated by " : ", names match without regard to case, and the spaces around
    // each value are dropped.
    applyPropertyList(*field, QStringLiteral("captiontext=Evaporating : Tag1=0|Off;1|On : Left=1260 : width=2895 : "
                                             "Enabled=maybe : TextMin=-50.5 : CaptionForeColor=&HFF : "
                                             "captionvisible=1 : Tag=input : UnitCaptiontext= °C"));
    EXPECT_EQ(field->CaptionText(), QStringLiteral("Evaporating"));
    EXPECT_EQ(field->Tag1(), QStringLiteral("0|Off;1|On"));
    EXPECT_EQ(field->Left(), 1260); // the control's twips, not QWidget's pixels
    EXPECT_EQ(field->Width(), 2895);
    EXPECT_TRUE(field->Enabled()); // a text that is no boolean sets nothing
    EXPECT_EQ(field->TextMin(), -50.5);
    EXPECT_EQ(field->CaptionForeColor(), 0xFFu);
    EXPECT_TRUE(field->CaptionVisible());
    EXPECT_EQ(field->Tag(), QStringLiteral("input"));
    EXPECT_EQ(field->UnitCaptionText(), QStringLiteral("°C"));
    // A value that cannot be parsed makes setPropertyByName return false and keeps the current 0.
    EXPECT_FALSE(setPropertyByName(*field, QStringLiteral("TextType"), QStringLiteral("numeric")));
    EXPECT_EQ(field->TextType(), 0);
}

TEST(ParameterSet, FrameColoursAndFlags)
{
    Container frame(QStringLiteral("Frame1"));
    EXPECT_TRUE(setPropertyByName(frame, QStringLiteral("BackColor"), QStringLiteral("&H80000005")));
    // Setting BordersColor by name also sets the top line's colour, and 255 is read as a decimal
    // number.
    EXPECT_TRUE(setPropertyByName(frame, QStringLiteral("borderscolor"), QStringLiteral("255")));
    EXPECT_TRUE(setPropertyByName(frame, QStringLiteral("Visible"), QStringLiteral("False")));
    EXPECT_TRUE(setPropertyByName(frame, QStringLiteral("Height"), QStringLiteral("262.5")));
    EXPECT_EQ(frame.BackColor(), 0x80000005u);
    EXPECT_EQ(frame.BorderTopColor(), 0xFFu);
    EXPECT_FALSE(frame.Visible());
    EXPECT_EQ(frame.Height(), 262.5);
}

} // namespace
