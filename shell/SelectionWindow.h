#pragma once

#include <QString>
#include <QWidget>

class QTreeWidget;

// What the main window calls on a selection window of either kind. The windows hold
// their own state; the main window reaches them only through these members.
class SelectionWindow : public QWidget
{
    Q_OBJECT
    // By name too: the model's window list sets them as properties.
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QString Description READ Description WRITE setDescription)

public:
    enum Kind : qint32 { Standard = 0, Inverter = 3 };

    explicit SelectionWindow(QWidget* parent = nullptr);

    virtual qint32 kind() const = 0;

    virtual QString Key() const = 0;
    virtual void setKey(const QString& key) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& description) = 0;

    // Unloads the window: it removes its tab and calls the main window's OpenForms.
    virtual void Quit() = 0;
    virtual void CloseFrame(bool value) = 0;
    virtual qint32 MeasureUnit() const = 0;
    virtual void MeasureUnits(qint32 value, bool LvReview = false) = 0;
    virtual void populateLVCPS(qint32 eGroupBy = 0) = 0;
    virtual void PopulateFrame4() = 0;
    virtual void MnuPopUp(const QString& value) = 0;
    virtual void PrintReport(bool printpreview = true) = 0;
    virtual void ExportCPS() = 0;
    virtual void ExportPolynomials() = 0;
    virtual void Traduci() = 0;
    virtual void WheelMoved(qint32 value) = 0;
    // The results list: flat, every row at the top level.
    virtual QTreeWidget* lvCps() const = 0;
    // The field of the conditions the user had last, else the first field that can take the
    // keyboard; nullptr when none can.
    virtual QWidget* fieldHome() const = 0;

protected:
    // While a selection runs (the progress window is loaded) the window refuses to
    // close: its calculation still uses it. Windows that handle closing call this first.
    void closeEvent(QCloseEvent* event) override;
};
