#include "tests/shell/MainWindowTestBase.h"
#include "tests/shell/ScriptedDialogRunner.h"

#include "controls/AdvanceText.h"
#include "core/ProgramFolder.h"
#include "shell/frmMenu.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolBar>

namespace {

using MDIMainTest = MainWindowTestBase;

ScriptedDialogRunner::Script choose(std::uint8_t choice)
{
    return [choice](QDialog& dialog) {
        if (auto* menu = qobject_cast<frmMenu*>(&dialog))
            menu->pictureChoices_Click(choice);
        return 0;
    };
}

TEST_F(MDIMainTest, NumbersWindowsOfBothKindsAndNeverReusesANumber)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    ASSERT_NE(window("Selection1"), nullptr);
    EXPECT_EQ(window("Selection1")->kind(), SelectionWindow::Standard);
    EXPECT_EQ(window("Selection2")->kind(), SelectionWindow::Inverter);
    EXPECT_EQ(tabCaptions(), QStringList({"Selection1", "inverter2"}));
    EXPECT_EQ(main->TabStrip()->tabData(1).toString(), "Selection2");

    window("Selection1")->Quit();
    window("Selection2")->Quit();
    settle();
    EXPECT_EQ(main->TabStrip()->count(), 0);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    EXPECT_EQ(main->WindowCounter(), 3);
    EXPECT_EQ(tabCaptions(), QStringList({"inverter3"}));
    EXPECT_EQ(window("Selection3")->Description(), "inverter3");
}

TEST_F(MDIMainTest, TabCaptionsFollowTheLanguageExceptTheInverterWord)
{
    main->mnu_tools_language_items_Click(static_cast<int>(main->mnu_tools_language_items().size())); // it-IT, last by code
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    EXPECT_EQ(tabCaptions(), QStringList({"Selezione1", "inverter2"}));
}

TEST_F(MDIMainTest, AnUnregisteredKindOpensNothingAndKeepsTheCounter)
{
    MDIMain bare;
    bare.TimerMenu().stop();
    bare.OpenSelectionWindow(SelectionWindow::Standard);
    EXPECT_EQ(bare.WindowCounter(), 0);
    EXPECT_EQ(bare.TabStrip()->count(), 0);
}

TEST_F(MDIMainTest, StartMenuChoiceOpensItsKindWithTheHourglass)
{
    Qt::CursorShape shapeWhileOpening = Qt::ArrowCursor;
    main->factory().registerKind(SelectionWindow::Inverter, [&](MainWindowServices& services) {
        shapeWhileOpening = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        return new FakeSelectionWindow(SelectionWindow::Inverter, services, log);
    });
    ScriptedDialogRunner runner(choose(2));
    main->NewSelection();
    EXPECT_EQ(runner.names, QStringList({"frmMenu"}));
    ASSERT_NE(window("Selection1"), nullptr);
    EXPECT_EQ(window("Selection1")->kind(), SelectionWindow::Inverter);
    EXPECT_EQ(shapeWhileOpening, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MDIMainTest, CancelledStartMenuOpensNothingAndLeavesNoOverrideCursor)
{
    ScriptedDialogRunner runner(choose(0));
    main->NewSelection();
    EXPECT_EQ(main->TabStrip()->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MDIMainTest, StartTimerIsASingleShotOf800msThatOffersTheMenuOnce)
{
    MDIMain fresh;
    EXPECT_TRUE(fresh.TimerMenu().isActive());
    EXPECT_TRUE(fresh.TimerMenu().isSingleShot());
    EXPECT_EQ(fresh.TimerMenu().interval(), 800);
    EXPECT_FALSE(fresh.timerBlinking().isActive());
    ScriptedDialogRunner runner(choose(0));
    for (int i = 0; i < 40 && runner.runs == 0; ++i)
        QTest::qWait(100);
    EXPECT_EQ(runner.runs, 1);
    EXPECT_FALSE(fresh.TimerMenu().isActive());
    QTest::qWait(900);
    EXPECT_EQ(runner.runs, 1);
}

TEST_F(MDIMainTest, OpenFormsFollowsItsTable)
{
    const QStringList windowDependent{"mnu_Window_Cascade", "mnu_Window_ArrangeIcons", "mnu_Window_TileHorizontal",
                                      "mnu_Window_TileVertical", "mnu_file_close", "mnu_file_closeall"};
    const QStringList arrangeButtons{"cascade", "tilehorizontal", "tilevertical"};
    const QStringList disabledWhenNone{"print", "printpreview", "frameresize", "frecciaup", "frecciadown"};
    const QStringList untouched{"copytoclipboard", "export"};
    const QStringList untouchedItems{"mnu_tools_export", "mnu_tools_copytoclipboard"};

    // Enable everything, then let OpenForms decide.
    for (const QString& key : disabledWhenNone + untouched)
        main->enableToolbarButton(key, true);
    for (const QString& name : untouchedItems + QStringList{"mnu_file_print", "mnu_file_printpreview"})
        main->enableMenuItem(name, true);
    main->enableGroupBy(true);
    main->enableMeasureUnits(true);

    main->OpenForms();
    for (const QString& name : windowDependent + QStringList{"mnu_file_print", "mnu_file_printpreview"})
        EXPECT_FALSE(main->menuItem(name)->isEnabled()) << name.toStdString();
    for (const QString& key : arrangeButtons + disabledWhenNone)
        EXPECT_FALSE(main->toolbarButton(key)->isEnabled()) << key.toStdString();
    EXPECT_FALSE(main->cmbGroupBy()->Enabled());
    EXPECT_FALSE(main->cmbmeasureunits()->Enabled());
    for (const QString& key : untouched)
        EXPECT_TRUE(main->toolbarButton(key)->isEnabled()) << key.toStdString();
    for (const QString& name : untouchedItems)
        EXPECT_TRUE(main->menuItem(name)->isEnabled()) << name.toStdString();

    main->OpenSelectionWindow(SelectionWindow::Standard);
    for (const QString& name : windowDependent)
        EXPECT_TRUE(main->menuItem(name)->isEnabled()) << name.toStdString();
    for (const QString& key : arrangeButtons)
        EXPECT_TRUE(main->toolbarButton(key)->isEnabled()) << key.toStdString();
    for (const char* name : {"mnu_file_print", "mnu_file_printpreview"})
        EXPECT_FALSE(main->menuItem(name)->isEnabled()) << name;
    for (const char* key : {"print", "printpreview", "frameresize", "frecciaup", "frecciadown"})
        EXPECT_FALSE(main->toolbarButton(key)->isEnabled()) << key;
    EXPECT_FALSE(main->cmbGroupBy()->Enabled());
}

TEST_F(MDIMainTest, TabClickActivatesTheWindowOfItsKeyOnly)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window("Selection2")->parentWidget()));
    ASSERT_EQ(main->activeSelectionWindow(), window("Selection2"));

    main->TabStrip()->setCurrentIndex(0);
    main->TabStrip_Click();
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));
    main->TabStrip_Click(); // the active window's own tab
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));

    main->TabStrip()->setTabData(1, QStringLiteral("NoSuchWindow"));
    main->TabStrip()->setCurrentIndex(1);
    main->TabStrip_Click();
    EXPECT_EQ(main->activeSelectionWindow(), window("Selection1"));
}

TEST_F(MDIMainTest, TraduciSetsEveryRowInTheLanguage)
{
    struct Row
    {
        const char* control;
        const char* english;
        const char* german;
    };
    const Row menus[] = {
        {"mnu_file", "&File", "&Datei"},
        {"mnu_file_new_selection", "New Selection", "Neue Auswahl"},
        {"mnu_Window_TileHorizontal", "Tile Horizontal", "Untereinander"},
        {"mnu_cpspopup_dimension", "Dimensions", "Abmessungen"},
    };
    auto check = [&](bool german) {
        for (const Row& row : menus)
            EXPECT_EQ(main->menuItem(row.control)->text(), german ? row.german : row.english) << row.control;
        EXPECT_EQ(main->toolbarButton("newselection")->toolTip(), main->menuItem("mnu_file_new_selection")->text());
        EXPECT_EQ(main->toolbarButton("tilehorizontal")->toolTip(), main->menuItem("mnu_Window_TileHorizontal")->text());
        EXPECT_EQ(main->toolbarButton("frameresize")->toolTip(),
                  oApplication().DictionaryRead("ToolbarSelection.buttons.frameresize"));
        EXPECT_EQ(main->cmbGroupBy()->Tag1(), QString("0|%1;1|%2")
                                                  .arg(oApplication().DictionaryRead("mdimain.cmbgroupby.item00"),
                                                       oApplication().DictionaryRead("mdimain.cmbgroupby.item01")));
        EXPECT_EQ(main->cmbGroupBy()->TextText(), oApplication().DictionaryRead("mdimain.cmbgroupby.item00"));
        EXPECT_EQ(main->StatusBar1()->text(), oApplication().DictionaryRead("general.variable01"));
        // Design texts nothing translates.
        EXPECT_EQ(main->menuItem("mnu_tools_language")->text(), "Language");
        EXPECT_EQ(main->menuItem("mnu_help_Builds")->text(), "Builds");
        EXPECT_EQ(main->toolbarButton("frecciaup")->toolTip(), "Up");
    };
    check(false);
    main->mnu_tools_language_items_Click(1); // de-DE comes first by code
    check(true);
}

TEST_F(MDIMainTest, LanguageMenuListsTheTableAndAClickSavesAndTranslates)
{
    const auto& items = main->mnu_tools_language_items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Deutsch");
    EXPECT_EQ(items[2]->data().toString(), "it-IT");
    EXPECT_TRUE(items[1]->isChecked()); // the user's language is English until one is stored
    EXPECT_FALSE(items[2]->isChecked());

    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    log.clear();
    main->mnu_tools_language_items_Click(3);
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_EQ(QSettings().value("Parameters/Language").toString(), "it-IT");
    EXPECT_EQ(oApplication().User().language(), "it-IT");
    EXPECT_EQ(main->menuItem("mnu_file_close")->text(), "&Chiudi");
    EXPECT_EQ(log, QStringList({"Selection1 Traduci", "Selection2 Traduci"}));

    // The next start checks the stored language.
    MDIMain next;
    next.TimerMenu().stop();
    EXPECT_TRUE(next.mnu_tools_language_items()[2]->isChecked());
    EXPECT_EQ(next.menuItem("mnu_file_close")->text(), "&Chiudi");
}

TEST_F(MDIMainTest, LanguageMatchingNoRowChecksNothing)
{
    clsUser user;
    user.setLanguage("fr-FR");
    oApplication().SaveUserInformation(user);
    MDIMain other;
    other.TimerMenu().stop();
    for (QAction* item : other.mnu_tools_language_items())
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(other.menuItem("mnu_file")->text(), "&File"); // English underneath
}

TEST_F(MDIMainTest, CaptionShowsTheVersion)
{
    EXPECT_EQ(main->windowTitle(), "Quendrix 1.0.12");
    QCoreApplication::setApplicationVersion(QStringLiteral("2.03.007"));
    MDIMain other;
    other.TimerMenu().stop();
    EXPECT_EQ(other.windowTitle(), "Quendrix 2.3.7");
}

TEST_F(MDIMainTest, BuildsItemIsShownOnlyForAFileWithContent)
{
    const QString path = catalogue.folder().file("builds.rtf");
    const struct {
        const char* content; // nullptr: no file
        bool visible;
    } cases[] = {{nullptr, false}, {"", false}, {"x", true}};
    for (const auto& c : cases) {
        QFile::remove(path);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        main->UpdateBuildsMenu();
        EXPECT_EQ(main->menuItem("mnu_help_Builds")->isVisible(), c.visible) << (c.content ? c.content : "(missing)");
    }
}

TEST_F(MDIMainTest, GroupByFieldIsShownByTheParameterSetOnly)
{
    EXPECT_FALSE(main->cmbGroupBy()->isHidden());
    EXPECT_FALSE(main->cmbmeasureunits()->isHidden());
}

// Records, when the watched window is asked to close, whether the catalogue is still connected.
class CloseProbe final : public QObject
{
public:
    bool connectedAtClose = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            connectedAtClose = oDatabase().DataSource() != nullptr;
        return false;
    }
};

TEST_F(MDIMainTest, UnloadClosesTheWindowsBeforeTheGlobalsGo)
{
    main->OpenSelectionWindow(SelectionWindow::Standard);
    main->OpenSelectionWindow(SelectionWindow::Inverter);
    CloseProbe probe;
    window("Selection2")->installEventFilter(&probe);
    log.clear();
    ASSERT_NE(oDatabase().DataSource(), nullptr);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(log, QStringList({"Selection1 closed", "Selection2 closed"}));
    EXPECT_TRUE(probe.connectedAtClose);
    EXPECT_EQ(oDatabase().DataSource(), nullptr); // released: a read makes a fresh, unconnected one
}

TEST_F(MDIMainTest, DatabaseFaultAtLoadIsShownOnceAndTheWindowOpens)
{
    oDatabase().CloseConnection();
    ShellCatalogue bare(QStringLiteral("bare"));
    ASSERT_TRUE(bare.connected());
    MDIMain empty;
    empty.TimerMenu().stop();
    // The bare catalogue has every table but no row: no language, no text, no fault.
    EXPECT_EQ(empty.mnu_tools_language_items().size(), 1);
    EXPECT_EQ(empty.mnu_tools_language_items()[0]->text(), QString());
    EXPECT_TRUE(messages.requests.isEmpty());

    releaseDatabase(); // no connection at all
    MDIMain unconnected;
    unconnected.TimerMenu().stop();
    // The parameter set's own notice, then the catalogue fault once.
    ASSERT_EQ(messages.requests.size(), 2);
    EXPECT_EQ(messages.requests[0].text, "Database not connect");
    EXPECT_EQ(unconnected.windowTitle(), "Quendrix 1.0.12");
}

} // namespace
