/*
 * Stands in for the main window's services: each command appends its name and arguments to calls,
 * so a test can compare the exact sequence. The getters answer from public fields that the test
 * sets beforehand.
 */
#pragma once

#include "shell/MainWindowServices.h"

#include <QMenu>
#include <QStringList>

// Records what a selection window asks of the main window.
class FakeMainWindowServices final : public MainWindowServices
{
public:
    void selectTab(const QString& key) override { calls.append(QStringLiteral("selectTab(%1)").arg(key)); }
    void removeTab(const QString& key) override { calls.append(QStringLiteral("removeTab(%1)").arg(key)); }
    void OpenForms() override { calls.append(QStringLiteral("OpenForms")); }
    void enableToolbarButton(const QString& key, bool enabled) override
    {
        calls.append(QStringLiteral("enableToolbarButton(%1,%2)").arg(key).arg(enabled));
    }
    // Reading or setting the frame-resize state is not logged; it only changes frameResize.
    bool frameResizeValue() const override { return frameResize; }
    void setFrameResizeValue(bool pressed) override { frameResize = pressed; }
    void enableMenuItem(const QString& name, bool enabled) override
    {
        calls.append(QStringLiteral("enableMenuItem(%1,%2)").arg(name).arg(enabled));
    }
    void checkMenuItem(const QString& name, bool checked) override
    {
        calls.append(QStringLiteral("checkMenuItem(%1,%2)").arg(name).arg(checked));
    }
    // The menu is owned by this fake, so the pointer lives as long as the fake does.
    QMenu* cpsPopupMenu() override { return &popup; }
    QString measureUnitsKey() const override { return measureUnits; }
    void setMeasureUnitsKey(const QString& key) override
    {
        // The key is stored before logging, so a later measureUnitsKey returns it.
        measureUnits = key;
        calls.append(QStringLiteral("setMeasureUnitsKey(%1)").arg(key));
    }
    void enableMeasureUnits(bool enabled) override { calls.append(QStringLiteral("enableMeasureUnits(%1)").arg(enabled)); }
    QString groupByKey() const override { return groupBy; }
    void enableGroupBy(bool enabled) override { calls.append(QStringLiteral("enableGroupBy(%1)").arg(enabled)); }
    // Dereferences progress, so a test reaching this call must set it first.
    frmpG& progressWindow() override { return *progress; }

    QStringList calls;
    bool frameResize = false;
    // Both keys start as the text "0", which tests get unless they change them.
    QString measureUnits = QStringLiteral("0");
    QString groupBy = QStringLiteral("0");
    QMenu popup;
    frmpG* progress = nullptr; // the test gives one when it needs it
};
