/*
 * Builds and runs the application's main MDI window: a menu bar, two rows of tool bands, a status
 * line and an area of selection windows, each also shown as a tab. Menu items and tool buttons are
 * registered in two lists and found by case-insensitive name, which lets Traduci retitle them from
 * the dictionary and OpenForms enable them by name. Commands act on the active selection window
 * through callActive, often after TabStrip_Click has activated the window of the selected tab. Two
 * band fields share one drop-down list, ctlCombo1_, whose choice flows back through KeyChange
 * handlers to the active window.
 */
#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"
#include "controls/ControlColor.h"
#include "controls/DropDownArrow.h"
#include "controls/ctlCombo.h"
#include "controls/TwipsGeometry.h"
#include "core/DatabaseException.h"
#include "core/DialogRunner.h"
#include "core/FaultMessage.h"
#include "core/KeyTextList.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"
#include "shell/BandLayout.h"
#include "shell/ImageList16.h"
#include "shell/ListViewHelpers.h"
#include "shell/SelectionWindow.h"
#include "shell/VersionText.h"
#include "shell/WheelForwarding.h"
#include "shell/formBuilds.h"
#include "shell/frmAbout.h"
#include "shell/frmMenu.h"
#include "shell/frmpG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Name of the dynamic property that records a window's key on its sub-window; subWindowOf does not
// read it and compares the hosted window's Key() instead.
const char* const keyProperty = "windowKey";

// Case-insensitive equality, so "Mnu_File" and "mnu_file" name the same item.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Returns the first action whose object name matches, or null when none does; callers that
// dereference the result rely on the name having been registered.
QAction* findByName(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions) {
        if (sameName(action->objectName(), name))
            return action;
    }
    return nullptr;
}

// The hourglass for the life of the object.
class WaitCursor
{
public:
    // Pushes an override cursor that the destructor pops; copying is deleted so each push has
    // exactly one restore, even when the scope is left by an exception.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Gives a band field its common look and starts it disabled and locked with key "0". The text
// passed should be the entry for key "0" in tag1, which holds key|text pairs separated by
// semicolons, as in "0|SI;1|English".
void setupBandField(AdvanceText& field, const QString& tag1, const QString& text, const QString& caption,
                    double captionWidth, const QFont& captionFont, quint32 captionForeColor, const QString& toolTip)
{
    field.setUnitCaptionVisible(false);
    field.setTextType(0);
    field.setCaptionBackColor(0x8000000F);
    field.setButtonBackColor(0xE0E0E0);
    field.setButtonBackColorOnClick(0x808080);
    field.setTextBackColor(0xFFFFFF);
    field.setTextBordersColor(0xC0C0C0);
    field.setTextFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    field.setkey(QStringLiteral("0"));
    field.setTag1(tag1);
    field.setTextValue(text);
    field.setEnabledFlag(false);
    field.setLocked(true);
    field.setCaptionText(caption);
    field.setCaptionWidth(captionWidth);
    field.setCaptionFont(captionFont);
    field.setCaptionForeColor(captionForeColor);
    field.setButtonVisible(true);
    field.setButtonWidth(225);
    // The field's device pixel ratio is passed so the arrow picture matches the screen's scaling.
    field.setButtonPicture(dropDownArrow(field.devicePixelRatioF()));
    field.setToolTipText(toolTip);
}

} // namespace

// Order matters: menus, bands and status bar must exist before Load, since Load's Traduci and
// OpenForms look items up by name and dereference several of them without a null check.
MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Quendrix"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/pictures/window_icon.svg")));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setViewMode(QMdiArea::SubWindowView);
    mdiArea_->setBackground(resolveColor(0x8000000C, palette()));
    setCentralWidget(mdiArea_);

    buildMenus();
    buildCoolBar();
    buildStatusBar();
    // The progress window receives this window by reference; closeEvent refuses to close while any
    // frmpG is loaded.
    progressWindow_ = new frmpG(*this);

    // About 0.8 s after Load finishes, the first selection menu opens on its own, so the main
    // window can appear first; single-shot, it fires once per start.
    timerMenu_.setInterval(800);
    timerMenu_.setSingleShot(true);
    connect(&timerMenu_, &QTimer::timeout, this, [this] {
        timerMenu_.stop();
        emit firstActivated(); // a window manager that never activates us still ends the splash
        NewSelection();
    });
    // Repeats every 800 ms, but only once started, which Load does just for an alpha build; each
    // tick calls timerBlinking_Timer.
    timerBlinking_.setInterval(800);
    connect(&timerBlinking_, &QTimer::timeout, this, &MDIMain::timerBlinking_Timer);

    Load();
}

// Unload also unhooks the wheel, but it runs only from closeEvent; this covers a window destroyed
// without being closed.
MDIMain::~MDIMain()
{
    UnhookWheel(*this);
}

// Each item goes into menuItems_, the list that menuItem, enableMenuItem and Traduci search by
// name. Actions created directly with new QAction, such as the language and window-list entries,
// are not in it.
QAction* MDIMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    menu->addAction(item);
    menuItems_.append(item);
    return item;
}

// The key becomes the object name, which toolbarButton searches, and the value passed to
// onToolbarButton. A null toolbar registers the action without showing it, so another widget can
// carry it.
QAction* MDIMain::addButton(QToolBar* toolbar, const QString& key, const QString& toolTip, const QString& image)
{
    auto* button = new QAction(ImageList16::icon(image), QString(), this);
    button->setObjectName(key);
    button->setToolTip(toolTip);
    if (toolbar)
        toolbar->addAction(button);
    buttons_.append(button);
    connect(button, &QAction::triggered, this, [this, key] { onToolbarButton(key); });
    return button;
}

void MDIMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Names both the menu and its title action and registers the title action, so a whole menu can
    // be retitled or disabled through menuItem by its name. With neither parent the menu stays off
    // the menu bar.
    auto addMenu = [this](QMenu* parentMenu, QMenuBar* parentBar, const QString& name, const QString& caption) {
        auto* menu = new QMenu(caption, this);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        if (parentMenu)
            parentMenu->addMenu(menu);
        else if (parentBar)
            parentBar->addMenu(menu);
        menuItems_.append(menu->menuAction());
        return menu;
    };
    auto separator = [](QMenu* menu, const QString& name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(name);
    };
    // Binds an item to a call on the active selection window; with no window open the click does
    // nothing.
    auto onActive = [this](QAction* item, std::function<void(SelectionWindow&)> call) {
        connect(item, &QAction::triggered, this, [this, call] { callActive(call); });
    };

    QMenu* file = addMenu(nullptr, bar, QStringLiteral("mnu_file"), QStringLiteral("&File"));
    connect(addMenuItem(file, QStringLiteral("mnu_file_new_selection"), QStringLiteral("New Selection")), &QAction::triggered,
            this, &MDIMain::NewSelection);
    onActive(addMenuItem(file, QStringLiteral("mnu_file_close"), QStringLiteral("Close")),
             [](SelectionWindow& w) { w.Quit(); });
    // Each window is asked to quit in turn, from a list taken before the first Quit.
    connect(addMenuItem(file, QStringLiteral("mnu_file_closeall"), QStringLiteral("Close All")), &QAction::triggered, this,
            [this] {
                for (SelectionWindow* window : selectionWindows())
                    window->Quit();
            });
    separator(file, QStringLiteral("mnu_file_riga1"));
    onActive(addMenuItem(file, QStringLiteral("mnu_file_printpreview"), QStringLiteral("Print preview")),
             [](SelectionWindow& w) { w.PrintReport(true); });
    QAction* print = addMenuItem(file, QStringLiteral("mnu_file_print"), QStringLiteral("Print"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    onActive(print, [](SelectionWindow& w) { w.PrintReport(false); });
    separator(file, QStringLiteral("mnu_file_riga2"));
    // close() returns true only when closeEvent accepted, so a refused close, with a selection
    // still running, also leaves the application running.
    connect(addMenuItem(file, QStringLiteral("mnu_file_exit"), QStringLiteral("&Exit")), &QAction::triggered, this, [this] {
        if (close())
            QCoreApplication::quit();
    });

    QMenu* tools = addMenu(nullptr, bar, QStringLiteral("mnu_tools"), QStringLiteral("&Tools"));
    QMenu* exportMenu = addMenu(tools, nullptr, QStringLiteral("mnu_tools_export"), QStringLiteral("Export..."));
    // The export submenu, like Copy below, starts disabled until something enables it by name.
    exportMenu->menuAction()->setEnabled(false);
    onActive(addMenuItem(exportMenu, QStringLiteral("mnu_tools_export_cps"), QStringLiteral("Cps list to file...")),
             [](SelectionWindow& w) { w.ExportCPS(); });
    onActive(addMenuItem(exportMenu, QStringLiteral("mnu_tools_export_polynomials"), QStringLiteral("Cps Polynomials to file...")),
             [](SelectionWindow& w) { w.ExportPolynomials(); });
    separator(tools, QStringLiteral("mnu_tools_riga1"));
    QAction* copy = addMenuItem(tools, QStringLiteral("mnu_tools_copytoclipboard"), QStringLiteral("&Copy"));
    copy->setEnabled(false);
    onActive(copy, [](SelectionWindow& w) { w.MnuPopUp(QStringLiteral("copytoclipboard")); });
    separator(tools, QStringLiteral("mnu_tools_riga2"));
    mnuLanguage_ = addMenu(tools, nullptr, QStringLiteral("mnu_tools_language"), QStringLiteral("Language"));
    // The language menu starts with one empty placeholder, entry 1; populateLanguages gives it the
    // first row of tLanguages and appends entries as further rows require.
    QAction* firstLanguage = new QAction(QString(), this);
    firstLanguage->setObjectName(QStringLiteral("mnu_tools_language_items"));
    firstLanguage->setCheckable(true);
    mnuLanguage_->addAction(firstLanguage);
    languageItems_.append(firstLanguage);
    connect(firstLanguage, &QAction::triggered, this, [this] { mnu_tools_language_items_Click(1); });

    mnuWindow_ = addMenu(nullptr, bar, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    // The arrangement numbers are those Arrange takes: 0 cascade, 1 tile horizontal, 2 tile
    // vertical, 3 line up minimized windows.
    const struct {
        const char* name;
        const char* caption;
        int arrangement;
    } arrangements[] = {{"mnu_Window_Cascade", "Cascade", 0},
                        {"mnu_Window_TileHorizontal", "Tile Horizontal", 1},
                        {"mnu_Window_TileVertical", "Tile Vertical", 2},
                        {"mnu_Window_ArrangeIcons", "Arrange Icons", 3}};
    for (const auto& a : arrangements) {
        // Copied to a local so each lambda captures its own number.
        const int arrangement = a.arrangement;
        connect(addMenuItem(mnuWindow_, QString::fromLatin1(a.name), QString::fromLatin1(a.caption)), &QAction::triggered, this,
                [this, arrangement] { Arrange(arrangement); });
    }
    // The list of open windows is rebuilt each time the menu is about to show, so it lists only
    // windows open at that moment.
    connect(mnuWindow_, &QMenu::aboutToShow, this, &MDIMain::rebuildWindowList);

    // Not on the menu bar, but its items still register, so Traduci retitles them and onCpsPopup
    // receives their clicks.
    mnuCpsPopup_ = addMenu(nullptr, nullptr, QStringLiteral("mnu_cpspopup"), QStringLiteral("CpsPopUp"));
    // Entries without a caption become separators; tab entries are checkable marks, the others
    // plain commands. value is the word passed to the window's MnuPopUp.
    const struct {
        const char* name;
        const char* caption;
        const char* value;
        bool tab;
    } popupItems[] = {{"mnu_cpspopup_messages", "Messages", "messages", true},
                      {"mnu_cpspopup_tecnic", "Technical data", "tecnic", true},
                      {"mnu_cpspopup_polynomials", "Polynomials", "polynomials", true},
                      {"mnu_cpspopup_dimension", "Dimension", "dimension", true},
                      {"mnu_cpspopup_limits", "Limits", "limits", true},
                      {"mnu_cpspopup_riga1", nullptr, nullptr, false},
                      {"mnu_cpspopup_copyclipboard", "Copy to clipboard", "copytoclipboard", false},
                      {"mnu_cpspopup_riga2", nullptr, nullptr, false},
                      {"mnu_cpspopup_printpreview", "Print Preview", "printpreview", false},
                      {"mnu_cpspopup_print", "&Print", "print", false}};
    for (const auto& p : popupItems) {
        if (!p.caption) {
            separator(mnuCpsPopup_, QString::fromLatin1(p.name));
            continue;
        }
        QAction* item = addMenuItem(mnuCpsPopup_, QString::fromLatin1(p.name), QString::fromLatin1(p.caption));
        item->setCheckable(p.tab);
        const QString value = QString::fromLatin1(p.value);
        connect(item, &QAction::triggered, this, [this, item, value] { onCpsPopup(item, value); });
    }

    // The graph menu is registered by name, but its title is hidden and it gets no items here.
    QMenu* graph = addMenu(nullptr, nullptr, QStringLiteral("mnu_graph"), QString());
    graph->menuAction()->setVisible(false);

    QMenu* help = addMenu(nullptr, bar, QStringLiteral("mnu_help"), QStringLiteral("?"));
    // This item is shown only when UpdateBuildsMenu finds a non-empty builds file.
    connect(addMenuItem(help, QStringLiteral("mnu_help_Builds"), QStringLiteral("Builds")), &QAction::triggered, this, [this] {
        formBuilds builds(this);
        runModal(builds);
    });
    separator(help, QStringLiteral("MNU_HELP_RIGA1"));
    connect(addMenuItem(help, QStringLiteral("mnu_help_About"), QStringLiteral("About Quendrix...")), &QAction::triggered, this,
            [] {
                frmAbout about;
                runModal(about);
            });
}

// Builds two rows: the selection band with its fixed-layout panel, then, after a tool-bar break,
// the windows band with arrangement buttons and one tab per selection window.
void MDIMain::buildCoolBar()
{
    auto* band1 = new QToolBar(QStringLiteral("BandSelection"), this);
    band1->setObjectName(QStringLiteral("BandSelection"));
    band1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, band1);
    // The break puts the second band on its own row below the first.
    addToolBarBreak(Qt::TopToolBarArea);
    auto* band2 = new QToolBar(QStringLiteral("BandWindows"), this);
    band2->setObjectName(QStringLiteral("BandWindows"));
    band2->setMovable(false);
    addToolBar(Qt::TopToolBarArea, band2);

    picBand1_ = new QWidget(band1);
    picBand1_->setObjectName(QStringLiteral("picBand1"));
    // The band's design width is a wish, not a floor: the window may be narrower (tiled to
    // half a small screen), and the band's right end is then out of sight.
    picBand1_->setFixedHeight(twipsToPixels(405));
    // Band coordinates are given in twips and converted to pixels, here a design size of 13125 by
    // 405 twips.
    picBand1_->resize(twipsToPixels(13125), twipsToPixels(405));
    picBand1_->setMinimumWidth(0);
    picBand1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    band1->addWidget(picBand1_);

    // Two sub-toolbars placed at fixed twip rectangles; picBand1_Resize later moves them only
    // horizontally.
    for (int i = 0; i < 2; ++i) {
        toolbarSelection_[i] = new QToolBar(picBand1_);
        toolbarSelection_[i]->setObjectName(QStringLiteral("ToolbarSelection(%1)").arg(i));
        toolbarSelection_[i]->setIconSize(QSize(16, 16));
    }
    placeWidget(toolbarSelection_[0], {0, 0, 2700, 330});
    placeWidget(toolbarSelection_[1], {4200, 0, 915, 330});
    addButton(toolbarSelection_[0], QStringLiteral("newselection"), QStringLiteral("New Selection"), QStringLiteral("selection"));
    addButton(toolbarSelection_[0], QStringLiteral("print"), QStringLiteral("Print"), QStringLiteral("printer"));
    addButton(toolbarSelection_[0], QStringLiteral("printpreview"), QStringLiteral("Preview"), QStringLiteral("printpreview"));
    addButton(toolbarSelection_[0], QStringLiteral("copytoclipboard"), QStringLiteral("Copy"), QStringLiteral("copy"));
    // Checkable, so a click toggles it before onToolbarButton reads the new state through
    // frameResizeValue.
    QAction* frameResize =
        addButton(toolbarSelection_[0], QStringLiteral("frameresize"), QStringLiteral("Resize frame"), QStringLiteral("frameresize"));
    frameResize->setCheckable(true);

    // The export button: its own click does nothing, its drop-down items export.
    QAction* exportButton = addButton(nullptr, QStringLiteral("export"), QStringLiteral("Export..."), QStringLiteral("export"));
    // Export items go to onExportItem with their own key; the button's key "export" matches no
    // branch in onToolbarButton.
    auto* exportItems = new QMenu(this);
    exportItems->setObjectName(QStringLiteral("exportMenu"));
    const struct {
        const char* key;
        const char* caption;
    } exports[] = {{"exportcpslist", "Cps List"}, {"exportcpspolynomials", "Cps Polynomials"}};
    for (const auto& e : exports) {
        auto* item = new QAction(QString::fromLatin1(e.caption), this);
        const QString key = QString::fromLatin1(e.key);
        item->setObjectName(key);
        exportItems->addAction(item);
        connect(item, &QAction::triggered, this, [this, key] { onExportItem(key); });
    }
    // MenuButtonPopup splits the button: the face triggers the export action, the arrow opens the
    // items.
    auto* exportToolButton = new QToolButton(toolbarSelection_[0]);
    exportToolButton->setObjectName(QStringLiteral("exportButton"));
    exportToolButton->setDefaultAction(exportButton);
    exportToolButton->setMenu(exportItems);
    exportToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    toolbarSelection_[0]->addWidget(exportToolButton);

    addButton(toolbarSelection_[1], QStringLiteral("frecciaup"), QStringLiteral("Up"), QStringLiteral("frecciaup"));
    addButton(toolbarSelection_[1], QStringLiteral("frecciadown"), QStringLiteral("Down"), QStringLiteral("frecciadown"));

    // Move takes twips, the same units CmbBox later reads back through Left, Top and the widths.
    cmbmeasureunits_ = new AdvanceText(QStringLiteral("cmbmeasureunits"), picBand1_);
    cmbmeasureunits_->Move(2760, 0, 1095, 255);
    // Key "0" shows "SI"; with the caption hidden the field shows only its text and drop button.
    setupBandField(*cmbmeasureunits_, QStringLiteral("0|SI;1|English"), QStringLiteral("SI"), QStringLiteral("Measure Unit"), 1005,
                   QFont(QStringLiteral("MS Sans Serif"), 8), 0x0, QStringLiteral("Measure Unit"));
    cmbmeasureunits_->setCaptionVisible(false);

    cmbGroupBy_ = new AdvanceText(QStringLiteral("cmbGroupBy"), picBand1_);
    cmbGroupBy_->Move(5160, 0, 2655, 255);
    setupBandField(*cmbGroupBy_, QStringLiteral("0|Refrigerant;1|Compressor"), QStringLiteral("Refrigerant"),
                   QStringLiteral("Group by:"), 795, QFont(QStringLiteral("Tahoma"), 8), 0x404040, QStringLiteral("Group by"));
    cmbGroupBy_->setCaptionVisible(true);
    // The group-by field has a visible caption but the whole field starts hidden.
    cmbGroupBy_->setVisible(false);

    lAlphaVersion_ = new QLabel(QStringLiteral("Alpha Version"), picBand1_);
    lAlphaVersion_->setObjectName(QStringLiteral("lAlphaVersion"));
    QFont alphaFont(QStringLiteral("Tahoma"), 16);
    alphaFont.setBold(true);
    lAlphaVersion_->setFont(alphaFont);
    placeWidget(lAlphaVersion_, {7320, 0, 2175, 375});
    lAlphaVersion_->setVisible(false);

    // The one drop-down list shared by both band fields. It is a child of the main window, not the
    // band, so it can drop below the band; CmbBox therefore places it in main-window coordinates.
    ctlCombo1_ = new ctlCombo(QStringLiteral("ctlCombo1"), this);
    ctlCombo1_->Move(2760, 360, 2535, 495);
    ctlCombo1_->setVisible(false);
    connect(ctlCombo1_, &ctlCombo::KeysSelect, this,
            [this](QString& keys, QString& descriptions) { ctlCombo1_KeysSelect(keys, descriptions); });
    // Losing focus hides the list; ctlCombo1_KeysSelect ignores the report that this hiding
    // produces.
    connect(ctlCombo1_, &ctlCombo::OutFocus, this, [this] { ctlCombo1_->setVisible(false); });
    connect(cmbmeasureunits_, &AdvanceText::ButtonClick, this, [this] { CmbBox(*cmbmeasureunits_); });
    connect(cmbGroupBy_, &AdvanceText::ButtonClick, this, [this] { CmbBox(*cmbGroupBy_); });
    connect(cmbmeasureunits_, &AdvanceText::KeyChange, this, [this](QString& key, QString&) { cmbmeasureunits_KeyChange(key); });
    connect(cmbGroupBy_, &AdvanceText::KeyChange, this, [this](QString& key, QString&) { cmbGroupBy_KeyChange(key); });
    // The filter relays later resizes of the band to picBand1_Resize; the direct call lays the
    // band out once now, after every child it measures exists.
    picBand1_->installEventFilter(this);
    picBand1_Resize();

    toolbarWindows_ = band2;
    // The windows band is renamed here, so only the selection band is still found as
    // "BandSelection", as CmbBox needs.
    band2->setObjectName(QStringLiteral("ToolbarWindows"));
    band2->setIconSize(QSize(16, 16));
    addButton(band2, QStringLiteral("tilehorizontal"), QStringLiteral("Tile Horizontal"), QStringLiteral("tilehorizontal"));
    addButton(band2, QStringLiteral("tilevertical"), QStringLiteral("Tile Vertical"), QStringLiteral("tilevertical"));
    addButton(band2, QStringLiteral("cascade"), QStringLiteral("Cascade"), QStringLiteral("cascade"));
    tabStrip_ = new QTabBar(band2);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setIconSize(QSize(16, 16));
    tabStrip_->setExpanding(false);
    tabStrip_->setDrawBase(false);
    tabStrip_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    band2->addWidget(tabStrip_);
    // tabBarClicked arrives before the bar changes its current tab, so the index is set here
    // first; a click outside any tab gives -1 and is ignored.
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        tabStrip_->setCurrentIndex(index);
        TabStrip_Click();
    });
}

QMenu* MDIMain::createPopupMenu()
{
    return nullptr; // the tool bands cannot be hidden: no menu of them
}

void MDIMain::buildStatusBar()
{
    statusBar1_ = new QLabel(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // One stretching label fills the status bar, whose height is fixed at 375 twips; Traduci
    // translates its text.
    statusBar()->addWidget(statusBar1_, 1);
    statusBar()->setFixedHeight(twipsToPixels(375));
}

// isCompiled returns true, so the wheel hook is always installed, with a callback that yields
// whichever selection window is active at the time.
void MDIMain::Load()
{
    if (isCompiled())
        HookWheel(*this, [this] { return activeSelectionWindow(); });
    // Numbering restarts at zero, so the first selection window is number 1.
    windowCounter_ = 0;
    ApplyFormParameters(QStringLiteral("frm"), QStringLiteral("MDIMain"), QStringLiteral("eng"), *this);
    UpdateBuildsMenu();

    // A catalogue fault is shown once; the window opens with what was read.
    bool faultShown = false;
    // Only the first catalogue fault opens a message box; a second, from populateLanguages, is not
    // shown. Either way Load carries on.
    auto report = [&faultShown](const DatabaseException& e) {
        if (!faultShown)
            MsgBox(e.description());
        faultShown = true;
    };
    try {
        populateDictionary(oApplication().User().language());
    } catch (const DatabaseException& e) {
        report(e);
    }
    // Runs even when the dictionary failed to load; Traduci keeps each current text the dictionary
    // lacks.
    Traduci();
    try {
        populateLanguages();
    } catch (const DatabaseException& e) {
        report(e);
    }

    setWindowTitle(QStringLiteral("Quendrix ") + programVersionText());
    // No window is open yet, so this disables the window commands.
    OpenForms();
    if (isAlphaVersion())
        timerBlinking_.start();
    // Started last, so the timer's delay counts from the end of loading.
    timerMenu_.start();
}

void MDIMain::populateDictionary(const QString& language)
{
    oApplication().populateDictionary(QStringLiteral("en-EN"), language);
}

void MDIMain::Traduci()
{
    // A text the dictionary lacks keeps the one shown: never a blank caption.
    auto read = [](const char* key, const QString& shown) {
        // An empty dictionary result keeps the text passed in, so a missing entry never blanks a
        // caption.
        const QString text = oApplication().DictionaryRead(QString::fromLatin1(key));
        return text.isEmpty() ? shown : text;
    };
    const struct {
        const char* name;
        const char* key;
    } captions[] = {
        {"mnu_file", "mdimain.menu.file"},
        {"mnu_file_new_selection", "mdimain.menu.file.newselection"},
        {"mnu_file_close", "mdimain.menu.file.close"},
        {"mnu_file_closeall", "mdimain.menu.file.closeall"},
        {"mnu_file_printpreview", "mdimain.menu.file.printpreview"},
        {"mnu_file_print", "mdimain.menu.file.print"},
        {"mnu_file_exit", "mdimain.menu.file.exit"},
        {"mnu_tools", "mdimain.menu.tools"},
        {"mnu_tools_export", "mdimain.menu.tools.export"},
        {"mnu_tools_export_cps", "mdimain.menu.tools.export.cps"},
        {"mnu_tools_export_polynomials", "mdimain.menu.tools.export.polynomials"},
        {"mnu_tools_copytoclipboard", "mdimain.menu.tools.copytoclipboard"},
        {"mnuWindow", "mdimain.menu.window"},
        {"mnu_Window_Cascade", "mdimain.menu.window.cascade"},
        {"mnu_Window_TileHorizontal", "mdimain.menu.window.tileHorinzontal"},
        {"mnu_Window_TileVertical", "mdimain.menu.window.tilevertical"},
        {"mnu_Window_ArrangeIcons", "mdimain.menu.window.arrangeicons"},
        {"mnu_cpspopup_messages", "mdimain.menu.cpspopup.messages"},
        {"mnu_cpspopup_tecnic", "mdimain.menu.cpspopup.tecnicaldata"},
        {"mnu_cpspopup_polynomials", "mdimain.menu.cpspopup.polynomials"},
        {"mnu_cpspopup_dimension", "mdimain.menu.cpspopup.dimesion"},
        {"mnu_cpspopup_limits", "mdimain.menu.cpspopup.limits"},
        {"mnu_cpspopup_copyclipboard", "mdimain.menu.cpspopup.copytoclipboard"},
        {"mnu_cpspopup_printpreview", "mdimain.menu.cpspopup.printpreview"},
        {"mnu_cpspopup_print", "mdimain.menu.cpspopup.print"},
        {"mnu_help_About", "mdimain.menu.help.about"},
    };
    // Every name in the table must be registered, since menuItem's result is used without a null
    // check.
    for (const auto& c : captions) {
        QAction* item = menuItem(QString::fromLatin1(c.name));
        item->setText(read(c.key, item->text()));
    }

    const struct {
        const char* button;
        const char* item;
    } toolTips[] = {
        {"newselection", "mnu_file_new_selection"},    {"print", "mnu_file_print"},
        {"printpreview", "mnu_file_printpreview"},     {"copytoclipboard", "mnu_cpspopup_copyclipboard"},
        {"export", "mnu_tools_export"},                {"tilehorizontal", "mnu_Window_TileHorizontal"},
        {"tilevertical", "mnu_Window_TileVertical"},   {"cascade", "mnu_Window_Cascade"},
    };
    // Tool tips copy the captions just translated, so this loop must follow the caption loop; the
    // copy button takes its text from the pop-up's copy item.
    for (const auto& t : toolTips)
        toolbarButton(QString::fromLatin1(t.button))->setToolTip(menuItem(QString::fromLatin1(t.item))->text());
    QAction* frameResize = toolbarButton(QStringLiteral("frameresize"));
    frameResize->setToolTip(read("ToolbarSelection.buttons.frameresize", frameResize->toolTip()));

    // The caption is set before fitGroupByCaption, which measures the new text.
    cmbGroupBy_->setCaptionText(read("mdimain.cmbgroupby.captiontext", cmbGroupBy_->CaptionText()));
    fitGroupByCaption();
    // Item texts are rebuilt from the dictionary, each falling back to the current text for its
    // key; with no entries, "0|Refrigerant;1|Compressor" comes out unchanged. The shown text is
    // then refreshed for the current key.
    const QString groupTag1 = cmbGroupBy_->Tag1();
    cmbGroupBy_->setTag1(QStringLiteral("0|") + read("mdimain.cmbgroupby.item00", GetKeyValue(QStringLiteral("0"), groupTag1))
                         + QStringLiteral(";1|") + read("mdimain.cmbgroupby.item01", GetKeyValue(QStringLiteral("1"), groupTag1)));
    cmbGroupBy_->setTextText(GetKeyValue(cmbGroupBy_->Key(), cmbGroupBy_->Tag1()));
    statusBar1_->setText(read("general.variable01", statusBar1_->text()));
}

void MDIMain::fitGroupByCaption()
{
    // The design width holds the English caption; a longer translation widens the caption
    // and the field with it, so that neither the caption nor the text is cut.
    constexpr double designCaptionWidth = 795;
    // Example: a caption measuring 1000 twips plus the 90 margin gives 1090, above 795, so the
    // field grows to 2655 - 795 + 1090 = 2950, and the text and button keep their 1860 twips.
    constexpr double designFieldWidth = 2655;
    constexpr double captionMargin = 90;
    const double captionWidth =
        std::max(designCaptionWidth, textWidthTwips(cmbGroupBy_->CaptionFont(), cmbGroupBy_->CaptionText()) + captionMargin);
    cmbGroupBy_->setWidth(designFieldWidth - designCaptionWidth + captionWidth);
    cmbGroupBy_->setCaptionWidth(captionWidth);
}

void MDIMain::populateLanguages()
{
    Recordset rows = oDatabase().Execute(QStringLiteral("Select * from tLanguages order by fLanguage"));
    const QString userLanguage = oApplication().User().language().trimmed().toLower();
    // Rows are numbered from 1 to match the 1-based entries; a row beyond the existing entries
    // gets a new checkable entry that captures its number. Entries past the last row keep their
    // old text.
    for (int index = 1; !rows.isEOF(); ++index, rows.MoveNext()) {
        if (index > languageItems_.size()) {
            auto* item = new QAction(this);
            item->setObjectName(QStringLiteral("mnu_tools_language_items"));
            item->setCheckable(true);
            mnuLanguage_->addAction(item);
            languageItems_.append(item);
            connect(item, &QAction::triggered, this, [this, index] { mnu_tools_language_items_Click(index); });
        }
        QAction* item = languageItems_[index - 1];
        const QString language = rows.value(QStringLiteral("fLanguage")).toString();
        item->setText(rows.value(QStringLiteral("fDescription")).toString());
        item->setData(language);
        // Codes compare trimmed and lower-cased, so a stored " EN" checks the entry coded "en".
        item->setChecked(language.trimmed().toLower() == userLanguage);
    }
}

void MDIMain::mnu_tools_language_items_Click(int index)
{
    // Out-of-range numbers do nothing; checks are kept exclusive by hand, all cleared and then the
    // clicked entry set.
    if (index < 1 || index > languageItems_.size())
        return;
    for (QAction* item : languageItems_)
        item->setChecked(false);
    QAction* clicked = languageItems_[index - 1];
    clicked->setChecked(true);
    const QString language = clicked->data().toString();
    // A dictionary fault is shown but does not stop the choice: the language is still saved for
    // the user and the captions retranslated, keeping current texts where entries are missing.
    try {
        populateDictionary(language);
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
    }
    clsUser user = oApplication().User();
    user.setLanguage(language);
    oApplication().SaveUserInformation(user);
    Traduci();
    // Each window is retranslated in its own runTellingFaults call.
    for (SelectionWindow* window : selectionWindows())
        runTellingFaults([window] { window->Traduci(); });
}

void MDIMain::UpdateBuildsMenu()
{
    // The Builds item shows only when builds.rtf is found in the program folder, ignoring case, as
    // a readable file of at least one byte; otherwise length is -1 or 0 and the item hides.
    const QString path = findPathIgnoringCase(programFolder() + QStringLiteral("/builds.rtf"));
    const QFileInfo file(path);
    const qint64 length = !path.isEmpty() && file.isFile() && file.isReadable() ? file.size() : -1;
    menuItem(QStringLiteral("mnu_help_Builds"))->setVisible(length >= 1);
}

void MDIMain::NewSelection()
{
    // Cleared first, so a menu closed without a choice leaves 0 and opens nothing.
    setMenuChoice(0);
    {
        // The menu lives in its own block, so it is destroyed before the hourglass appears.
        frmMenu menu(this);
        runModal(menu);
    }
    WaitCursor hourglass;
    // 1 opens a standard selection window, 2 an inverter window.
    switch (MenuChoice()) {
    case 1:
        OpenSelectionWindow(SelectionWindow::Standard);
        break;
    case 2:
        OpenSelectionWindow(SelectionWindow::Inverter);
        break;
    default:
        break;
    }
    // Whatever the menu's outcome, the commands match the windows that are open.
    OpenForms();
}

// A null window from the factory uses up no number, tab or sub-window. Otherwise the counter gives
// a key such as "Selection3", stored on the tab, the window and the sub-window, which is how tabs
// and sub-windows find each other.
void MDIMain::OpenSelectionWindow(qint32 kind)
{
    SelectionWindow* window = factory_.create(kind, *this);
    if (!window)
        return;
    const qint32 n = ++windowCounter_;
    const QString key = QStringLiteral("Selection") + QString::number(n);
    // Standard windows take the dictionary's description plus the number, others "inverter" plus
    // the number.
    const QString description = kind == SelectionWindow::Standard
                                    ? oApplication().DictionaryRead(QStringLiteral("formselection.description")) + QString::number(n)
                                    : QStringLiteral("inverter") + QString::number(n);
    const int tab = tabStrip_->addTab(ImageList16::icon(QStringLiteral("selectionForm")), description);
    tabStrip_->setTabData(tab, key);
    window->setKey(key);
    window->setDescription(description);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    // Closing the sub-window deletes it together with the window it hosts.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setProperty(keyProperty, key);
    sub->showMaximized();
    OpenForms();
}

void MDIMain::OpenForms()
{
    // The tab count stands for the number of open windows.
    const bool any = tabStrip_->count() > 0;
    for (const char* key : {"cascade", "tilehorizontal", "tilevertical"})
        enableToolbarButton(QString::fromLatin1(key), any);
    for (const char* name : {"mnu_Window_Cascade", "mnu_Window_ArrangeIcons", "mnu_Window_TileHorizontal", "mnu_Window_TileVertical",
                             "mnu_file_close", "mnu_file_closeall"})
        enableMenuItem(QString::fromLatin1(name), any);
    // Only the arrangement and close commands are enabled here; with windows open, the per-window
    // commands keep their current state.
    if (any)
        return;
    // With no window nothing can be printed, copied or exported, and no input pane is collapsed.
    for (const char* key : {"print", "printpreview", "frameresize", "frecciaup", "frecciadown", "copytoclipboard", "export"})
        enableToolbarButton(QString::fromLatin1(key), false);
    // The frame-resize button is also released and both band fields disabled.
    setFrameResizeValue(false);
    enableGroupBy(false);
    enableMeasureUnits(false);
    for (const char* name : {"mnu_file_print", "mnu_file_printpreview", "mnu_tools_export", "mnu_tools_copytoclipboard"})
        enableMenuItem(QString::fromLatin1(name), false);
}

// Matches the hosted window's key exactly, whereas selectTab and removeTab ignore case.
QMdiSubWindow* MDIMain::subWindowOf(const QString& key) const
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        auto* window = qobject_cast<SelectionWindow*>(sub->widget());
        if (window && window->Key() == key)
            return sub;
    }
    return nullptr;
}

// Commands call this first so that callActive acts on the window of the selected tab; nothing
// happens with no tab, no matching window, or one already active.
void MDIMain::TabStrip_Click()
{
    const int current = tabStrip_->currentIndex();
    if (current < 0)
        return;
    QMdiSubWindow* sub = subWindowOf(tabStrip_->tabData(current).toString());
    if (!sub || sub == mdiArea_->currentSubWindow())
        return;
    mdiArea_->setActiveSubWindow(sub);
    // Focus moves into the activated window as well.
    sub->widget()->setFocus();
}

// Null when no sub-window is current or the current one hosts no selection window.
SelectionWindow* MDIMain::activeSelectionWindow() const
{
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    return sub ? qobject_cast<SelectionWindow*>(sub->widget()) : nullptr;
}

QList<SelectionWindow*> MDIMain::selectionWindows() const
{
    QList<SelectionWindow*> windows;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (auto* window = qobject_cast<SelectionWindow*>(sub->widget()))
            windows.append(window);
    }
    return windows;
}

// Runs call on the active window inside runTellingFaults; with no active window it does nothing.
void MDIMain::callActive(const std::function<void(SelectionWindow&)>& call)
{
    if (SelectionWindow* window = activeSelectionWindow())
        runTellingFaults([&call, window] { call(*window); });
}

// Keys compare lower-cased; unknown keys, "export" among them, do nothing.
void MDIMain::onToolbarButton(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("newselection")) {
        NewSelection();
    } else if (k == QLatin1String("frameresize")) {
        // The checkable button has already toggled, so pressed is its new state.
        const bool pressed = frameResizeValue();
        callActive([pressed](SelectionWindow& w) { w.CloseFrame(pressed); });
    } else if (k == QLatin1String("frecciaup")) {
        RowStep(-1);
    } else if (k == QLatin1String("frecciadown")) {
        RowStep(1);
    } else if (k == QLatin1String("print")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.PrintReport(false); });
    } else if (k == QLatin1String("printpreview")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.PrintReport(true); });
    } else if (k == QLatin1String("copytoclipboard")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.MnuPopUp(QStringLiteral("copytoclipboard")); });
    } else if (k == QLatin1String("cascade")) {
        Arrange(0);
    } else if (k == QLatin1String("tilehorizontal")) {
        Arrange(1);
    } else if (k == QLatin1String("tilevertical")) {
        Arrange(2);
    }
}

void MDIMain::onExportItem(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("exportcpslist")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.ExportCPS(); });
    } else if (k == QLatin1String("exportcpspolynomials")) {
        TabStrip_Click();
        callActive([](SelectionWindow& w) { w.ExportPolynomials(); });
    }
}

void MDIMain::onCpsPopup(QAction* item, const QString& value)
{
    // The windows alone set the marks: a click leaves the mark as it was.
    if (item->isCheckable())
        item->setChecked(!item->isChecked());
    // Qt flips a checkable action before sending triggered, so flipping it again above restores
    // the previous mark before the window is told.
    callActive([value](SelectionWindow& w) { w.MnuPopUp(value); });
}

// Moves the current row of the active window's list one step, up for -1 and down for 1; without a
// window or list it does nothing.
void MDIMain::RowStep(int direction)
{
    SelectionWindow* window = activeSelectionWindow();
    QTreeWidget* list = window ? window->lvCps() : nullptr;
    if (!list)
        return;
    // Single selection during the move makes the new row the only selected one; extended selection
    // is restored afterwards whether or not a move happened.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (QTreeWidgetItem* selected = list->currentItem()) {
        // 1-based position: a current row at index 2 is position 3, so -1 targets position 2,
        // topLevelItem(1). At position 1 going up, or the last row going down, the target is out
        // of range and nothing moves.
        const int index = list->indexOfTopLevelItem(selected) + 1;
        const int target = index + direction;
        if (index >= 1 && target >= 1 && target <= list->topLevelItemCount()) {
            QTreeWidgetItem* chosen = list->topLevelItem(target - 1);
            list->setCurrentItem(chosen);
            chosen->setSelected(true);
            list->scrollToItem(chosen);
            // PopulateFrame4 runs only when a move took place.
            window->PopulateFrame4();
        }
    }
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// 0 cascades, 3 lines minimized windows along the bottom from the left, and 1 or 2 tile the shown
// windows in horizontal strips or vertical columns.
void MDIMain::Arrange(int arrangement)
{
    const QList<QMdiSubWindow*> all = mdiArea_->subWindowList();
    if (arrangement == 0) {
        mdiArea_->cascadeSubWindows();
        return;
    }
    const QRect area = mdiArea_->viewport()->rect();
    if (arrangement == 3) {
        int left = 0;
        for (QMdiSubWindow* sub : all) {
            if (!sub->isMinimized())
                continue;
            // Each minimized window sits on the bottom edge, next to the previous one.
            sub->move(left, area.height() - sub->height());
            left += sub->width();
        }
        return;
    }
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : all) {
        // Maximized windows are put back to normal state before they are sized; minimized and
        // hidden windows are left out of the tiling.
        if (sub->isMaximized())
            sub->showNormal();
        if (!sub->isMinimized() && !sub->isHidden())
            shown.append(sub);
    }
    // Edges come from integer division of the full extent, so strips meet exactly and the last
    // ends at the border: height 601 with 3 windows gives tops 0, 200, 400 and heights 200, 200,
    // 201. With none shown the loop does not run.
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) {
        if (arrangement == 1) {
            const int top = area.height() * i / n;
            shown[i]->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int left = area.width() * i / n;
            shown[i]->setGeometry(left, 0, area.width() * (i + 1) / n - left, area.height());
        }
    }
}

// Deletes the entries added last time, then appends a separator and one numbered entry per
// sub-window, checked for the current one; "&1" makes the digit the entry's mnemonic.
void MDIMain::rebuildWindowList()
{
    qDeleteAll(windowListItems_);
    windowListItems_.clear();
    const QList<QMdiSubWindow*> all = mdiArea_->subWindowList();
    if (all.isEmpty())
        return;
    QAction* line = mnuWindow_->addSeparator();
    windowListItems_.append(line);
    QMdiSubWindow* current = mdiArea_->currentSubWindow();
    int number = 0;
    for (QMdiSubWindow* sub : all) {
        QString caption = sub->windowTitle();
        // An untitled sub-window is listed under its window's description.
        if (auto* window = qobject_cast<SelectionWindow*>(sub->widget()); window && caption.isEmpty())
            caption = window->Description();
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(caption), mnuWindow_);
        item->setCheckable(true);
        item->setChecked(sub == current);
        // QPointer turns null if the sub-window is deleted before the entry is clicked, so a stale
        // entry does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea_->setActiveSubWindow(target);
        });
        mnuWindow_->addAction(item);
        windowListItems_.append(item);
    }
}

void MDIMain::timerBlinking_Timer()
{
    // Each channel is an integer from 1 to 255: generateDouble lies in [0, 1), so 0.5 gives 128.5
    // and then 128. Each tick also flips the label's visibility, making it blink.
    auto part = [] { return static_cast<int>(QRandomGenerator::global()->generateDouble() * 255 + 1); };
    QPalette colours = lAlphaVersion_->palette();
    colours.setColor(QPalette::WindowText, QColor(part(), part(), part()));
    lAlphaVersion_->setPalette(colours);
    lAlphaVersion_->setVisible(!lAlphaVersion_->isVisible());
}

// Searches only registered items, ignoring case; null when absent.
QAction* MDIMain::menuItem(const QString& name) const
{
    return findByName(menuItems_, name);
}

QAction* MDIMain::toolbarButton(const QString& key) const
{
    return findByName(buttons_, key);
}

// Makes the matching tab current without activating its window, since only tabBarClicked leads to
// TabStrip_Click; no match does nothing.
void MDIMain::selectTab(const QString& key)
{
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (sameName(tabStrip_->tabData(i).toString(), key)) {
            tabStrip_->setCurrentIndex(i);
            return;
        }
    }
}

// Removes the first tab whose key matches, ignoring case; the sub-window is not touched here.
void MDIMain::removeTab(const QString& key)
{
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (sameName(tabStrip_->tabData(i).toString(), key)) {
            tabStrip_->removeTab(i);
            return;
        }
    }
}

void MDIMain::enableToolbarButton(const QString& key, bool enabled)
{
    // Unknown keys are ignored, unlike frameResizeValue and setFrameResizeValue, which assume the
    // frameresize button exists.
    if (QAction* button = toolbarButton(key))
        button->setEnabled(enabled);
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

// Lays the band out again whenever it is resized; the event still goes on to normal handling.
bool MDIMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picBand1_ && event->type() == QEvent::Resize)
        picBand1_Resize();
    return QMainWindow::eventFilter(watched, event);
}

// Measures the parts in twips, lets layoutBand1 place them, and applies the result; the two
// toolbars and the label move only horizontally, keeping their y.
void MDIMain::picBand1_Resize()
{
    Band1Sizes sizes;
    sizes.toolbar0Width = pixelsToTwips(toolbarSelection_[0]->width());
    sizes.toolbar0Height = pixelsToTwips(toolbarSelection_[0]->height());
    sizes.unitsWidth = cmbmeasureunits_->Width();
    sizes.unitsHeight = cmbmeasureunits_->Height();
    sizes.toolbar1Width = pixelsToTwips(toolbarSelection_[1]->width());
    sizes.bandWidth = pixelsToTwips(picBand1_->width());
    sizes.alphaWidth = pixelsToTwips(lAlphaVersion_->width());
    const Band1Layout layout = layoutBand1(sizes);
    toolbarSelection_[0]->move(twipsToPixels(layout.toolbar0Left), toolbarSelection_[0]->y());
    cmbmeasureunits_->setTop(layout.unitsTop);
    cmbmeasureunits_->setLeft(layout.unitsLeft);
    toolbarSelection_[1]->move(twipsToPixels(layout.toolbar1Left), toolbarSelection_[1]->y());
    cmbGroupBy_->setTop(layout.groupByTop);
    cmbGroupBy_->setLeft(layout.groupByLeft);
    lAlphaVersion_->move(twipsToPixels(layout.alphaLeft), lAlphaVersion_->y());
}

// A second click on the same field's button, found by the list's Tag matching the field's name,
// closes the list instead of reopening it.
void MDIMain::CmbBox(AdvanceText& obj)
{
    if (ctlCombo1_->Tag().trimmed().toLower() == obj.Name().trimmed().toLower()) {
        ctlCombo1_->setTag(QString());
        ctlCombo1_->setVisible(false);
        return;
    }
    // The field's geometry in twips goes to dropDownPlacement, together with the panel's 30-twip
    // offset.
    BandField field;
    field.left = obj.Left();
    field.top = obj.Top();
    field.height = obj.Height();
    field.captionVisible = obj.CaptionVisible();
    field.captionWidth = obj.CaptionWidth();
    field.textWidth = obj.TextWidth();
    field.buttonWidth = obj.ButtonWidth();
    // picBand1 sits at 30 twips from the top of the cool bar, whose corner is the tool-bar
    // area's top-left below the menu bar.
    const DropDownPlacement place = dropDownPlacement(field, 30);
    // Band positions are relative to the cool bar, so its position, converted to twips, is added
    // to place the list in main-window coordinates.
    const QPoint coolBar = findChild<QToolBar*>(QStringLiteral("BandSelection"))->pos();
    ctlCombo1_->setTag(obj.Name());
    ctlCombo1_->Populate(obj.Tag1(), obj.Key(), false, false);
    ctlCombo1_->Move(pixelsToTwips(coolBar.x()) + place.left, pixelsToTwips(coolBar.y()) + place.top, place.width,
                     ctlCombo1_->Height());
    ctlCombo1_->setVisible(true);
    ctlCombo1_->raise();
    ctlCombo1_->SetFocus();
}

void MDIMain::ctlCombo1_KeysSelect(const QString& Keys, const QString& Descriptions)
{
    // Hiding the list moves the focus out of it, which reports the choice made a second time.
    if (!ctlCombo1_->isVisibleTo(this))
        return;
    // Only the field named by the list's Tag takes the choice. setKey can lead to that field's
    // KeyChange handler, which may refuse; the text is written only when the key stuck.
    for (AdvanceText* field : {cmbmeasureunits_, cmbGroupBy_}) {
        if (field->Name().compare(ctlCombo1_->Tag(), Qt::CaseInsensitive) != 0)
            continue;
        field->setKey(Keys);
        // A switch the window refused has put the previous choice back.
        if (field->Key() == Keys)
            field->setTextValue(Descriptions);
        return;
    }
}

void MDIMain::cmbGroupBy_KeyChange(const QString& Key)
{
    // The text follows the key; the selected tab's window is then activated and regrouped by the
    // key as a number, 0 for the first item and 1 for the second.
    cmbGroupBy_->setTextValue(GetKeyValue(Key, cmbGroupBy_->Tag1()));
    TabStrip_Click();
    callActive([&Key](SelectionWindow& w) { w.populateLVCPS(Key.toInt()); });
}

void MDIMain::cmbmeasureunits_KeyChange(const QString& Key)
{
    cmbmeasureunits_->setTextValue(GetKeyValue(Key, cmbmeasureunits_->Tag1()));
    TabStrip_Click();
    // The window is asked to switch only when its unit differs from the key, e.g. key "1" against
    // a window in unit 0.
    callActive([&Key](SelectionWindow& w) {
        if (Key != QString::number(w.MeasureUnit()))
            w.MeasureUnits(Key.toInt(), true);
    });
    // A switch the window refused, or one a fault cut short, leaves the list showing the
    // window's own system.
    const SelectionWindow* window = activeSelectionWindow();
    // With no window the key stands. Example: key "1" chosen but the window still in 0, so the
    // field goes back to "0" and its text for 0 in Tag1.
    const QString shown = window ? QString::number(window->MeasureUnit()) : Key;
    if (shown != Key) {
        cmbmeasureunits_->setkey(shown);
        cmbmeasureunits_->setTextValue(GetKeyValue(shown, cmbmeasureunits_->Tag1()));
    }
}

bool MDIMain::event(QEvent* event)
{
    // activatedOnce_ limits this to the first activation; the menu timer emits firstActivated too.
    if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        emit firstActivated();
    }
    return QMainWindow::event(event);
}

void MDIMain::closeEvent(QCloseEvent* event)
{
    // A running selection still uses its window and the catalogue.
    if (frmpG::isAnyLoaded()) {
        // The close is refused while any progress window is loaded.
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

void MDIMain::Unload()
{
    // Runs once: unloaded_ turns later calls into no-ops.
    if (unloaded_)
        return;
    unloaded_ = true;
    timerMenu_.stop();
    timerBlinking_.stop();
    UnhookWheel(*this);
    // Sub-windows close first, then every other visible top-level window, before the application
    // and the database are released.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        sub->close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    releaseApplication();
    releaseDatabase();
}
