/*
 * Builds the captioned value field from four Container parts and a QLineEdit. Most caption, unit
 * caption and button properties are forwarded to those parts, and the parts are laid out side by
 * side. Every property setter emits designChanged with the property's name. Those that go through
 * changed() also call Refresh; the value, key, help, lock, type and range setters do not lay out
 * again. Refresh recomputes every part's place from the scale dimensions on each call, so it can
 * follow any change, resize or show. The value lives in value_ and reaches the text box only
 * through ShowFormattedValue, setTextText or the constructor.
 */
#include "controls/AdvanceText.h"

#include "controls/FieldNumber.h"
#include "core/Numbers.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>

namespace {

// Maps the stored text alignment to the text box: 1 right, 2 centred, any other value left, and
// always vertically centred.
Qt::Alignment textBoxAlignment(qint32 alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Shared look of the caption and the unit caption: no border, gaps of 10 on the right and bottom,
// the caption shown with alignment 1, and a fixed back colour.
void setupCaptionPart(::Container* part)
{
    part->setBorderVisible(false);
    part->setBorderRightGap(10);
    part->setBorderBottomGap(10);
    part->setCaptionVisible(true);
    part->setCaptionAlignment(1);
    part->setBackColor(0x8000000F);
}

} // namespace

// The button and the text box are children of the text part, so they move with it; the caption and
// the unit caption are children of the field itself.
AdvanceText::AdvanceText(const QString& name, QWidget* parent)
    : ControlBase(name, parent),
      caption_(new ::Container(QStringLiteral("Caption"), this)),
      text_(new ::Container(QStringLiteral("Text"), this)),
      unitCaption_(new ::Container(QStringLiteral("UnitCaption"), this)),
      button_(new ::Container(QStringLiteral("Button"), text_)),
      txt_(new QLineEdit(text_))
{
    txt_->setObjectName(QStringLiteral("Txt"));
    txt_->setFrame(false);
    // Every child, the text box included, is marked as a part of this control.
    for (QWidget* part : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(text_),
                          static_cast<QWidget*>(unitCaption_), static_cast<QWidget*>(button_),
                          static_cast<QWidget*>(txt_)})
        markAsPart(part);

    setupCaptionPart(caption_);
    caption_->setCaptionText(QStringLiteral("Caption"));
    // These starting widths of 800 and 500 are what Refresh subtracts from the field's width until
    // the host sets others.
    caption_->setWidth(800);
    setupCaptionPart(unitCaption_);
    unitCaption_->setCaptionText(QStringLiteral("UnitCaption"));
    unitCaption_->setWidth(500);

    text_->setBorderVisible(true);
    text_->setBorderRightGap(10);
    text_->setBorderBottomGap(10);
    text_->setBackColor(0xFFFFFF);
    text_->setCaptionVisible(false);
    // Takes the member's default border colour, which setTextBordersColor and Refresh keep in step
    // with the part.
    text_->setBordersColor(textBordersColor_);

    button_->setBorderVisible(false);
    button_->setBorderRightGap(0);
    button_->setBorderBottomGap(0);
    button_->setCaptionVisible(false);
    button_->setCaptionAlignment(4);
    button_->setBackColor(buttonBackColor_);
    // Refresh takes the button's full width out of the text box's room whenever the button is
    // visible.
    button_->setWidth(230);

    // Clicks on the captions and the text part focus the text box; the button takes no focus.
    // Policies come before the proxies: Qt hands a policy set later on to the proxy.
    text_->setFocusPolicy(Qt::ClickFocus);
    caption_->setFocusPolicy(Qt::ClickFocus);
    unitCaption_->setFocusPolicy(Qt::ClickFocus);
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(txt_);
    text_->setFocusProxy(txt_);
    caption_->setFocusProxy(txt_);
    unitCaption_->setFocusProxy(txt_);

    // The filter routes the text box's events through this control's eventFilter; textEdited fires
    // only for the user's edits, never for setText.
    txt_->installEventFilter(this);
    connect(txt_, &QLineEdit::textEdited, this, &AdvanceText::onTextEdited);
    // Pressing shows the on-click colour and releasing restores buttonBackColor_ as it stands at
    // that moment.
    connect(button_, &::Container::MouseDown, this, [this] {
        button_->setBackColor(buttonBackColorOnClick_);
        Refresh();
    });
    connect(button_, &::Container::MouseUp, this, [this] {
        button_->setBackColor(buttonBackColor_);
        Refresh();
    });
    connect(button_, &::Container::Click, this, &AdvanceText::ButtonClick);

    // The palette starts from the member defaults; the name serves as the first value and as the
    // shown text, set directly without formatting.
    applyTextColors();
    value_ = name;
    txt_->setText(name);
}

// Shared by the setters that change how the field looks: designChanged first, then a full
// relayout.
void AdvanceText::changed(const QString& entry)
{
    emit designChanged(entry);
    Refresh();
}

void AdvanceText::setHelp(const QString& help)
{
    help_ = help;
    emit designChanged(QStringLiteral("Help"));
}

void AdvanceText::setHelpKey(const QString& key)
{
    helpKey_ = key;
    emit designChanged(QStringLiteral("HelpKey"));
}

// Read-only is applied here at once and again at the end of each Refresh, so the box always
// follows Locked.
void AdvanceText::setLocked(bool locked)
{
    locked_ = locked;
    txt_->setReadOnly(locked);
    emit designChanged(QStringLiteral("Locked"));
}

void AdvanceText::setTag1(const QString& list)
{
    tag1_ = list;
    emit designChanged(QStringLiteral("Tag1"));
}

// Refresh then reads Enabled() and hands it to the parts, the text box and the border colour.
void AdvanceText::setEnabledFlag(bool enabled)
{
    keepEnabledFlag(enabled);
    changed(QStringLiteral("Enabled"));
}

// The key before the call becomes OldKey even when the new key equals it, and KeyChange is raised
// every time. Handlers get copies, so writing to the reference arguments changes neither key_ nor
// oldKey_.
void AdvanceText::setKey(const QString& key)
{
    oldKey_ = key_;
    key_ = key;
    QString newKey = key_;
    QString previousKey = oldKey_;
    emit KeyChange(newKey, previousKey);
    emit designChanged(QStringLiteral("Key"));
}

// Keeps OldKey exactly as setKey does, but raises only designChanged.
void AdvanceText::setkey(const QString& key)
{
    oldKey_ = key_;
    key_ = key;
    emit designChanged(QStringLiteral("Key"));
}

void AdvanceText::setCaptionVisible(bool visible)
{
    captionVisible_ = visible;
    changed(QStringLiteral("CaptionVisible"));
}

// The caption getters read from the caption part, which holds the only copy of these values.
QString AdvanceText::CaptionText() const { return caption_->CaptionText(); }

void AdvanceText::setCaptionText(const QString& text)
{
    caption_->setCaptionText(text);
    changed(QStringLiteral("CaptionText"));
}

quint32 AdvanceText::CaptionForeColor() const { return caption_->CaptionForeColor(); }

void AdvanceText::setCaptionForeColor(quint32 color)
{
    caption_->setCaptionForeColor(color);
    changed(QStringLiteral("CaptionForeColor"));
}

quint32 AdvanceText::CaptionBackColor() const { return caption_->BackColor(); }

void AdvanceText::setCaptionBackColor(quint32 color)
{
    caption_->setBackColor(color);
    changed(QStringLiteral("CaptionBackColor"));
}

QFont AdvanceText::CaptionFont() const { return caption_->Font(); }

void AdvanceText::setCaptionFont(const QFont& font)
{
    caption_->setFont(font);
    changed(QStringLiteral("CaptionFont"));
}

qint32 AdvanceText::CaptionAlignment() const { return caption_->CaptionAlignment(); }

void AdvanceText::setCaptionAlignment(qint32 alignment)
{
    caption_->setCaptionAlignment(alignment);
    changed(QStringLiteral("CaptionAlignment"));
}

// Read through the part's InternalWidth and written through its setWidth; Refresh lays out with
// the part's Width.
double AdvanceText::CaptionWidth() const { return caption_->InternalWidth(); }

void AdvanceText::setCaptionWidth(double width)
{
    caption_->setWidth(width);
    changed(QStringLiteral("CaptionWidth"));
}

void AdvanceText::setUnitCaptionVisible(bool visible)
{
    unitCaptionVisible_ = visible;
    changed(QStringLiteral("UnitCaptionVisible"));
}

QString AdvanceText::UnitCaptionText() const { return unitCaption_->CaptionText(); }

void AdvanceText::setUnitCaptionText(const QString& text)
{
    unitCaption_->setCaptionText(text);
    emit designChanged(QStringLiteral("UnitCaptionText"));
    // The host sees the new text before the layout that follows, so it can resize the part.
    QString shown = text;
    // A copy is sent because the signal takes a non-const reference, so a handler's change does
    // not reach the part's text.
    emit UnitCaptionTextChange(shown);
    Refresh();
}

quint32 AdvanceText::UnitCaptionForeColor() const { return unitCaption_->CaptionForeColor(); }

void AdvanceText::setUnitCaptionForeColor(quint32 color)
{
    unitCaption_->setCaptionForeColor(color);
    changed(QStringLiteral("UnitCaptionForeColor"));
}

quint32 AdvanceText::UnitCaptionBackColor() const { return unitCaption_->BackColor(); }

void AdvanceText::setUnitCaptionBackColor(quint32 color)
{
    unitCaption_->setBackColor(color);
    changed(QStringLiteral("UnitCaptionBackColor"));
}

QFont AdvanceText::UnitCaptionFont() const { return unitCaption_->Font(); }

void AdvanceText::setUnitCaptionFont(const QFont& font)
{
    unitCaption_->setFont(font);
    changed(QStringLiteral("UnitCaptionFont"));
}

qint32 AdvanceText::UnitCaptionAlignment() const { return unitCaption_->CaptionAlignment(); }

void AdvanceText::setUnitCaptionAlignment(qint32 alignment)
{
    unitCaption_->setCaptionAlignment(alignment);
    changed(QStringLiteral("UnitCaptionAlignment"));
}

double AdvanceText::UnitCaptionWidth() const { return unitCaption_->InternalWidth(); }

void AdvanceText::setUnitCaptionWidth(double width)
{
    unitCaption_->setWidth(width);
    changed(QStringLiteral("UnitCaptionWidth"));
}

void AdvanceText::setButtonVisible(bool visible)
{
    buttonVisible_ = visible;
    changed(QStringLiteral("ButtonVisible"));
}

// Stored as well as applied, because releasing the button restores this colour.
void AdvanceText::setButtonBackColor(quint32 color)
{
    buttonBackColor_ = color;
    button_->setBackColor(color);
    changed(QStringLiteral("ButtonBackColor"));
}

quint32 AdvanceText::ButtonForeColor() const { return button_->CaptionForeColor(); }

void AdvanceText::setButtonForeColor(quint32 color)
{
    button_->setCaptionForeColor(color);
    changed(QStringLiteral("ButtonForeColor"));
}

// Stored only; the button shows it from the next press on.
void AdvanceText::setButtonBackColorOnClick(quint32 color)
{
    buttonBackColorOnClick_ = color;
    changed(QStringLiteral("ButtonBackColorOnClick"));
}

// Painted during Refresh, centred in the button, and only while the button is visible.
void AdvanceText::setButtonPicture(const QPixmap& picture)
{
    buttonPicture_ = picture;
    changed(QStringLiteral("ButtonPicture"));
}

double AdvanceText::ButtonWidth() const { return button_->InternalWidth(); }

void AdvanceText::setButtonWidth(double width)
{
    button_->setWidth(width);
    changed(QStringLiteral("ButtonWidth"));
}

QFont AdvanceText::TextFont() const { return txt_->font(); }

void AdvanceText::setTextFont(const QFont& font)
{
    txt_->setFont(font);
    changed(QStringLiteral("TextFont"));
}

void AdvanceText::applyTextColors()
{
    // The colours of an enabled field; a disabled one shows the platform's disabled colours.
    QPalette palette = txt_->palette();
    const QPalette platform = QApplication::palette(txt_);
    // Active and Inactive get the same colours, so the field looks alike whether or not its window
    // is active.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, color(textForeColor_));
        palette.setColor(group, QPalette::Base, color(textBackColor_));
    }
    // Disabled colours come from the application palette for the text box, never from the stored
    // colours.
    palette.setColor(QPalette::Disabled, QPalette::Text, platform.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::Base, platform.color(QPalette::Disabled, QPalette::Base));
    txt_->setPalette(palette);
}

void AdvanceText::setTextForeColor(quint32 color)
{
    textForeColor_ = color;
    applyTextColors();
    changed(QStringLiteral("TextForeColor"));
}

void AdvanceText::setTextBackColor(quint32 color)
{
    textBackColor_ = color;
    applyTextColors();
    changed(QStringLiteral("TextBackColor"));
}

void AdvanceText::setTextBordersColor(quint32 color)
{
    textBordersColor_ = color;
    text_->setBordersColor(color);
    changed(QStringLiteral("TextBordersColor"));
}

// Type 1 is the numeric type: a value that fieldNumberOf cannot read as a number comes back as a
// 16-bit zero rather than as the held text.
QVariant AdvanceText::TextValue() const
{
    if (type_ != 1)
        return value_;
    const auto number = fieldNumberOf(value_);
    return number ? QVariant(*number) : QVariant::fromValue(static_cast<qint16>(0));
}

std::optional<double> AdvanceText::numberValue() const
{
    return fieldNumberOf(value_);
}

// A value that reads as a number is stored as a double, which ShowFormattedValue formats even
// without a format; anything else is stored as given. No relayout follows.
void AdvanceText::setTextValue(const QVariant& value)
{
    const auto number = fieldNumberOf(value);
    value_ = number ? QVariant(*number) : value;
    emit designChanged(QStringLiteral("TextValue"));
    ShowFormattedValue();
}

QString AdvanceText::TextText() const
{
    return txt_->text();
}

// The text is stored as a string, so without a format it stays as typed; with a non-blank format
// and a readable number it is at once replaced by the formatted text.
void AdvanceText::setTextText(const QString& text)
{
    txt_->setText(text);
    value_ = text;
    emit designChanged(QStringLiteral("TextText"));
    ShowFormattedValue();
}

// The shown value is reformatted right away with the new format.
void AdvanceText::setTextFormat(const QString& format)
{
    format_ = format;
    emit designChanged(QStringLiteral("TextFormat"));
    ShowFormattedValue();
}

// Only TextValue reads the type; the shown text is not reformatted.
void AdvanceText::setTextType(qint32 type)
{
    type_ = type;
    emit designChanged(QStringLiteral("TextType"));
}

// Stored only; these setters check no value against the bounds.
void AdvanceText::setTextMax(double max)
{
    max_ = max;
    emit designChanged(QStringLiteral("TextMax"));
}

void AdvanceText::setTextMin(double min)
{
    min_ = min;
    emit designChanged(QStringLiteral("TextMin"));
}

void AdvanceText::setTextMaxLenght(double length)
{
    // Stored only: no length limit is applied to typing.
    maxLength_ = length;
    emit designChanged(QStringLiteral("TextMaxLenght"));
}

// The text part's left, not the text box's, whereas TextWidth reports the text box's width from
// the last Refresh.
double AdvanceText::TextLeft() const
{
    return text_->Left();
}

void AdvanceText::setTextAlignment(qint32 alignment)
{
    // Narrowed to 16 bits before it is stored.
    textAlignment_ = static_cast<qint16>(alignment);
    applyTextAlignment();
    emit designChanged(QStringLiteral("TextAlignment"));
}

void AdvanceText::applyTextAlignment()
{
    txt_->setAlignment(textBoxAlignment(textAlignment_));
}

// A format made only of spaces counts as none.
QString AdvanceText::formattedText(double number) const
{
    return format_.trimmed().isEmpty() ? numberToText(number) : formatNumber(number, format_);
}

void AdvanceText::ShowFormattedValue()
{
    // A typed text without a format stays as typed.
    const auto number = fieldNumberOf(value_);
    // Example: value_ holding the string "2.50" with no format shows "2.50". The same input given
    // to setTextValue is stored as a double, if fieldNumberOf reads it as 2.5, and then shows as
    // numberToText writes it.
    const bool formatted = number && (!format_.trimmed().isEmpty() || value_.typeId() == QMetaType::Double);
    txt_->setText(formatted ? formattedText(*number) : value_.toString());
}

// Lays the parts out from left to right on the scale dimensions: the caption at the left, the unit
// caption at the right, the text part between them, the button at the right end inside the text
// part, and the text box in what remains.
void AdvanceText::Refresh()
{
    const bool enabled = Enabled();
    QWidget::setEnabled(enabled);
    // A disabled field draws its text border in a fixed colour instead of the stored one, which is
    // kept for when it is enabled again.
    text_->setBordersColor(enabled ? textBordersColor_ : 0xC0C0C0);
    for (ControlBase* part : {static_cast<ControlBase*>(button_), static_cast<ControlBase*>(caption_),
                              static_cast<ControlBase*>(unitCaption_)})
        part->setEnabledFlag(enabled);
    txt_->setEnabled(enabled);

    const double cw = ScaleWidth();
    const double ch = ScaleHeight();
    const double cl = ScaleLeft();
    const double ct = ScaleTop();
    double w = cw;
    double x = cl;
    // A visible caption takes its width from the text part, which then starts right after it.
    if (captionVisible_) {
        caption_->setTop(ct);
        caption_->setHeight(ch);
        caption_->setLeft(cl);
        w -= caption_->Width();
        x = caption_->Width();
    }
    caption_->setVisible(captionVisible_);
    if (unitCaptionVisible_) {
        unitCaption_->setTop(ct);
        unitCaption_->setHeight(ch);
        // A field too narrow for both gives up its text box, never the caption to the unit.
        const double unitLeft = std::max(cw - unitCaption_->Width(), x);
        unitCaption_->setLeft(unitLeft);
        // Example: a scale width of 3000 with a caption of 800 and a unit caption of 500 puts the
        // unit at 2500 and leaves 1700 for the text part; at 1000 the unit starts at 800 and the
        // text part gets 0.
        w = unitLeft - x;
    }
    unitCaption_->setVisible(unitCaptionVisible_);
    text_->setLeft(x);
    text_->setTop(ct);
    text_->setWidth(w);
    text_->setHeight(ch);
    // From here on, w is measured inside the text part's border.
    w = text_->InternalWidth();
    if (buttonVisible_) {
        button_->setTop(text_->InternalTop());
        button_->setHeight(text_->InternalHeight());
        // Right-aligned inside the text part: the inner width plus the right gap, less the
        // button's inner width; the text box then loses the button's full width.
        button_->setLeft(w + text_->BorderRightGap() - button_->InternalWidth());
        w -= button_->Width();
        if (!buttonPicture_.isNull()) {
            const QSizeF pictureSize = buttonPicture_.deviceIndependentSize();
            // Centres the picture in the button, with the picture's size converted from pixels to
            // twips to match the button's units.
            const qint32 x1 = halfOf(button_->Width()) - halfOf(pictureSize.width() * TwipsPerPixel);
            const qint32 y1 = halfOf(button_->Height()) - halfOf(pictureSize.height() * TwipsPerPixel);
            // A disabled field shows its picture as the platform shows a disabled icon.
            const QPixmap shown = enabled ? buttonPicture_
                                          : QIcon(buttonPicture_).pixmap(pictureSize.toSize(), devicePixelRatioF(), QIcon::Disabled);
            button_->PaintPic(shown, static_cast<float>(x1), static_cast<float>(y1));
        }
    }
    button_->setVisible(buttonVisible_);
    txtGeometry_.left = text_->InternalLeft();
    txtGeometry_.top = text_->InternalTop();
    // A negative inner height leaves the text box at the height it already had.
    if (text_->InternalHeight() >= 0)
        txtGeometry_.height = text_->InternalHeight();
    // A text box with no room left shrinks to nothing rather than run under the unit.
    txtGeometry_.width = std::max(w, 0.0);
    placeWidget(txt_, txtGeometry_);
    // Applied again on every layout, so the text box always matches Locked.
    txt_->setReadOnly(locked_);
}

// Each resize and each show lay the parts out again, because Refresh works from the current scale
// dimensions.
void AdvanceText::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    Refresh();
}

void AdvanceText::showEvent(QShowEvent* event)
{
    ControlBase::showEvent(event);
    Refresh();
}
