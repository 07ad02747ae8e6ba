/*
 * Saves the text control's design settings into a DesignStore under named keys and reads them
 * back. writeDesign takes values from fields or from the caption, unit caption, button and text
 * box parts. readDesign reads each key with the current value as its default, so a key that is
 * missing leaves that setting unchanged, and it pushes the values into the parts. Colours are kept
 * as signed 32-bit integers, and the text alignment is kept as a 16-bit integer.
 */
#include "controls/AdvanceText.h"

#include <QLineEdit>

namespace {

// Keeps the colour's bits and changes only the signedness, so 0xFFFFFFFF is stored as -1;
// readColor on the reading side takes the value back.
QVariant storedColor(quint32 color)
{
    return QVariant::fromValue(static_cast<qint32>(color));
}

} // namespace

// Part settings are read through the getters, so the stored values are what the parts currently
// hold rather than copies kept in fields.
void AdvanceText::writeDesign(DesignStore& store) const
{
    store.write(QStringLiteral("Key"), key_);
    store.write(QStringLiteral("Tag1"), tag1_);
    store.write(QStringLiteral("Enabled"), Enabled());
    store.write(QStringLiteral("Locked"), locked_);
    store.write(QStringLiteral("Help"), help_);
    store.write(QStringLiteral("HelpKey"), helpKey_);
    store.write(QStringLiteral("CaptionVisible"), captionVisible_);
    store.write(QStringLiteral("CaptionText"), CaptionText());
    store.write(QStringLiteral("CaptionForeColor"), storedColor(CaptionForeColor()));
    store.write(QStringLiteral("CaptionBackColor"), storedColor(CaptionBackColor()));
    store.write(QStringLiteral("CaptionFont"), CaptionFont());
    store.write(QStringLiteral("CaptionAlignment"), CaptionAlignment());
    store.write(QStringLiteral("CaptionWidth"), CaptionWidth());
    store.write(QStringLiteral("UnitCaptionVisible"), unitCaptionVisible_);
    store.write(QStringLiteral("UnitCaptionText"), UnitCaptionText());
    store.write(QStringLiteral("UnitCaptionForeColor"), storedColor(UnitCaptionForeColor()));
    store.write(QStringLiteral("UnitCaptionBackColor"), storedColor(UnitCaptionBackColor()));
    store.write(QStringLiteral("UnitCaptionFont"), UnitCaptionFont());
    store.write(QStringLiteral("UnitCaptionAlignment"), UnitCaptionAlignment());
    // Stored as a float, while CaptionWidth goes in as a double; readDesign reads each key with
    // the matching readFloat or readDouble.
    store.write(QStringLiteral("UnitCaptionWidth"), static_cast<float>(unitCaption_->Width()));
    store.write(QStringLiteral("ButtonVisible"), buttonVisible_);
    store.write(QStringLiteral("ButtonBackColor"), storedColor(buttonBackColor_));
    store.write(QStringLiteral("ButtonForeColor"), storedColor(ButtonForeColor()));
    store.write(QStringLiteral("ButtonBackColorOnClick"), storedColor(buttonBackColorOnClick_));
    // A null picture is never written, and reading a design without this key keeps whatever
    // picture the control already has.
    if (!buttonPicture_.isNull())
        store.write(QStringLiteral("ButtonPicture"), buttonPicture_);
    store.write(QStringLiteral("ButtonWidth"), ButtonWidth());
    store.write(QStringLiteral("TextFont"), TextFont());
    store.write(QStringLiteral("TextForeColor"), storedColor(textForeColor_));
    store.write(QStringLiteral("TextBackColor"), storedColor(textBackColor_));
    store.write(QStringLiteral("TextBordersColor"), storedColor(textBordersColor_));
    // The value and the text box's text are stored separately because the shown text can differ
    // from the value, for example after ShowFormattedValue on leaving the field.
    store.write(QStringLiteral("TextValue"), value_);
    store.write(QStringLiteral("TextText"), txt_->text());
    store.write(QStringLiteral("TextFormat"), format_);
    store.write(QStringLiteral("TextType"), type_);
    store.write(QStringLiteral("TextMax"), max_);
    store.write(QStringLiteral("TextMin"), min_);
    store.write(QStringLiteral("TextMaxLenght"), maxLength_);
    // Narrowed to 16 bits here and read back with readInt16 below.
    store.write(QStringLiteral("TextAlignment"), QVariant::fromValue(static_cast<qint16>(textAlignment_)));
}

void AdvanceText::readDesign(const DesignStore& store)
{
    // Reading sets the parts and fields; the layout waits for the first resize or showing.
    key_ = store.readString(QStringLiteral("Key"), key_);
    tag1_ = store.readString(QStringLiteral("Tag1"), tag1_);
    // Goes through keepEnabledFlag rather than assigning a field; the stored state is used when
    // present, and otherwise the current Enabled() is kept.
    keepEnabledFlag(store.readBool(QStringLiteral("Enabled"), Enabled()));
    locked_ = store.readBool(QStringLiteral("Locked"), locked_);
    help_ = store.readString(QStringLiteral("Help"), help_);
    helpKey_ = store.readString(QStringLiteral("HelpKey"), helpKey_);
    captionVisible_ = store.readBool(QStringLiteral("CaptionVisible"), captionVisible_);
    caption_->setCaptionText(store.readString(QStringLiteral("CaptionText"), CaptionText()));
    caption_->setCaptionForeColor(store.readColor(QStringLiteral("CaptionForeColor"), CaptionForeColor()));
    caption_->setBackColor(store.readColor(QStringLiteral("CaptionBackColor"), CaptionBackColor()));
    caption_->setFont(store.readFont(QStringLiteral("CaptionFont"), CaptionFont()));
    caption_->setCaptionAlignment(store.readInt32(QStringLiteral("CaptionAlignment"), CaptionAlignment()));
    // Widths are read with the part's current width as the default, so a design without the key
    // keeps the current layout width.
    caption_->setWidth(store.readDouble(QStringLiteral("CaptionWidth"), caption_->Width()));
    unitCaptionVisible_ = store.readBool(QStringLiteral("UnitCaptionVisible"), unitCaptionVisible_);
    unitCaption_->setCaptionText(store.readString(QStringLiteral("UnitCaptionText"), UnitCaptionText()));
    unitCaption_->setCaptionForeColor(
        store.readColor(QStringLiteral("UnitCaptionForeColor"), UnitCaptionForeColor()));
    unitCaption_->setBackColor(store.readColor(QStringLiteral("UnitCaptionBackColor"), UnitCaptionBackColor()));
    unitCaption_->setFont(store.readFont(QStringLiteral("UnitCaptionFont"), UnitCaptionFont()));
    unitCaption_->setCaptionAlignment(
        store.readInt32(QStringLiteral("UnitCaptionAlignment"), UnitCaptionAlignment()));
    unitCaption_->setWidth(
        store.readFloat(QStringLiteral("UnitCaptionWidth"), static_cast<float>(unitCaption_->Width())));
    buttonVisible_ = store.readBool(QStringLiteral("ButtonVisible"), buttonVisible_);
    buttonBackColor_ = store.readColor(QStringLiteral("ButtonBackColor"), buttonBackColor_);
    // The button's back colour is kept both in the field and on the button part. The on-click
    // colour below is only kept in its field.
    button_->setBackColor(buttonBackColor_);
    button_->setCaptionForeColor(store.readColor(QStringLiteral("ButtonForeColor"), ButtonForeColor()));
    buttonBackColorOnClick_ = store.readColor(QStringLiteral("ButtonBackColorOnClick"), buttonBackColorOnClick_);
    buttonPicture_ = store.readPicture(QStringLiteral("ButtonPicture"), buttonPicture_);
    button_->setWidth(store.readDouble(QStringLiteral("ButtonWidth"), button_->Width()));
    txt_->setFont(store.readFont(QStringLiteral("TextFont"), TextFont()));
    textForeColor_ = store.readColor(QStringLiteral("TextForeColor"), textForeColor_);
    textBackColor_ = store.readColor(QStringLiteral("TextBackColor"), textBackColor_);
    // Called once both text colours have been read, so the text box gets the pair together, even
    // when only one of them was stored.
    applyTextColors();
    textBordersColor_ = store.readColor(QStringLiteral("TextBordersColor"), textBordersColor_);
    // The value is a QVariant with no typed reader and no default, so it is replaced only when the
    // key exists; otherwise value_ keeps its current contents.
    if (store.contains(QStringLiteral("TextValue")))
        value_ = store.value(QStringLiteral("TextValue"));
    // Setting the text from code does not go through onTextEdited, so this does not overwrite the
    // value read just above.
    txt_->setText(store.readString(QStringLiteral("TextText"), txt_->text()));
    format_ = store.readString(QStringLiteral("TextFormat"), format_);
    type_ = store.readInt32(QStringLiteral("TextType"), type_);
    max_ = store.readDouble(QStringLiteral("TextMax"), max_);
    min_ = store.readDouble(QStringLiteral("TextMin"), min_);
    maxLength_ = store.readDouble(QStringLiteral("TextMaxLenght"), maxLength_);
    textAlignment_ = store.readInt16(QStringLiteral("TextAlignment"), static_cast<qint16>(textAlignment_));
    // The alignment field only takes effect on the text box once it is applied here.
    applyTextAlignment();
}
