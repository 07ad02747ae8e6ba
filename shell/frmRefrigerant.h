#pragma once

#include "model/clsParametersForm.h"

#include <QDialog>

#include <optional>

class Container;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;

// The refrigerant dialog: the catalogue's refrigerants with check boxes. OK hands back
// the ticked ones; Abort, Esc and the close box hand back nothing. Nothing in the
// program opens it.
class frmRefrigerant final : public QDialog
{
    Q_OBJECT

public:
    explicit frmRefrigerant(QWidget* owner = nullptr);

    // Fills the list with the pre-selection ("R134A;R407C") ticked, runs the dialog
    // modally and hands back its result, which it then forgets. A failing catalogue
    // query is shown and gives no result without showing the dialog.
    std::optional<clsParametersForm> OpenForm(const QString& vParameters = QString());

    QTreeWidget* lv() const { return lv_; }
    Container* Frame() const { return frame_; }
    Container* ContainerLV() const { return containerLV_; }
    QWidget* picButtons() const { return picButtons_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    QStatusBar* StatusBar() const { return statusBar_; }

    void cmdOK_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillRefrigerantList(const QString& vParameters);
    void ContainerLV_Resize();

    Container* frame_;
    Container* containerLV_;
    QTreeWidget* lv_;
    QWidget* picButtons_;
    QPushButton* cmdOK_;
    QPushButton* cmdExit_;
    QStatusBar* statusBar_;
    std::optional<clsParametersForm> result_;
};
