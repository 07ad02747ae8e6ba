#pragma once

#include "shell/MainWindowServices.h"
#include "shell/SelectionWindowFactory.h"
#include "shell/frmpG.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class AdvanceText;
class ctlCombo;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QToolBar;
class SelectionWindow;

// The program's main window: an MDI frame holding the selection windows, with their
// tabs, the menus, the two tool bands and the status bar. Menu items and tool-bar
// buttons are separate actions named as the design names them; look-ups by name
// ignore case.
// Its code lies in files by responsibility: MDIMain.cpp (life cycle), MDIMainBuild.cpp
// (menus, tool bands, status bar), MDIMainLanguage.cpp (dictionary, captions, languages,
// builds menu), MDIMainWindows.cpp (opening, listing and arranging the selection windows),
// MDIMainCommands.cpp (menu and tool-bar commands), MDIMainServices.cpp (what the selection
// windows ask of it), MDIMainBandFields.cpp (the unit and group-by fields of the tool band).
class MDIMain final : public QMainWindow, public MainWindowServices
{
    Q_OBJECT

public:
    // Builds the design and runs the window's Load.
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    SelectionWindowFactory& factory() { return factory_; }

    // The dictionary in a language over "en-EN"; a database fault is raised.
    void populateDictionary(const QString& language);
    void Traduci();
    void OpenForms() override;
    void populateLanguages();
    // Opens the shared drop-down list under a band field, or closes it when it serves that field.
    void CmbBox(AdvanceText& obj);

    void NewSelection();
    void OpenSelectionWindow(qint32 kind);
    void TabStrip_Click();
    void UpdateBuildsMenu();
    qint32 WindowCounter() const { return windowCounter_; }

    // Window arrangements: 0 cascade, 1 tile horizontal, 2 tile vertical, 3 arrange icons.
    void Arrange(int arrangement);
    // The arrows' step in the active window's results list: -1 up, +1 down.
    void RowStep(int direction);
    void mnu_tools_language_items_Click(int index);

    // The window whose tab is current among the child windows, or nullptr.
    SelectionWindow* activeSelectionWindow() const;
    QList<SelectionWindow*> selectionWindows() const;

    QMdiArea* mdiArea() const { return mdiArea_; }
    QTabBar* TabStrip() const { return tabStrip_; }
    QTimer& TimerMenu() { return timerMenu_; }
    QTimer& timerBlinking() { return timerBlinking_; }
    QWidget* picBand1() const { return picBand1_; }
    AdvanceText* cmbmeasureunits() const { return cmbmeasureunits_; }
    AdvanceText* cmbGroupBy() const { return cmbGroupBy_; }
    ctlCombo* ctlCombo1() const { return ctlCombo1_; }
    QLabel* lAlphaVersion() const { return lAlphaVersion_; }
    QLabel* StatusBar1() const { return statusBar1_; }
    QMenu* mnuWindow() const { return mnuWindow_; }
    QMenu* mnu_tools_language() const { return mnuLanguage_; }
    const QList<QAction*>& mnu_tools_language_items() const { return languageItems_; }
    QToolBar* ToolbarSelection(int index) const { return toolbarSelection_[index]; }
    QToolBar* ToolbarWindows() const { return toolbarWindows_; }

    // A menu item by name or a tool-bar button by key (case ignored), or nullptr.
    QAction* menuItem(const QString& name) const;
    QAction* toolbarButton(const QString& key) const;

    // MainWindowServices
    void selectTab(const QString& key) override;
    void removeTab(const QString& key) override;
    void enableToolbarButton(const QString& key, bool enabled) override;
    bool frameResizeValue() const override;
    void setFrameResizeValue(bool pressed) override;
    void enableMenuItem(const QString& name, bool enabled) override;
    void checkMenuItem(const QString& name, bool checked) override;
    QMenu* cpsPopupMenu() override { return mnuCpsPopup_; }
    QString measureUnitsKey() const override;
    void setMeasureUnitsKey(const QString& key) override;
    void enableMeasureUnits(bool enabled) override;
    QString groupByKey() const override;
    void enableGroupBy(bool enabled) override;
    frmpG& progressWindow() override { return *progressWindow_; }

signals:
    // The first activation of the window, on which the splash closes.
    void firstActivated();

protected:
    QMenu* createPopupMenu() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildCoolBar();
    void buildStatusBar();
    void Load();
    void Unload();

    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);
    QAction* addButton(QToolBar* toolbar, const QString& key, const QString& toolTip, const QString& image);
    void onToolbarButton(const QString& key);
    void onExportItem(const QString& key);
    void onCpsPopup(QAction* item, const QString& value);
    void callActive(const std::function<void(SelectionWindow&)>& call);
    void rebuildWindowList();
    void timerBlinking_Timer();
    void picBand1_Resize();
    void fitGroupByCaption();
    void ctlCombo1_KeysSelect(const QString& Keys, const QString& Descriptions);
    // Hides the band's list; when it has the keyboard, the keyboard goes back first.
    void closeBandList();
    // Where the keyboard goes when the band's list closes: the control that had it before the
    // list opened, while that can take it in the active window, else the active selection
    // window's field home.
    QWidget* keyboardAfterBandList() const;
    void cmbGroupBy_KeyChange(const QString& Key);
    void cmbmeasureunits_KeyChange(const QString& Key);
    QMdiSubWindow* subWindowOf(const QString& key) const;

    SelectionWindowFactory factory_;
    QMdiArea* mdiArea_ = nullptr;
    QTabBar* tabStrip_ = nullptr;
    QWidget* picBand1_ = nullptr;
    AdvanceText* cmbmeasureunits_ = nullptr;
    AdvanceText* cmbGroupBy_ = nullptr;
    QLabel* lAlphaVersion_ = nullptr;
    ctlCombo* ctlCombo1_ = nullptr;
    QPointer<QWidget> keyboardBeforeBandList_;
    bool closingBandList_ = false;
    QLabel* statusBar1_ = nullptr;
    QToolBar* toolbarSelection_[2] = {nullptr, nullptr};
    QToolBar* toolbarWindows_ = nullptr;
    QMenu* mnuWindow_ = nullptr;
    QMenu* mnuLanguage_ = nullptr;
    QMenu* mnuCpsPopup_ = nullptr;
    QList<QAction*> menuItems_;
    QList<QAction*> buttons_;
    QList<QAction*> languageItems_;
    QList<QAction*> windowListItems_;
    QPointer<frmpG> progressWindow_;
    QTimer timerMenu_;
    QTimer timerBlinking_;
    qint32 windowCounter_ = 0;
    bool activatedOnce_ = false;
    bool unloaded_ = false;
};
