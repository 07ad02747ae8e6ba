#pragma once

#include <QDialog>

class Container;
class Link;
class QPushButton;
class QTabBar;
class QTextBrowser;

// The about box: product header, a tab strip with the links page ("General") and the
// licence page ("Info"), and OK. Esc closes it from any of its controls.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    static const char* const webAddress;
    static const char* const mailAddress;

    explicit frmAbout(QWidget* owner = nullptr);

    QTabBar* TabStrip() const { return tabStrip_; }
    Container* CntInfo() const { return cntInfo_; }
    Container* cnteula() const { return cnteula_; }
    QTextBrowser* rtfeula() const { return rtfeula_; }
    Link* Link1() const { return link1_; }
    Link* Link2() const { return link2_; }
    QPushButton* cmdOk() const { return cmdOk_; }

    void TabStrip_Click();
    void Link1_Click();
    void Link2_Click();

private:
    void cnteula_Resize();

    QTabBar* tabStrip_;
    Container* cntInfo_;
    Container* cnteula_;
    QTextBrowser* rtfeula_;
    Link* link1_;
    Link* link2_;
    QPushButton* cmdOk_;
};
