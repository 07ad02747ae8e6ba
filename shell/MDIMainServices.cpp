/*
 * Implements the main-window lookups that the selection windows use, over the menu actions, tool
 * bar buttons, tab strip and band fields. Actions are found by object name with case ignored: the
 * first match wins and a miss gives null. The enable and check wrappers then do nothing on a miss.
 * Tabs are found by the window key held in their data. The frameresize accessors use their lookup
 * without a check, so that button must exist.
 */
#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"

#include <QTabBar>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QAction* findByName(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions) {
        if (sameName(action->objectName(), name))
            return action;
    }
    return nullptr;
}

} // namespace

QAction* MDIMain::menuItem(const QString& name) const
{
    return findByName(menuItems_, name);
}

QAction* MDIMain::toolbarButton(const QString& key) const
{
    return findByName(buttons_, key);
}

void MDIMain::selectTab(const QString& key)
{
    for (int i = 0; i < tabStrip_->count(); ++i) {
        // Only the first tab whose key matches is chosen.
        if (sameName(tabStrip_->tabData(i).toString(), key)) {
            tabStrip_->setCurrentIndex(i);
            return;
        }
    }
}

void MDIMain::removeTab(const QString& key)
{
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (sameName(tabStrip_->tabData(i).toString(), key)) {
            // The loop stops at the first match, so a later tab with the same key stays, and the
            // shifted indices after the removal are never walked.
            tabStrip_->removeTab(i);
            return;
        }
    }
}

void MDIMain::enableToolbarButton(const QString& key, bool enabled)
{
    if (QAction* button = toolbarButton(key))
        button->setEnabled(enabled);
    // The Tools menu's export runs what the button's items run: the two are on and off together.
    if (sameName(key, QStringLiteral("export")))
        enableMenuItem(QStringLiteral("mnu_tools_export"), enabled);
}

bool MDIMain::frameResizeValue() const
{
    return toolbarButton(QStringLiteral("frameresize"))->isChecked();
}

void MDIMain::setFrameResizeValue(bool pressed)
{
    toolbarButton(QStringLiteral("frameresize"))->setChecked(pressed);
}

void MDIMain::enableMenuItem(const QString& name, bool enabled)
{
    if (QAction* item = menuItem(name))
        item->setEnabled(enabled);
}

void MDIMain::checkMenuItem(const QString& name, bool checked)
{
    if (QAction* item = menuItem(name))
        item->setChecked(checked);
}

QString MDIMain::measureUnitsKey() const
{
    return cmbmeasureunits_->Key();
}

void MDIMain::setMeasureUnitsKey(const QString& key)
{
    cmbmeasureunits_->setKey(key);
}

void MDIMain::enableMeasureUnits(bool enabled)
{
    cmbmeasureunits_->setEnabledFlag(enabled);
}

QString MDIMain::groupByKey() const
{
    return cmbGroupBy_->Key();
}

void MDIMain::enableGroupBy(bool enabled)
{
    cmbGroupBy_->setEnabledFlag(enabled);
}
