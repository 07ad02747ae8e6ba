#include "shell/frmpG.h"

#include "controls/Container.h"
#include "controls/ctlBtn.h"
#include "controls/TwipsGeometry.h"
#include "core/ModuleApplication.h"
#include "shell/formHide.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include <memory>

namespace {

int loadedCount = 0;

QLabel* boldLabel(const QString& name, const QString& text, const TwipsRect& twips, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setBold(true);
    label->setFont(font);
    placeWidget(label, twips);
    return label;
}

Container* frame(const QString& name, const TwipsRect& twips, qint32 gap, QWidget* parent)
{
    auto* container = new Container(name, parent);
    container->setBackColor(0x8000000F);
    container->setBordersColor(0x808080);
    container->setBorderVisible(true);
    container->setBorderRightGap(gap);
    container->setBorderBottomGap(gap);
    container->setCaptionVisible(false);
    container->Move(twips.left, twips.top, twips.width, twips.height);
    return container;
}

} // namespace

frmpG::frmpG(QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmpG"));
    // The keyboard stays with the main window. A window that took the activation at each run and
    // handed it back at its end left the main window active for the window manager but without
    // the keyboard for the program. Qt activates every modal window it shows, so the window
    // holds the input back itself (eventFilter) instead of being modal.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twipsToPixels(6000), twipsToPixels(1590));

    container1_ = frame(QStringLiteral("Container1"), {0, 0, 6000, 1575}, 8, this);
    label1_ = boldLabel(QStringLiteral("Label1"), QString(), {135, 240, 840, 255}, container1_);
    labelDots_ = boldLabel(QStringLiteral("LabelDots"), QString(), {1000, 240, 375, 255}, container1_);
    container2_ = frame(QStringLiteral("Container2"), {120, 600, 5755, 495}, 25, container1_);

    pg_ = new QProgressBar(container2_);
    pg_->setObjectName(QStringLiteral("pg"));
    pg_->setRange(0, 100);
    pg_->setTextVisible(false);
    placeWidget(pg_, {30, 15, 5690, 435});

    btnAbort_ = new ctlBtn(QStringLiteral("btnAbort"), container1_);
    btnAbort_->setBackColor(0x8000000F);
    btnAbort_->setBorderColor(0xC0C0C0);
    btnAbort_->setBorderColorMouseMove(0);
    btnAbort_->setForeColor(0);
    btnAbort_->setFont(QFont(QStringLiteral("Tahoma"), 8));
    btnAbort_->Move(4655, 1125, 1215, 375);
    connect(btnAbort_, &ctlBtn::Click, this, &frmpG::btnAbort_Click);

    timer1_.setInterval(600);
    connect(&timer1_, &QTimer::timeout, this, &frmpG::Timer1_Timer);
    restoreDesign();
}

frmpG::~frmpG()
{
    Unload();
}

bool frmpG::isAnyLoaded()
{
    return loadedCount > 0;
}

void frmpG::restoreDesign()
{
    label1_->setText(QStringLiteral("Selection"));
    labelDots_->setText(QStringLiteral("..."));
    btnAbort_->setCaption(QStringLiteral("Abort"));
    btnAbort_->setEnabledFlag(true);
    pg_->setValue(0);
}

void frmpG::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    ++loadedCount;
    restoreDesign();

    overlay_ = new formHide(mainWindow_);
    overlay_->show();
    overlay_->raise();
    Transparency(125);

    setAbortSelection(false);
    spacePressed_ = false;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAbort_->setCaption(oApplication().DictionaryRead(QStringLiteral("frmpg.btnabort.caption")));
    timer1_.start();

    const QRect owner = mainWindow_.frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void frmpG::Unload()
{
    if (!loaded_)
        return;
    timer1_.stop();
    delete overlay_;
    hide();
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    loaded_ = false;
    --loadedCount;
}

void frmpG::Transparency(qint32 value)
{
    if (overlay_)
        overlay_->setAlpha(value);
}

void frmpG::Timer1_Timer()
{
    timer1_.stop();
    const QString dots = labelDots_->text();
    labelDots_->setText(dots.size() == 3 ? QString() : QString(dots.size() + 1, QLatin1Char('.')));
    if (loaded_)
        timer1_.start();
}

bool frmpG::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        break;
    default:
        return false;
    }
    // A modal dialog the run opens (a message box) is over everything, as under modality: the run
    // waits for its answer.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    for (const QWidget* open : {static_cast<const QWidget*>(this), static_cast<const QWidget*>(QApplication::activeModalWidget())}) {
        if (open && (watched == open->windowHandle() || (widget && widget->window() == open)))
            return false;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        passToAbort(*static_cast<QKeyEvent*>(event));
    // An accepted override keeps a shortcut from firing as well.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

void frmpG::passToAbort(const QKeyEvent& key)
{
    // The keyboard stays with the main window during a run, so Abort takes its keys as if it had
    // the focus. Only a press made during the run counts: the Enter whose press started the run,
    // or the Space whose release did, aborts nothing.
    const bool space = key.key() == Qt::Key_Space;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool press = key.type() == QEvent::KeyPress;
    if (space && press && !key.isAutoRepeat())
        spacePressed_ = true;
    if (space ? !spacePressed_ : !(enter && press && !key.isAutoRepeat()))
        return;
    if (space && !press && !key.isAutoRepeat())
        spacePressed_ = false;
    const std::unique_ptr<QEvent> copy(key.clone());
    QCoreApplication::sendEvent(btnAbort_, copy.get());
}

void frmpG::closeEvent(QCloseEvent* event)
{
    if (!loaded_) {
        event->accept();
        return;
    }
    event->ignore();
    btnAbort_Click();
}

void frmpG::btnAbort_Click()
{
    if (!loaded_)
        return;
    btnAbort_->setEnabledFlag(false);
    setAbortSelection(true);
}
