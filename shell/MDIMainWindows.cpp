/*
 * Opens, tracks and arranges the selection windows in the MDI area, and keeps the commands'
 * enabled state matched to them. Each window gets the key "SelectionN" from a counter that only
 * rises. That key is stored in its tab's data, in the window and on its sub-window, and tabs are
 * matched to sub-windows through it. NewSelection runs the frmMenu dialog and opens the kind
 * chosen, and OpenForms then switches the window-dependent commands on or off. callActive runs a
 * command on the window in front; Arrange lays the windows out, and rebuildWindowList rebuilds the
 * Window menu's list of them.
 */
#include "shell/MDIMain.h"

#include "core/DialogRunner.h"
#include "core/FaultMessage.h"
#include "core/ModuleApplication.h"
#include "shell/FocusKeepingSubWindow.h"
#include "shell/ImageList16.h"
#include "shell/SelectionWindow.h"
#include "shell/WindowArrangement.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>

namespace {

const char* const keyProperty = "windowKey";

// The hourglass for the life of the object.
class WaitCursor
{
public:
    // The cursor is restored in the destructor, so leaving the scope by an exception restores it
    // too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void MDIMain::NewSelection()
{
    // The choice is reset to 0 so that a dialog closed without a choice reaches the default case
    // and opens nothing.
    setMenuChoice(0);
    {
        // The inner block destroys the dialog before the hourglass shows and a window is built.
        frmMenu menu(this);
        runModal(menu);
    }
    WaitCursor hourglass;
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

void MDIMain::OpenSelectionWindow(qint32 kind)
{
    // For a kind the factory cannot make it gives null, and then no tab is added and no counter
    // value is used.
    SelectionWindow* window = factory_.create(kind, *this);
    if (!window)
        return;
    // The counter never goes back, so keys are never reused: after Selection1 and Selection2
    // close, the next window is Selection3.
    const qint32 n = ++windowCounter_;
    const QString key = QStringLiteral("Selection") + QString::number(n);
    const QString description = kind == SelectionWindow::Standard
                                    ? oApplication().DictionaryRead(QStringLiteral("formselection.description")) + QString::number(n)
                                    : QStringLiteral("inverter") + QString::number(n);
    const int tab = tabStrip_->addTab(ImageList16::icon(QStringLiteral("selectionForm")), description);
    tabStrip_->setTabData(tab, key);
    window->setKey(key);
    window->setDescription(description);
    // In the area before it takes the window, so that the window finds the area it is in.
    auto* sub = new FocusKeepingSubWindow(mdiArea_->viewport());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWidget(window);
    mdiArea_->addSubWindow(sub);
    sub->setProperty(keyProperty, key);
    sub->showMaximized();
    OpenForms();
}

void MDIMain::OpenForms()
{
    // Whether any window is open is judged from the tab count.
    const bool any = tabStrip_->count() > 0;
    for (const char* key : {"cascade", "tilehorizontal", "tilevertical"})
        enableToolbarButton(QString::fromLatin1(key), any);
    for (const char* name : {"mnu_Window_Cascade", "mnu_Window_ArrangeIcons", "mnu_Window_TileHorizontal", "mnu_Window_TileVertical",
                             "mnu_file_close", "mnu_file_closeall"})
        enableMenuItem(QString::fromLatin1(name), any);
    // When windows are open, the print, copy and export commands are left as they are.
    if (any)
        return;
    // With no window nothing can be printed, copied or exported, and no input pane is collapsed.
    for (const char* key : {"print", "printpreview", "frameresize", "frecciaup", "frecciadown", "copytoclipboard", "export"})
        enableToolbarButton(QString::fromLatin1(key), false);
    setFrameResizeValue(false);
    enableGroupBy(false);
    enableMeasureUnits(false);
    for (const char* name : {"mnu_file_print", "mnu_file_printpreview", "mnu_tools_copytoclipboard"})
        enableMenuItem(QString::fromLatin1(name), false);
}

QMdiSubWindow* MDIMain::subWindowOf(const QString& key) const
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        auto* window = qobject_cast<SelectionWindow*>(sub->widget());
        if (window && window->Key() == key)
            return sub;
    }
    return nullptr;
}

void MDIMain::TabStrip_Click()
{
    const int current = tabStrip_->currentIndex();
    if (current < 0)
        return;
    QMdiSubWindow* sub = subWindowOf(tabStrip_->tabData(current).toString());
    // Nothing happens when no window has that key or when that window is already active, so the
    // focus is not taken again.
    if (!sub || sub == mdiArea_->currentSubWindow())
        return;
    mdiArea_->setActiveSubWindow(sub);
    sub->widget()->setFocus();
}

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

void MDIMain::callActive(const std::function<void(SelectionWindow&)>& call)
{
    if (SelectionWindow* window = activeSelectionWindow())
        runTellingFaults([&call, window] { call(*window); });
}

void MDIMain::Arrange(int arrangement)
{
    // A cascade goes from back to front, so that the window in front stays in front; tiles and
    // icons go in the order the windows were opened.
    const QList<QMdiSubWindow*> all =
        mdiArea_->subWindowList(arrangement == 0 ? QMdiArea::StackingOrder : QMdiArea::CreationOrder);
    const QRect area = mdiArea_->viewport()->rect();
    // Arrangement 3 lines the minimized windows up along the bottom edge from left to right. Two
    // icons 160 wide land at x 0 and x 160.
    if (arrangement == 3) {
        int left = 0;
        for (QMdiSubWindow* sub : all) {
            if (!sub->isMinimized())
                continue;
            sub->move(left, area.height() - sub->height());
            left += sub->width();
        }
        return;
    }
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : all) {
        // Maximized windows are restored first so that the new geometry takes effect. Minimized
        // and hidden windows are left out of the layout.
        if (sub->isMaximized())
            sub->showNormal();
        if (!sub->isMinimized() && !sub->isHidden())
            shown.append(sub);
    }
    if (shown.isEmpty())
        return;
    const int n = static_cast<int>(shown.size());
    QList<QRect> places;
    if (arrangement == 0) {
        // Each window a title bar further on: the step is where its contents begin.
        QStyleOptionTitleBar title;
        title.initFrom(shown.front());
        const int step = shown.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, shown.front());
        QSize needed;
        // The needed size is the largest width and the largest height among the size hints, each
        // taken on its own.
        for (const QMdiSubWindow* sub : shown)
            needed = needed.expandedTo(sub->sizeHint());
        places = WindowArrangement::cascade(area, n, needed, step);
    } else {
        // Arrangement 1 asks for horizontal tiles and 2 for vertical tiles.
        places = WindowArrangement::tile(area, n, arrangement == 1);
    }
    for (int i = 0; i < n; ++i)
        shown[i]->setGeometry(places[i]);
}

void MDIMain::rebuildWindowList()
{
    // The previous entries, the separator included, are deleted on each rebuild so they do not
    // pile up.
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
        if (auto* window = qobject_cast<SelectionWindow*>(sub->widget()); window && caption.isEmpty())
            caption = window->Description();
        // Entries are numbered from 1, and the '&' makes the number's first digit the keyboard
        // accelerator.
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(caption), mnuWindow_);
        item->setCheckable(true);
        item->setChecked(sub == current);
        // The guarded pointer turns into null when its sub-window is destroyed, so a click after
        // that does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea_->setActiveSubWindow(target);
        });
        mnuWindow_->addAction(item);
        windowListItems_.append(item);
    }
}
