#pragma once

#include "shell/MainWindowServices.h"
#include "shell/SelectionWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

// A selection window of either kind that records every call the main window makes,
// in a log the test owns (the window may be gone when the test reads it).
class FakeSelectionWindow final : public SelectionWindow
{
public:
    FakeSelectionWindow(qint32 kind, MainWindowServices& services, QStringList& log)
        : kind_(kind), services_(services), log_(log), list_(new QTreeWidget(this))
    {
        list_->setObjectName(QStringLiteral("lvCps"));
        list_->setRootIsDecorated(false);
        list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        (new QVBoxLayout(this))->addWidget(list_);
    }

    qint32 kind() const override { return kind_; }
    QString Key() const override { return key_; }
    void setKey(const QString& key) override { key_ = key; }
    QString Description() const override { return description_; }
    void setDescription(const QString& description) override
    {
        description_ = description;
        setWindowTitle(description);
    }

    // As a real unload: the tab goes, OpenForms runs, the window closes.
    void Quit() override
    {
        record(QStringLiteral("Quit"));
        services_.removeTab(key_);
        services_.OpenForms();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
    }
    void CloseFrame(bool value) override { record(QStringLiteral("CloseFrame(%1)").arg(text(value))); }
    qint32 MeasureUnit() const override { return measureUnit; }
    // Switches unless told to refuse, as a window with a value that the other system cannot hold.
    void MeasureUnits(qint32 value, bool LvReview) override
    {
        record(QStringLiteral("MeasureUnits(%1,%2)").arg(value).arg(text(LvReview)));
        if (!refusesUnitSwitch)
            measureUnit = value;
    }
    void populateLVCPS(qint32 eGroupBy) override { record(QStringLiteral("populateLVCPS(%1)").arg(eGroupBy)); }
    void PopulateFrame4() override { record(QStringLiteral("PopulateFrame4")); }
    void MnuPopUp(const QString& value) override { record(QStringLiteral("MnuPopUp(%1)").arg(value)); }
    void PrintReport(bool printpreview) override { record(QStringLiteral("PrintReport(%1)").arg(text(printpreview))); }
    void ExportCPS() override { record(QStringLiteral("ExportCPS")); }
    void ExportPolynomials() override { record(QStringLiteral("ExportPolynomials")); }
    void Traduci() override { record(QStringLiteral("Traduci")); }
    void WheelMoved(qint32 value) override { record(QStringLiteral("WheelMoved(%1)").arg(value)); }
    QTreeWidget* lvCps() const override { return list_; }
    QWidget* fieldHome() const override { return home; }

    qint32 measureUnit = 0;
    QWidget* home = nullptr;
    bool refusesUnitSwitch = false;
    bool failing = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        SelectionWindow::closeEvent(event);
        if (event->isAccepted())
            record(QStringLiteral("closed"));
    }

private:
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // A window whose library fails raises from every command once it has recorded it.
    void record(const QString& call)
    {
        log_.append(key_ + QLatin1Char(' ') + call);
        if (failing)
            throw std::runtime_error("the library failed");
    }

    qint32 kind_;
    MainWindowServices& services_;
    QStringList& log_;
    QString key_;
    QString description_;
    QTreeWidget* list_;
};
