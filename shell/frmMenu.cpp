/*
 * Shows the start menu, a frameless grey dialog with a white picture box holding three choice
 * pictures and two captions: index 0 is close, 1 standard, 2 inverter. Timer2 fades the dialog in
 * by 40 alpha every 50 ms. After that, Timer1 polls the cursor every 100 ms through the
 * CursorProvider. It swaps each choice between its off and on picture, depending on whether the
 * pointer is over a non-white pixel of it. A click, Enter or Space on the focused choice, or Esc
 * stores the choice with setMenuChoice and accepts. done stops both timers.
 */
#include "shell/frmMenu.h"

#include "controls/TwipsGeometry.h"
#include "core/DialogRunner.h"
#include "core/ModuleApplication.h"
#include "shell/ModuleBlend.h"
#include "shell/ScreenPlacement.h"
#include "shell/SvgPicture.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Reads the real pointer and the widget under it; used when the menu is given no provider.
class SystemCursor final : public CursorProvider
{
public:
    QPoint pos() const override { return QCursor::pos(); }
    QWidget* widgetAt(const QPoint& globalPosition) const override { return QApplication::widgetAt(globalPosition); }
};

const SystemCursor& systemCursor()
{
    // A single instance, built on first use, lasts until the program exits.
    static const SystemCursor cursor;
    return cursor;
}

// A picture of the start menu at its design size in twips.
QImage picture(const char* name, double widthTwips, double heightTwips, qreal devicePixelRatio)
{
    // Converts the twips to logical pixels, then renders the picture at the screen's ratio.
    return svgPicture(QString::fromLatin1(name), QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)), devicePixelRatio);
}

} // namespace

// A choice: a white picture box showing its picture at its top-left corner.
class ChoicePicture final : public QLabel
{
public:
    ChoicePicture(int index, QWidget* parent) : QLabel(parent), index_(index)
    {
        // Named with its index, for example "pictureChoices(1)".
        setObjectName(QStringLiteral("pictureChoices(%1)").arg(index));
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

    int index() const { return index_; }

    void showImage(const QImage& image)
    {
        image_ = image;
        setPixmap(QPixmap::fromImage(image));
    }
    const QImage& image() const { return image_; }
    std::function<void(int)> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release counts only inside the picture, so dragging off it before letting go picks
        // nothing.
        if (rect().contains(event->position().toPoint()) && clicked)
            clicked(index_);
    }

    // The keyboard's choice is framed; the highlight stays the pointer's.
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The dotted frame is inset one pixel so that it stays inside the white box.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    int index_;
    QImage image_;
};

frmMenu::frmMenu(QWidget* owner, const CursorProvider* provider)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), provider_(provider ? *provider : systemCursor())
{
    setObjectName(QStringLiteral("frmMenu"));
    setFixedSize(twipsToPixels(11445), twipsToPixels(4230));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(grey);

    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    picture1_->setPalette(white);
    placeWidget(picture1_, {15, 15, 11415, 4200});

    const TwipsRect choiceRects[] = {{4920, 3360, 1980, 720}, {120, 240, 5700, 3370}, {6000, 240, 5340, 3370}};
    for (int i = 0; i < 3; ++i) {
        auto* choice = new ChoicePicture(i, picture1_);
        // The design rectangles are in dialog twips. The white box sits at 15,15, so 15 is taken
        // off, for example 6000,240 becomes 5985,225 inside the box.
        placeWidget(choice, {choiceRects[i].left - 15, choiceRects[i].top - 15, choiceRects[i].width, choiceRects[i].height});
        // The callback carries the index the choice was built with.
        choice->clicked = [this](int index) { pictureChoices_Click(index); };
        choices_.append(choice);
    }
    // The small closing choice overlaps the standard one's box and lies above it.
    choices_[0]->raise();
    // Tab and the arrow keys go standard, inverter, close; Enter or Space chooses.
    for (ChoicePicture* choice : keyboardOrder())
        choice->setFocusPolicy(Qt::TabFocus);
    // Matches keyboardOrder: standard, inverter, then close.
    QWidget::setTabOrder(choices_[1], choices_[2]);
    QWidget::setTabOrder(choices_[2], choices_[0]);
    // The standard choice starts with the keyboard focus.
    choices_[1]->setFocus();
    const qreal ratio = devicePixelRatioF();
    // Indexed like choices_: the close picture is first.
    imageOff_ = {picture("choice_close_off", 1935, 690, ratio), picture("choice_standard_off", 5580, 3405, ratio),
                 picture("choice_inverter_off", 5190, 3390, ratio)};
    imageOn_ = {picture("choice_close_on", 1935, 690, ratio), picture("choice_standard_on", 5580, 3405, ratio),
                picture("choice_inverter_on", 5160, 3375, ratio)};

    const struct {
        const char* text;
        TwipsRect rect;
    } labels[] = {{"Standard compressors", {120, 3720, 5655, 255}}, {"Inverter compressors", {6000, 3720, 5415, 255}}};
    // The captions sit in the white box, so their design rectangles are shifted by 15 twips as
    // well.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(labels[i].text), picture1_);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(QFont(QStringLiteral("Tahoma"), 10));
        placeWidget(label, {labels[i].rect.left - 15, labels[i].rect.top - 15, labels[i].rect.width, labels[i].rect.height});
    }

    // Timer2 steps the fade every 50 ms; Timer1 polls the pointer every 100 ms once the fade is
    // done.
    timer2_.setInterval(50);
    timer1_.setInterval(100);
    connect(&timer2_, &QTimer::timeout, this, &frmMenu::Timer2_Timer);
    connect(&timer1_, &QTimer::timeout, this, &frmMenu::Timer1_Timer);

    // Load
    tracking_ = false;
    // Presets choice 0, the same choice Esc gives.
    setMenuChoice(0);
    // Timer2_Timer restores the style saved here once the window is fully opaque.
    savedExStyle_ = GetExStyle(*this);
    alpha_ = 0;
    // The dialog starts fully transparent.
    SetLayeredAlpha(*this, alpha_);
    // No choice has index -1, so every choice shows its off picture.
    HighlightChoice(-1);
    timer2_.start();
}

frmMenu::~frmMenu() = default;

QLabel* frmMenu::pictureChoices(int index) const
{
    // Any index outside 0–2 gives nullptr.
    return index >= 0 && index < choices_.size() ? choices_[index] : nullptr;
}

bool frmMenu::isHighlighted(int index) const
{
    // A choice counts as highlighted when its current picture compares equal to its on picture.
    return index >= 0 && index < choices_.size() && choices_[index]->image() == imageOn_[index];
}

void frmMenu::showEvent(QShowEvent* event)
{
    // Centred on the owner each time it is shown, after any moves of the owner.
    if (QWidget* owner = parentWidget())
        centreOnOwner(*this, *owner);
    QDialog::showEvent(event);
}

void frmMenu::Timer2_Timer()
{
    // Each tick stops the timer and starts it again only while the fade is still going.
    timer2_.stop();
    // The alpha runs 40, 80, …, 240, then 255 on the seventh tick, which is about 350 ms in all.
    alpha_ = qMin(alpha_ + 40, 255);
    SetLayeredAlpha(*this, alpha_);
    // The window system takes the new alpha with the repaint; without one it would wait
    // for the next round trip, and the whole ramp would arrive at once at the end.
    update();
    if (alpha_ < 255) {
        timer2_.start();
    } else {
        SetExStyle(*this, savedExStyle_);
        tracking_ = true;
        if (tracking_)
            timer1_.start();
    }
    // Lets the requested repaint run before the slot returns.
    QCoreApplication::processEvents();
}

QRgb frmMenu::pictureColorAt(int index, const QPoint& globalPosition) const
{
    const QImage& image = choices_[index]->image();
    // Maps the position into the label's logical pixels, then scales it by the image's ratio: at
    // ratio 2, logical (10,5) reads pixel (20,10).
    const QPoint device = (QPointF(choices_[index]->mapFromGlobal(globalPosition)) * image.devicePixelRatio()).toPoint();
    // Points outside the image count as white, so they never highlight.
    return image.valid(device) ? image.pixel(device) : qRgb(255, 255, 255);
}

void frmMenu::Timer1_Timer()
{
    timer1_.stop();
    const QPoint position = provider_.pos();
    // If no widget is under the pointer (it is outside the program's windows), the highlights stay
    // as they are.
    if (QWidget* under = provider_.widgetAt(position)) {
        // Every choice ahead of the one under the pointer clears all highlights. On the matching
        // choice, a non-white pixel then lights that choice alone. Over any widget that is no
        // choice, all highlights end up cleared.
        for (int i = 0; i < choices_.size(); ++i) {
            if (choices_[i] != under) {
                HighlightChoice(-1);
                continue;
            }
            if (pictureColorAt(i, position) != qRgb(255, 255, 255))
                HighlightChoice(static_cast<qint16>(i));
            break;
        }
    }
    // done clears tracking_, so polling ends with the dialog.
    if (tracking_)
        timer1_.start();
}

void frmMenu::HighlightChoice(qint16 index)
{
    // The choice at the given index shows its on picture and every other choice its off picture.
    for (int i = 0; i < choices_.size(); ++i)
        choices_[i]->showImage(i == index ? imageOn_[i] : imageOff_[i]);
}

void frmMenu::pictureChoices_Click(int index)
{
    setMenuChoice(static_cast<std::uint8_t>(index));
    done(QDialog::Accepted);
}

QList<ChoicePicture*> frmMenu::keyboardOrder() const
{
    return {choices_[1], choices_[2], choices_[0]};
}

void frmMenu::keyPressEvent(QKeyEvent* event)
{
    const QList<ChoicePicture*> order = keyboardOrder();
    // Stays -1 when no choice has the focus.
    int focused = -1;
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] == focusWidget())
            focused = i;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        pictureChoices_Click(0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (focused >= 0)
            pictureChoices_Click(order[focused]->index());
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // From no focus (-1), Right goes to order[0], the standard choice; from close it wraps
        // back to standard.
        order[(focused + 1) % order.size()]->setFocus(Qt::TabFocusReason);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // qMax treats no focus as the first place: (0 + 3 - 1) % 3 = 2, which is close.
        order[(qMax(focused, 0) + order.size() - 1) % order.size()]->setFocus(Qt::BacktabFocusReason);
        return;
    default:
        // Unhandled keys are ignored, so they pass on to the parent.
        event->ignore();
    }
}

void frmMenu::done(int result)
{
    // With tracking_ false, Timer1_Timer cannot restart its timer once the dialog closes.
    tracking_ = false;
    timer1_.stop();
    timer2_.stop();
    QDialog::done(result);
}
