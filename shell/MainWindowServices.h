#pragma once

#include <QString>

class QMenu;
class frmpG;

// What the selection windows use of the main window.
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    // Tabs are found by the window key (case ignored); an unknown key does nothing.
    virtual void selectTab(const QString& key) = 0;
    virtual void removeTab(const QString& key) = 0;
    virtual void OpenForms() = 0;

    // A button of either tool bar by its key (case ignored); no such button: nothing. The Tools
    // menu's export item follows the "export" button.
    virtual void enableToolbarButton(const QString& key, bool enabled) = 0;
    // The "frameresize" button's Value; setting it runs no click.
    virtual bool frameResizeValue() const = 0;
    virtual void setFrameResizeValue(bool pressed) = 0;

    // Menu items by name (case ignored); no such item: nothing.
    virtual void enableMenuItem(const QString& name, bool enabled) = 0;
    virtual void checkMenuItem(const QString& name, bool checked) = 0;
    // The results list's context menu mnu_cpspopup.
    virtual QMenu* cpsPopupMenu() = 0;

    // The band field cmbmeasureunits: writing its key raises its KeyChange.
    virtual QString measureUnitsKey() const = 0;
    virtual void setMeasureUnitsKey(const QString& key) = 0;
    virtual void enableMeasureUnits(bool enabled) = 0;
    // The band field cmbGroupBy.
    virtual QString groupByKey() const = 0;
    virtual void enableGroupBy(bool enabled) = 0;

    // The one progress window, shown while a selection runs.
    virtual frmpG& progressWindow() = 0;
};
