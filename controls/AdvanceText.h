/*
 * Declares the captioned value field as a ControlBase whose Qt properties each map to a getter and
 * setter pair, together with the signals hosts connect to and accessors to its inner parts. The
 * inline getters return stored members, while the caption, unit caption, button and font getters
 * read back from the parts. Setters notify through designChanged, and the visual ones also lay out
 * again through Refresh. The value is held as a QVariant, and the text box's geometry as a
 * TwipsRect that the layout fills in.
 */
#pragma once

#include "controls/Container.h"

#include <QPixmap>
#include <QVariant>

#include <optional>

// Only pointers to the text box appear here, so a forward declaration is enough.
class QLineEdit;

// The captioned value field: a caption, a text part with an optional button at its right
// end, and a unit caption, side by side. It holds a value shown formatted in its text box,
// a key, a key/text list only the host reads, help texts, and a numeric type with an
// optional range checked before the focus leaves it.
// AdvanceText.cpp holds its parts, properties and layout; AdvanceTextEditing.cpp what the user's
// edits, keys and focus changes do; AdvanceTextDesign.cpp its design as stored and read back.
class AdvanceText : public ControlBase
{
    Q_OBJECT
    Q_PROPERTY(qint32 hWnd READ hWnd)
    Q_PROPERTY(QString Help READ Help WRITE setHelp)
    Q_PROPERTY(QString HelpKey READ HelpKey WRITE setHelpKey)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(QString Tag1 READ Tag1 WRITE setTag1)
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QString OldKey READ OldKey)
    Q_PROPERTY(bool CaptionVisible READ CaptionVisible WRITE setCaptionVisible)
    Q_PROPERTY(QString CaptionText READ CaptionText WRITE setCaptionText)
    Q_PROPERTY(quint32 CaptionForeColor READ CaptionForeColor WRITE setCaptionForeColor)
    Q_PROPERTY(quint32 CaptionBackColor READ CaptionBackColor WRITE setCaptionBackColor)
    Q_PROPERTY(QFont CaptionFont READ CaptionFont WRITE setCaptionFont)
    Q_PROPERTY(qint32 CaptionAlignment READ CaptionAlignment WRITE setCaptionAlignment)
    Q_PROPERTY(double CaptionWidth READ CaptionWidth WRITE setCaptionWidth)
    Q_PROPERTY(bool UnitCaptionVisible READ UnitCaptionVisible WRITE setUnitCaptionVisible)
    Q_PROPERTY(QString UnitCaptionText READ UnitCaptionText WRITE setUnitCaptionText)
    Q_PROPERTY(quint32 UnitCaptionForeColor READ UnitCaptionForeColor WRITE setUnitCaptionForeColor)
    Q_PROPERTY(quint32 UnitCaptionBackColor READ UnitCaptionBackColor WRITE setUnitCaptionBackColor)
    Q_PROPERTY(QFont UnitCaptionFont READ UnitCaptionFont WRITE setUnitCaptionFont)
    Q_PROPERTY(qint32 UnitCaptionAlignment READ UnitCaptionAlignment WRITE setUnitCaptionAlignment)
    Q_PROPERTY(double UnitCaptionWidth READ UnitCaptionWidth WRITE setUnitCaptionWidth)
    Q_PROPERTY(bool ButtonVisible READ ButtonVisible WRITE setButtonVisible)
    Q_PROPERTY(quint32 ButtonBackColor READ ButtonBackColor WRITE setButtonBackColor)
    Q_PROPERTY(quint32 ButtonForeColor READ ButtonForeColor WRITE setButtonForeColor)
    Q_PROPERTY(quint32 ButtonBackColorOnClick READ ButtonBackColorOnClick WRITE setButtonBackColorOnClick)
    Q_PROPERTY(QPixmap ButtonPicture READ ButtonPicture WRITE setButtonPicture)
    Q_PROPERTY(double ButtonWidth READ ButtonWidth WRITE setButtonWidth)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE setTextFont)
    Q_PROPERTY(quint32 TextForeColor READ TextForeColor WRITE setTextForeColor)
    Q_PROPERTY(quint32 TextBackColor READ TextBackColor WRITE setTextBackColor)
    Q_PROPERTY(quint32 TextBordersColor READ TextBordersColor WRITE setTextBordersColor)
    Q_PROPERTY(QVariant TextValue READ TextValue WRITE setTextValue)
    Q_PROPERTY(QString TextText READ TextText WRITE setTextText)
    Q_PROPERTY(QString TextFormat READ TextFormat WRITE setTextFormat)
    Q_PROPERTY(qint32 TextType READ TextType WRITE setTextType)
    Q_PROPERTY(double TextMax READ TextMax WRITE setTextMax)
    Q_PROPERTY(double TextMin READ TextMin WRITE setTextMin)
    Q_PROPERTY(double TextMaxLenght READ TextMaxLenght WRITE setTextMaxLenght)
    Q_PROPERTY(double TextLeft READ TextLeft)
    Q_PROPERTY(double TextWidth READ TextWidth)
    Q_PROPERTY(qint32 TextAlignment READ TextAlignment WRITE setTextAlignment)

public:
    // The name becomes both the first value and the shown text.
    explicit AdvanceText(const QString& name, QWidget* parent = nullptr);

    QString Help() const { return help_; }
    void setHelp(const QString& help);
    QString HelpKey() const { return helpKey_; }
    void setHelpKey(const QString& key);
    // A locked field's text box is read-only, while the field itself stays enabled.
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    QString Tag1() const { return tag1_; }
    void setTag1(const QString& list);
    // The parts follow the new state at once, because this override ends in a relayout.
    void setEnabledFlag(bool enabled) override;

    QString Key() const { return key_; }
    void setKey(const QString& key); // raises KeyChange every time
    void setkey(const QString& key); // raises nothing
    // The key as it stood before the last setKey or setkey.
    QString OldKey() const { return oldKey_; }

    bool CaptionVisible() const { return captionVisible_; }
    void setCaptionVisible(bool visible);
    QString CaptionText() const;
    void setCaptionText(const QString& text);
    quint32 CaptionForeColor() const;
    void setCaptionForeColor(quint32 color);
    quint32 CaptionBackColor() const;
    void setCaptionBackColor(quint32 color);
    QFont CaptionFont() const;
    void setCaptionFont(const QFont& font);
    qint32 CaptionAlignment() const;
    void setCaptionAlignment(qint32 alignment);
    double CaptionWidth() const;
    void setCaptionWidth(double width);

    bool UnitCaptionVisible() const { return unitCaptionVisible_; }
    void setUnitCaptionVisible(bool visible);
    QString UnitCaptionText() const;
    void setUnitCaptionText(const QString& text);
    quint32 UnitCaptionForeColor() const;
    void setUnitCaptionForeColor(quint32 color);
    quint32 UnitCaptionBackColor() const;
    void setUnitCaptionBackColor(quint32 color);
    QFont UnitCaptionFont() const;
    void setUnitCaptionFont(const QFont& font);
    qint32 UnitCaptionAlignment() const;
    void setUnitCaptionAlignment(qint32 alignment);
    double UnitCaptionWidth() const;
    void setUnitCaptionWidth(double width);

    bool ButtonVisible() const { return buttonVisible_; }
    void setButtonVisible(bool visible);
    // Kept here rather than read from the button, which shows the on-click colour while pressed.
    quint32 ButtonBackColor() const { return buttonBackColor_; }
    void setButtonBackColor(quint32 color);
    quint32 ButtonForeColor() const;
    void setButtonForeColor(quint32 color);
    quint32 ButtonBackColorOnClick() const { return buttonBackColorOnClick_; }
    void setButtonBackColorOnClick(quint32 color);
    QPixmap ButtonPicture() const { return buttonPicture_; }
    void setButtonPicture(const QPixmap& picture);
    double ButtonWidth() const;
    void setButtonWidth(double width);

    QFont TextFont() const;
    void setTextFont(const QFont& font);
    quint32 TextForeColor() const { return textForeColor_; }
    void setTextForeColor(quint32 color);
    quint32 TextBackColor() const { return textBackColor_; }
    void setTextBackColor(quint32 color);
    quint32 TextBordersColor() const { return textBordersColor_; }
    void setTextBordersColor(quint32 color);

    // Numeric fields read a number, or the 16-bit 0 when the value is none; other fields
    // read the value as held.
    QVariant TextValue() const;
    // Numbers are stored as doubles; other values are stored as they come, and the box is
    // reformatted without a relayout.
    void setTextValue(const QVariant& value);
    // The value as a number, nullopt when it holds none (which TextValue reads as 0).
    std::optional<double> numberValue() const;
    QString TextText() const;
    // Sets the box and the value to the same string, then reformats it when a format applies.
    void setTextText(const QString& text);
    QString TextFormat() const { return format_; }
    void setTextFormat(const QString& format);
    // The text the field shows for a number: through its format, else as the user reads numbers.
    QString formattedText(double number) const;
    // Only 1 makes TextValue numeric; every other value, 0 included, returns the value as held.
    qint32 TextType() const { return type_; }
    void setTextType(qint32 type);
    // Both range bounds are 0 until set.
    double TextMax() const { return max_; }
    void setTextMax(double max);
    double TextMin() const { return min_; }
    void setTextMin(double min);
    double TextMaxLenght() const { return maxLength_; }
    void setTextMaxLenght(double length);
    // The left of the text part, not of the text box.
    double TextLeft() const;
    // The width the last Refresh gave the text box, never below 0.
    double TextWidth() const { return txtGeometry_.width; }
    // Narrowed to 16 bits when set: 1 right, 2 centred, any other value left.
    qint32 TextAlignment() const { return textAlignment_; }
    void setTextAlignment(qint32 alignment);

    // Lays the parts out.
    void Refresh();

    void validateBeforeLeaving(bool& cancel) override;

    void writeDesign(DesignStore& store) const;
    void readDesign(const DesignStore& store);

    // The inner parts, for the windows' layouts and for tests.
    ::Container* captionPart() const { return caption_; }
    ::Container* textPart() const { return text_; }
    ::Container* unitCaptionPart() const { return unitCaption_; }
    ::Container* buttonPart() const { return button_; }
    // This text box takes the focus for the whole field through the focus proxies.
    QLineEdit* textBox() const { return txt_; }

signals:
    // Raised by the button's own Click, forwarded from the button part.
    void ButtonClick();
    void TextGotFocus();
    void TextLostFocus();
    void TextValidate(bool& Cancel);
    void TextChange();
    // Raised by setKey with copies of the new and the previous key, so a handler's writes do not
    // reach the field.
    void KeyChange(QString& Key, QString& OldKey);
    // Handlers receive the key by non-const reference and can write to it.
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // Raised by setUnitCaptionText with a copy of the new text, before the relayout.
    void UnitCaptionTextChange(QString& UnitCaptiontext);

protected:
    // Installed on the text box in the constructor.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void changed(const QString& entry); // notifies and lays out
    // Puts value_ into the text box: formatted when it reads as a number and either a format
    // applies or it is a double, otherwise as its string.
    void ShowFormattedValue();
    // Connected to textEdited, so it sees only the user's edits.
    void onTextEdited(const QString& text);
    bool handleKeyPress(QKeyEvent* event);
    void handleKeyRelease(QKeyEvent* event);
    void handleFocusIn();
    void handleFocusOut();
    // Active and Inactive colours come from the stored colours, the Disabled ones from the
    // application palette.
    void applyTextColors();
    void applyTextAlignment();
    qsizetype trimmedLength() const;

    ::Container* caption_;
    ::Container* text_;
    ::Container* unitCaption_;
    ::Container* button_;
    // Lives inside the text part; its geometry comes only from txtGeometry_ through placeWidget.
    QLineEdit* txt_;
    // Filled in by Refresh, which leaves the height as it was when the text part's inner height is
    // negative.
    TwipsRect txtGeometry_;

    QString help_;
    QString helpKey_;
    QString tag1_;
    QString key_;
    QString oldKey_;
    QString format_;
    // A double when setTextValue read a number, the value as given otherwise, or the string from
    // setTextText or the constructor.
    QVariant value_;
    QPixmap buttonPicture_;
    // Resting and pressed colours of the button; both start equal, so a press changes nothing
    // until setButtonBackColorOnClick.
    quint32 buttonBackColor_ = 0xFDCEBB;
    quint32 buttonBackColorOnClick_ = 0xFDCEBB;
    quint32 textForeColor_ = 0x000000;
    quint32 textBackColor_ = 0xFFFFFF;
    // Used for the text part's border while the field is enabled.
    quint32 textBordersColor_ = 0xB99D7F;
    double min_ = 0;
    double max_ = 0;
    double maxLength_ = 0;
    // Only 1 has a meaning here: the numeric type.
    qint32 type_ = 0;
    qint32 textAlignment_ = 0;
    bool locked_ = false;
    // The three visibility flags start false, so after its first layout a new field shows only its
    // text part until the host turns the others on.
    bool captionVisible_ = false;
    bool unitCaptionVisible_ = false;
    bool buttonVisible_ = false;
};
