#include "windows/common/base/SelectionWindowBase.h"

#include "controls/Container.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "engine/clsSelections.h"
#include "shell/MainWindowServices.h"
#include "windows/common/inputs/KeyNumber.h"
#include "windows/common/report/Report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>

SelectionWindowBase::SelectionWindowBase(SelectionWindowPolicy policy, MainWindowServices& services, QWidget* parent)
    : SelectionWindow(parent), policy_(std::move(policy)), services_(services)
{
    setObjectName(policy_.formName);
    buildControls();
    connectInputs();
    connect(buttonCoolFrame1_, &QToolButton::clicked, this, &SelectionWindowBase::ButtonCoolFrame1_ButtonClick);
    if (lnkCalculate_)
        connect(lnkCalculate_, &ctlBtn::Click, this, [this] { lnkCalculate_Click(); });
    watchKeyboard();
}

SelectionWindowBase::~SelectionWindowBase()
{
    qApp->removeEventFilter(this);
}

void SelectionWindowBase::setKey(const QString& key)
{
    key_ = key;
    if (loaded_)
        return;
    loaded_ = true;
    // A load that fails half-way still leaves a window for the tab the main window added.
    try {
        loadWindow();
    } catch (const std::exception&) {
    }
}

void SelectionWindowBase::setDescription(const QString& description)
{
    description_ = description;
    setWindowTitle(description);
}

void SelectionWindowBase::beginLoad()
{
    CatalogKey = QStringLiteral("Eng");
    KeyPrefix = QStringLiteral("frmselection");
    splitter1_->setChild2(QStringLiteral("frame2"));
    splitter2_->hide();
    frame2_->show();
    measureUnit_ = keyNumber(services_.measureUnitsKey());
    applyTemperatureBounds();
    services_.enableMeasureUnits(true);
}

void SelectionWindowBase::Quit()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void SelectionWindowBase::CloseFrame(bool value)
{
    splitter1_->setMinSize1(0);
    if (value) {
        // A collapsed pane's 0 is no position to come back to.
        if (splitter1_->SplitterPos() > 0)
            SavedSplitterPos = splitter1_->SplitterPos();
        splitter1_->setSplitterPos(0);
        return;
    }
    if (SavedSplitterPos > 0)
        splitter1_->setSplitterPos(SavedSplitterPos);
    else if (splitter1_->SplitterPos() <= 0)
        splitter1_->setSplitterPos(6570);
}

void SelectionWindowBase::ButtonCoolFrame1_ButtonClick()
{
    services_.setFrameResizeValue(true);
    CloseFrame(true);
}

void SelectionWindowBase::EnableFrameResizeButton()
{
    services_.enableToolbarButton(QStringLiteral("frameresize"), true);
}

void SelectionWindowBase::Form_Activate()
{
    EnableFrameResizeButton();
    // The main window's button shows this window's pane, not the last window's.
    services_.setFrameResizeValue(splitter1_->SplitterPos() <= 0);
    services_.selectTab(key_);
    if (policy_.writeUnitOnActivate)
        services_.setMeasureUnitsKey(QString::number(measureUnit_));
    if (lvCps_->topLevelItemCount() > 0) {
        if (!lvCps_->selectedItems().isEmpty()) {
            for (const char* key : {"frecciaup", "frecciadown", "print", "printpreview"})
                services_.enableToolbarButton(QString::fromLatin1(key), true);
            for (const char* name : {"mnu_file_print", "mnu_file_printpreview"})
                services_.enableMenuItem(QString::fromLatin1(name), true);
        }
        showCopyCommand();
        services_.enableGroupBy(true);
        services_.enableToolbarButton(QStringLiteral("export"), true);
        return;
    }
    services_.enableToolbarButton(QStringLiteral("frecciaup"), false);
    services_.enableToolbarButton(QStringLiteral("frecciadown"), false);
    services_.enableGroupBy(false);
    for (const char* key : {"print", "printpreview", "export"})
        services_.enableToolbarButton(QString::fromLatin1(key), false);
    services_.enableMenuItem(QStringLiteral("mnu_file_print"), false);
    services_.enableMenuItem(QStringLiteral("mnu_file_printpreview"), false);
    showCopyCommand();
}

void SelectionWindowBase::changeEvent(QEvent* event)
{
    SelectionWindow::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        watchActivation();
}

void SelectionWindowBase::watchActivation()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == watchedSubWindow_)
        return;
    watchedSubWindow_ = sub;
    // The area is the sub-window's parent's parent (its viewport lies between) once it is added.
    for (QWidget* up = sub->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(up)) {
            connect(area, &QMdiArea::subWindowActivated, this, &SelectionWindowBase::onSubWindowActivated);
            if (area->activeSubWindow() == sub)
                onSubWindowActivated(sub);
            return;
        }
    }
}

void SelectionWindowBase::onSubWindowActivated(QMdiSubWindow* sub)
{
    // No window (the program lost the focus to a dialog) is no change of the active window.
    if (!sub)
        return;
    const bool mine = sub == watchedSubWindow_;
    if (mine && !active_)
        Form_Activate();
    active_ = mine;
}

void SelectionWindowBase::resizeEvent(QResizeEvent* event)
{
    SelectionWindow::resizeEvent(event);
    splitter1_->Move(0, 0, pixelsToTwips(width()), pixelsToTwips(height()));
}

void SelectionWindowBase::closeEvent(QCloseEvent* event)
{
    SelectionWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    Unload();
}

void SelectionWindowBase::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // Each step on its own: one that fails does not keep the next from running.
    try {
        Selection.reset();
    } catch (const std::exception&) {
    }
    try {
        services_.removeTab(key_);
    } catch (const std::exception&) {
    }
    try {
        services_.OpenForms();
    } catch (const std::exception&) {
    }
    try {
        Report::unload(this);
    } catch (const std::exception&) {
    }
}

bool SelectionWindowBase::ownsMainCommands() const
{
    // A window outside the main window's area (built alone) has no other window to defer to.
    return !watchedSubWindow_ || active_;
}

bool SelectionWindowBase::resultsShown() const
{
    return !splitter2_->isHidden();
}

