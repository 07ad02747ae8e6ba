#include "shell/MDIMain.h"

#include "controls/ControlColor.h"
#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "forms/FormParameters.h"
#include "shell/ListViewHelpers.h"
#include "shell/VersionText.h"
#include "shell/WheelForwarding.h"
#include "shell/frmpG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Quendrix"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/pictures/window_icon.svg")));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setViewMode(QMdiArea::SubWindowView);
    mdiArea_->setBackground(resolveColor(0x8000000C, palette()));
    setCentralWidget(mdiArea_);

    buildMenus();
    buildCoolBar();
    buildStatusBar();
    progressWindow_ = new frmpG(*this);

    timerMenu_.setInterval(800);
    timerMenu_.setSingleShot(true);
    connect(&timerMenu_, &QTimer::timeout, this, [this] {
        timerMenu_.stop();
        emit firstActivated(); // a window manager that never activates us still ends the splash
        NewSelection();
    });
    timerBlinking_.setInterval(800);
    connect(&timerBlinking_, &QTimer::timeout, this, &MDIMain::timerBlinking_Timer);

    Load();
}

MDIMain::~MDIMain()
{
    UnhookWheel(*this);
}

void MDIMain::Load()
{
    if (isCompiled())
        HookWheel(*this, [this] { return activeSelectionWindow(); });
    windowCounter_ = 0;
    ApplyFormParameters(QStringLiteral("frm"), QStringLiteral("MDIMain"), QStringLiteral("eng"), *this);
    UpdateBuildsMenu();

    // A catalogue fault is shown once; the window opens with what was read.
    bool faultShown = false;
    auto report = [&faultShown](const DatabaseException& e) {
        if (!faultShown)
            MsgBox(e.description());
        faultShown = true;
    };
    try {
        populateDictionary(oApplication().User().language());
    } catch (const DatabaseException& e) {
        report(e);
    }
    Traduci();
    try {
        populateLanguages();
    } catch (const DatabaseException& e) {
        report(e);
    }

    setWindowTitle(QStringLiteral("Quendrix ") + programVersionText());
    OpenForms();
    if (isAlphaVersion())
        timerBlinking_.start();
    timerMenu_.start();
}

void MDIMain::timerBlinking_Timer()
{
    auto part = [] { return static_cast<int>(QRandomGenerator::global()->generateDouble() * 255 + 1); };
    QPalette colours = lAlphaVersion_->palette();
    colours.setColor(QPalette::WindowText, QColor(part(), part(), part()));
    lAlphaVersion_->setPalette(colours);
    lAlphaVersion_->setVisible(!lAlphaVersion_->isVisible());
}

bool MDIMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picBand1_ && event->type() == QEvent::Resize)
        picBand1_Resize();
    return QMainWindow::eventFilter(watched, event);
}

bool MDIMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        emit firstActivated();
    }
    return QMainWindow::event(event);
}

void MDIMain::closeEvent(QCloseEvent* event)
{
    // A running selection still uses its window and the catalogue.
    if (frmpG::isAnyLoaded()) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

void MDIMain::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    timerMenu_.stop();
    timerBlinking_.stop();
    UnhookWheel(*this);
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        sub->close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    releaseApplication();
    releaseDatabase();
}
