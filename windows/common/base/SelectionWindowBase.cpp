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
    // The application's signals reach this window until QObject lets go of it, long after
    // its own members are gone: closing the window moves the focus.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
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
    const bool listed = lvCps_->topLevelItemCount() > 0;
    if (!listed || !lvCps_->selectedItems().isEmpty()) {
        services_.enableToolbarButton(QStringLiteral("frecciaup"), listed);
        services_.enableToolbarButton(QStringLiteral("frecciadown"), listed);
    }
    services_.enableGroupBy(listed);
    services_.enableToolbarButton(QStringLiteral("export"), listed);
    showRowCommands();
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
    const bool wasActive = active_;
    active_ = sub == watchedSubWindow_;
    // Active first: the activation sets the main window's commands, which only the active window does.
    if (active_ && !wasActive)
        Form_Activate();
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

