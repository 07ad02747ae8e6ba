/*
 * Builds the main window's menus, its two tool bands with their band fields and shared drop-down
 * list, and its status bar. addMenuItem and addButton create actions owned by the window and
 * record them in menuItems_ and buttons_, where the look-ups by name or key find them. Each
 * tool-bar button's trigger goes to onToolbarButton with its key, and menu commands aimed at one
 * selection window go through callActive. buildCoolBar wires the band fields to CmbBox and
 * ctlCombo1, then lays the band out once with picBand1_Resize.
 */
#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"
#include "controls/DropDownArrow.h"
#include "controls/ctlCombo.h"
#include "controls/TwipsGeometry.h"
#include "core/DialogRunner.h"
#include "shell/ImageList16.h"
#include "shell/SelectionWindow.h"
#include "shell/formBuilds.h"
#include "shell/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Gives a band field the look and state both fields share. tag1 is the field's key and text list,
// as in "0|SI;1|English", and text must be the entry for key "0", as with "SI" and "Refrigerant".
// The button is 225 twips wide and shows the drop-down arrow.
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
    // Key "0" pairs with the text passed in, so key and shown text agree from the start.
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
    // The arrow picture is made for the field's own device pixel ratio.
    field.setButtonPicture(dropDownArrow(field.devicePixelRatioF()));
    field.setToolTipText(toolTip);
    // Like the tool buttons beside it, the field leaves the keyboard where it is on a click: a
    // press on its button would take the keyboard from the open list, which commits and closes
    // the list before the release reaches the button.
    field.setFocusPolicy(Qt::TabFocus);
}

} // namespace

// The action is parented to the window and named after the menu design, so menuItem finds it by
// that name. Nothing is connected here: each caller connects the trigger it needs.
QAction* MDIMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    menu->addAction(item);
    menuItems_.append(item);
    return item;
}

// With a null toolbar the action is only recorded and connected, not shown; the export button uses
// this to live in its own QToolButton. The key is captured by value, so each button reports its
// own key.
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
    // A menu's own action takes the menu's name and goes into menuItems_, so top menus and
    // submenus are found by name like items. With neither parent menu nor bar the menu stands
    // alone, as the cps popup and the graph menu do.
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
    // The call is copied into the connection and handed to callActive on each trigger, so it acts
    // on whichever window is active at that moment.
    auto onActive = [this](QAction* item, std::function<void(SelectionWindow&)> call) {
        connect(item, &QAction::triggered, this, [this, call] { callActive(call); });
    };

    QMenu* file = addMenu(nullptr, bar, QStringLiteral("mnu_file"), QStringLiteral("&File"));
    connect(addMenuItem(file, QStringLiteral("mnu_file_new_selection"), QStringLiteral("New Selection")), &QAction::triggered,
            this, &MDIMain::NewSelection);
    onActive(addMenuItem(file, QStringLiteral("mnu_file_close"), QStringLiteral("Close")),
             [](SelectionWindow& w) { w.Quit(); });
    // selectionWindows() returns its list by value, so windows that close during the loop do not
    // change the list being walked.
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
    // close() returns false when the close event is refused, and the application then keeps
    // running.
    connect(addMenuItem(file, QStringLiteral("mnu_file_exit"), QStringLiteral("&Exit")), &QAction::triggered, this, [this] {
        if (close())
            QCoreApplication::quit();
    });

    QMenu* tools = addMenu(nullptr, bar, QStringLiteral("mnu_tools"), QStringLiteral("&Tools"));
    QMenu* exportMenu = addMenu(tools, nullptr, QStringLiteral("mnu_tools_export"), QStringLiteral("Export..."));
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
    // The first language item starts with no caption, is checkable, and reports index 1 when
    // clicked.
    QAction* firstLanguage = new QAction(QString(), this);
    firstLanguage->setObjectName(QStringLiteral("mnu_tools_language_items"));
    firstLanguage->setCheckable(true);
    mnuLanguage_->addAction(firstLanguage);
    languageItems_.append(firstLanguage);
    connect(firstLanguage, &QAction::triggered, this, [this] { mnu_tools_language_items_Click(1); });

    mnuWindow_ = addMenu(nullptr, bar, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    // The codes match those Arrange takes: 0 cascade, 1 tile horizontal, 2 tile vertical, 3
    // arrange icons.
    const struct {
        const char* name;
        const char* caption;
        int arrangement;
    } arrangements[] = {{"mnu_Window_Cascade", "Cascade", 0},
                        {"mnu_Window_TileHorizontal", "Tile Horizontal", 1},
                        {"mnu_Window_TileVertical", "Tile Vertical", 2},
                        {"mnu_Window_ArrangeIcons", "Arrange Icons", 3}};
    for (const auto& a : arrangements) {
        // Copied into a local so each lambda captures its own int.
        const int arrangement = a.arrangement;
        connect(addMenuItem(mnuWindow_, QString::fromLatin1(a.name), QString::fromLatin1(a.caption)), &QAction::triggered, this,
                [this, arrangement] { Arrange(arrangement); });
    }
    // The list of open windows is rebuilt each time the Window menu is about to show, so it is
    // never stale.
    connect(mnuWindow_, &QMenu::aboutToShow, this, &MDIMain::rebuildWindowList);

    // The cps popup is on no menu bar; selection windows get it through cpsPopupMenu.
    mnuCpsPopup_ = addMenu(nullptr, nullptr, QStringLiteral("mnu_cpspopup"), QStringLiteral("CpsPopUp"));
    const struct {
        const char* name;
        const char* caption;
        const char* value;
        // tab marks the items that are made checkable; an entry with a null caption becomes a
        // separator under its name.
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
        // Each item passes itself and its value, for example "tecnic" for Technical data, to
        // onCpsPopup.
        connect(item, &QAction::triggered, this, [this, item, value] { onCpsPopup(item, value); });
    }

    // The graph menu has no caption, is on no bar and is hidden; it is kept in menuItems_ so it
    // can be found by name.
    QMenu* graph = addMenu(nullptr, nullptr, QStringLiteral("mnu_graph"), QString());
    graph->menuAction()->setVisible(false);

    QMenu* help = addMenu(nullptr, bar, QStringLiteral("mnu_help"), QStringLiteral("?"));
    connect(addMenuItem(help, QStringLiteral("mnu_help_Builds"), QStringLiteral("Builds")), &QAction::triggered, this, [this] {
        formBuilds builds(this);
        runModal(builds);
    });
    // The upper-case name still matches look-ups, which ignore case.
    separator(help, QStringLiteral("MNU_HELP_RIGA1"));
    connect(addMenuItem(help, QStringLiteral("mnu_help_About"), QStringLiteral("About Quendrix...")), &QAction::triggered, this,
            [] {
                frmAbout about;
                runModal(about);
            });
}

void MDIMain::buildCoolBar()
{
    // Two fixed bands in the top area; the break puts the second on a row of its own.
    auto* band1 = new QToolBar(QStringLiteral("BandSelection"), this);
    // CmbBox finds this band by the name "BandSelection" to place the drop-down list, so the name
    // must stay.
    band1->setObjectName(QStringLiteral("BandSelection"));
    band1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, band1);
    addToolBarBreak(Qt::TopToolBarArea);
    auto* band2 = new QToolBar(QStringLiteral("BandWindows"), this);
    band2->setObjectName(QStringLiteral("BandWindows"));
    band2->setMovable(false);
    addToolBar(Qt::TopToolBarArea, band2);

    // picBand1 holds every part of the first band, at a fixed height of 405 twips.
    picBand1_ = new QWidget(band1);
    picBand1_->setObjectName(QStringLiteral("picBand1"));
    // The band's design width is a wish, not a floor: the window may be narrower (tiled to
    // half a small screen), and the band's right end is then out of sight.
    picBand1_->setFixedHeight(twipsToPixels(405));
    picBand1_->resize(twipsToPixels(13125), twipsToPixels(405));
    // A minimum of 0 lets the band shrink below its design width of 13125 twips.
    picBand1_->setMinimumWidth(0);
    picBand1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    band1->addWidget(picBand1_);

    // The two inner tool bars start at design positions; picBand1_Resize later moves them along
    // the band.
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
    QAction* frameResize =
        addButton(toolbarSelection_[0], QStringLiteral("frameresize"), QStringLiteral("Resize frame"), QStringLiteral("frameresize"));
    frameResize->setCheckable(true);

    // The export button: its own click does nothing, its drop-down items export.
    QAction* exportButton = addButton(nullptr, QStringLiteral("export"), QStringLiteral("Export..."), QStringLiteral("export"));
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
    auto* exportToolButton = new QToolButton(toolbarSelection_[0]);
    exportToolButton->setObjectName(QStringLiteral("exportButton"));
    exportToolButton->setDefaultAction(exportButton);
    exportToolButton->setMenu(exportItems);
    exportToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    toolbarSelection_[0]->addWidget(exportToolButton);

    addButton(toolbarSelection_[1], QStringLiteral("frecciaup"), QStringLiteral("Up"), QStringLiteral("frecciaup"));
    addButton(toolbarSelection_[1], QStringLiteral("frecciadown"), QStringLiteral("Down"), QStringLiteral("frecciadown"));

    // The measure-unit field keeps its caption hidden, unlike the group-by field.
    cmbmeasureunits_ = new AdvanceText(QStringLiteral("cmbmeasureunits"), picBand1_);
    cmbmeasureunits_->Move(2760, 0, 1095, 255);
    setupBandField(*cmbmeasureunits_, QStringLiteral("0|SI;1|English"), QStringLiteral("SI"), QStringLiteral("Measure Unit"), 1005,
                   QFont(QStringLiteral("MS Sans Serif"), 8), 0x0, QStringLiteral("Measure Unit"));
    cmbmeasureunits_->setCaptionVisible(false);

    // The group-by field starts hidden; its caption stays on for when it is shown.
    cmbGroupBy_ = new AdvanceText(QStringLiteral("cmbGroupBy"), picBand1_);
    cmbGroupBy_->Move(5160, 0, 2655, 255);
    setupBandField(*cmbGroupBy_, QStringLiteral("0|Refrigerant;1|Compressor"), QStringLiteral("Refrigerant"),
                   QStringLiteral("Group by:"), 795, QFont(QStringLiteral("Tahoma"), 8), 0x404040, QStringLiteral("Group by"));
    cmbGroupBy_->setCaptionVisible(true);
    cmbGroupBy_->setVisible(false);

    lAlphaVersion_ = new QLabel(QStringLiteral("Alpha Version"), picBand1_);
    lAlphaVersion_->setObjectName(QStringLiteral("lAlphaVersion"));
    QFont alphaFont(QStringLiteral("Tahoma"), 16);
    alphaFont.setBold(true);
    lAlphaVersion_->setFont(alphaFont);
    placeWidget(lAlphaVersion_, {7320, 0, 2175, 375});
    lAlphaVersion_->setVisible(false);

    // Parented to the main window rather than to the band, the list can reach below the band's 405
    // twips over the window area; a child of the band would be cut off at the band's edge. CmbBox
    // moves it under the field it serves.
    ctlCombo1_ = new ctlCombo(QStringLiteral("ctlCombo1"), this);
    ctlCombo1_->Move(2760, 360, 2535, 495);
    ctlCombo1_->setVisible(false);
    connect(ctlCombo1_, &ctlCombo::KeysSelect, this,
            [this](QString& keys, QString& descriptions) { ctlCombo1_KeysSelect(keys, descriptions); });
    // Losing the keyboard closes the list; closeBandList guards against this firing again while it
    // is already closing.
    connect(ctlCombo1_, &ctlCombo::OutFocus, this, &MDIMain::closeBandList);
    // A button click opens the list for that field, or closes it when the list already serves it.
    connect(cmbmeasureunits_, &AdvanceText::ButtonClick, this, [this] { CmbBox(*cmbmeasureunits_); });
    connect(cmbGroupBy_, &AdvanceText::ButtonClick, this, [this] { CmbBox(*cmbGroupBy_); });
    // Only the new key is forwarded; the description is looked up again from tag1 in the handler.
    connect(cmbmeasureunits_, &AdvanceText::KeyChange, this, [this](QString& key, QString&) { cmbmeasureunits_KeyChange(key); });
    connect(cmbGroupBy_, &AdvanceText::KeyChange, this, [this](QString& key, QString&) { cmbGroupBy_KeyChange(key); });
    picBand1_->installEventFilter(this);
    // Lays the band out once with the sizes its parts have now.
    picBand1_Resize();

    // The second band is renamed after it is created; only the first band is looked up by name.
    toolbarWindows_ = band2;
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
    // A click off any tab gives -1 and is ignored. tabBarClicked arrives before the current tab
    // changes, so the index is set first and TabStrip_Click sees the tab that was clicked.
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
    // A single label stretched over the status bar holds all its text; the bar is 375 twips high.
    statusBar1_ = new QLabel(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setFont(QFont(QStringLiteral("Tahoma"), 8));
    statusBar()->addWidget(statusBar1_, 1);
    statusBar()->setFixedHeight(twipsToPixels(375));
}
