/*
 * Exercises the frame around the standard window's conditions. The tests cover opening in English
 * units, the main-window commands set on activation, the results pane that typing closes, F5 and
 * the calculate link, and the collapsible help pane. They also cover closing while a selection
 * runs, caption widths and help text per language, and the form's populate parameters. Calls the
 * window makes to the main window are recorded as strings in services.calls, so a test clears that
 * list before acting and compares what follows in order. The fixture's window only counts
 * calculations and does not run them.
 */
#include "tests/windows/standard/StandardWindowFixture.h"

#include "controls/Container.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "forms/FormParameters.h"
#include "forms/PropertyByName.h"
#include "core/Recordset.h"
#include "core/Twips.h"
#include "core/clsDatabase.h"
#include "shell/frmpG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

TEST_F(StandardWindowTest, OpeningInEnglishUnitsConvertsTheDefaults)
{
    // Opening with "1" starts in the English unit system, converts the default conditions and
    // tells the main window enableMeasureUnits(1).
    auto window = open(QStringLiteral("1"));
    expectEnglishDefaultConditions(*window);
    EXPECT_EQ(window->field(QStringLiteral("txtPE"))->UnitCaptionText(), " psia");
    EXPECT_TRUE(services.calls.contains(QStringLiteral("enableMeasureUnits(1)")));
}

TEST_F(StandardWindowTest, ActivationSetsTheMainWindowsCommandsByTheResults)
{
    struct Case
    {
        const char* what;
        int rows;
        bool selected;
        QStringList expected;
    };
    // The arrow buttons are disabled with no rows and enabled with a selected row; with rows but
    // no selection neither call is made. Group-by and export follow whether any rows exist.
    const Case cases[] = {
        {"no results", 0, false,
         {"enableToolbarButton(frameresize,1)", "selectTab(Selection1)", "setMeasureUnitsKey(0)",
          "enableToolbarButton(frecciaup,0)", "enableToolbarButton(frecciadown,0)", "enableGroupBy(0)",
          "enableToolbarButton(export,0)", "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
          "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
          "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}},
        // Print and copy follow the selection, whatever the window before left them at.
        {"rows without a selection", 2, false,
         {"enableToolbarButton(frameresize,1)", "selectTab(Selection1)", "setMeasureUnitsKey(0)", "enableGroupBy(1)",
          "enableToolbarButton(export,1)", "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
          "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
          "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}},
        // These rows stand for no calculated compressor: there is nothing to print or copy.
        {"a selected row", 2, true,
         {"enableToolbarButton(frameresize,1)", "selectTab(Selection1)", "setMeasureUnitsKey(0)",
          "enableToolbarButton(frecciaup,1)", "enableToolbarButton(frecciadown,1)", "enableGroupBy(1)",
          "enableToolbarButton(export,1)", "enableMenuItem(mnu_file_print,0)", "enableMenuItem(mnu_file_printpreview,0)",
          "enableToolbarButton(print,0)", "enableToolbarButton(printpreview,0)",
          "enableMenuItem(mnu_tools_copytoclipboard,0)", "enableToolbarButton(copytoclipboard,0)"}},
    };
    for (const Case& c : cases) {
        auto window = open();
        showResults(*window, c.rows, c.selected);
        // Clearing after showResults leaves only Form_Activate's calls. They are compared as one
        // joined string, so order counts and a failure prints both sequences.
        services.calls.clear();
        window->Form_Activate();
        EXPECT_EQ(services.calls.join(QLatin1Char(' ')).toStdString(), c.expected.join(QLatin1Char(' ')).toStdString()) << c.what;
    }
}

TEST_F(StandardWindowTest, TypingIntoAnInputClosesShownResults)
{
    auto window = open();
    window->show();
    QApplication::setActiveWindow(window.get());
    AdvanceText* evaporatingDew = window->field(QStringLiteral("txtTED"));
    evaporatingDew->SetFocus();
    ASSERT_TRUE(evaporatingDew->textBox()->hasFocus());

    QTest::keyClick(evaporatingDew->textBox(), Qt::Key_Right); // no character: the results stay
    showResults(*window, 2, true);
    // Cursor keys insert no character, so they leave the results open both before and after
    // showResults.
    QTest::keyClick(evaporatingDew->textBox(), Qt::Key_Left);
    EXPECT_FALSE(window->Splitter2()->isHidden());

    QTest::keyClick(evaporatingDew->textBox(), Qt::Key_End);
    // A printable key closes the results: Splitter2 is hidden, Frame2 becomes Splitter1's second
    // child, the list loses its rows and columns, and group-by is disabled.
    QTest::keyClick(evaporatingDew->textBox(), '5');
    EXPECT_TRUE(window->Splitter2()->isHidden());
    EXPECT_FALSE(window->frame2()->isHidden());
    EXPECT_EQ(window->Splitter1()->Child2(), "Frame2");
    EXPECT_EQ(window->lvCps()->topLevelItemCount(), 0);
    EXPECT_EQ(window->lvCps()->columnCount(), 0);
    EXPECT_TRUE(services.calls.contains(QStringLiteral("enableGroupBy(0)")));
    // The key went on into the field.
    EXPECT_TRUE(evaporatingDew->textBox()->text().endsWith(QLatin1Char('5')));
}

TEST_F(StandardWindowTest, F5CalculatesFromAnyControl)
{
    auto window = open();
    window->show();
    QApplication::setActiveWindow(window.get());
    int expected = 0;
    // Each of four different controls counts one calculation on F5, so the key works wherever
    // focus is.
    for (const char* name : {"txtTED", "txtSC", "cmbEco", "lstSeries"}) {
        AdvanceText* input = window->field(QString::fromLatin1(name));
        input->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(window->calculations, ++expected) << name;
    }
    QTest::mouseClick(window->lnkCalculate(), Qt::LeftButton);
    EXPECT_EQ(window->calculations, ++expected);
    window->lvCps()->setFocus();
    // The results list reacts to the key's release rather than to the press.
    QTest::keyRelease(window->lvCps(), Qt::Key_F5);
    EXPECT_EQ(window->calculations, ++expected);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window->lvCps(), &repeated);
    EXPECT_EQ(window->calculations, expected); // an auto-repeat calculates nothing
}

TEST_F(StandardWindowTest, CloseFrameCollapsesAndRestoresThePane)
{
    struct Case
    {
        const char* what;
        int before;  // the bar's position before the call
        int saved;   // SavedSplitterPos before the call
        bool value;
        int position; // after the call
        int savedAfter;
    };
    // A position is saved only when an open pane collapses. A restore with nothing saved opens a
    // collapsed pane at 6570 and leaves an open pane where it is.
    const Case cases[] = {
        {"collapse saves the open position", 5000, 0, true, 0, 5000},
        {"collapsing a collapsed pane keeps the saved position", 0, 5000, true, 0, 5000},
        {"restore goes back to the saved position", 0, 5000, false, 5000, 5000},
        {"restore without a saved position opens at the design position", 0, 0, false, 6570, 0},
        {"restore of an open pane without a saved one keeps it", 4000, 0, false, 4000, 0},
    };
    for (const Case& c : cases) {
        auto window = open();
        window->Splitter1()->setSplitterPos(c.before);
        window->SavedSplitterPos = c.saved;
        window->CloseFrame(c.value);
        EXPECT_EQ(window->Splitter1()->SplitterPos(), c.position) << c.what;
        EXPECT_EQ(window->SavedSplitterPos, c.savedAfter) << c.what;
        // After every call the first pane's minimum size is 0, so the bar can reach position 0.
        EXPECT_EQ(window->Splitter1()->MinSize1(), 0) << c.what;
    }
    auto window = open();
    // The cool-frame button collapses the pane and tells the main window through
    // services.frameResize.
    window->ButtonCoolFrame1()->click();
    EXPECT_TRUE(services.frameResize);
    EXPECT_EQ(window->Splitter1()->SplitterPos(), 0);
}

TEST_F(StandardWindowTest, CloseIsRefusedWhileASelectionRuns)
{
    auto window = open();
    {
        // A progress window loaded in this scope represents a running selection, so the close is
        // refused and the tab stays.
        QWidget mainWindow;
        frmpG progress(mainWindow);
        progress.Load();
        QCloseEvent refused;
        QApplication::sendEvent(window.get(), &refused);
        EXPECT_FALSE(refused.isAccepted());
        EXPECT_FALSE(services.calls.contains(QStringLiteral("removeTab(Selection1)")));
        progress.Unload();
    }
    // Once the progress window has been unloaded, the close is accepted, removes the tab exactly
    // once and reports OpenForms.
    QCloseEvent accepted;
    QApplication::sendEvent(window.get(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_EQ(services.calls.filter(QStringLiteral("removeTab")), QStringList({"removeTab(Selection1)"}));
    EXPECT_TRUE(services.calls.contains(QStringLiteral("OpenForms")));
}

TEST_F(StandardWindowTest, TranslationWidensCaptionsForChineseOnly)
{
    // "cn-CN" widens the captions to 1720, but lowercase "cn-cn" keeps 1260 like Italian, so the
    // language match is case-sensitive. The superheat caption is never widened.
    for (const auto& [language, width] : {std::pair{"cn-CN", 1720}, std::pair{"cn-cn", 1260}, std::pair{"it-IT", 1260}}) {
        auto window = open();
        oApplication().User().setLanguage(QString::fromLatin1(language));
        window->Traduci();
        for (const char* name : {"lstRefrigerants", "txtPE", "cmbMotorRPM", "txtTED", "txtTCM", "cmbEco", "cmbSh", "cmbOilCooling"})
            EXPECT_EQ(window->field(QString::fromLatin1(name))->CaptionWidth(), width) << language << " " << name;
        EXPECT_NE(window->field(QStringLiteral("txtSH"))->CaptionWidth(), 1720) << language;
    }
}

TEST_F(StandardWindowTest, CalculateCaptionFitsInsideItsButtonInEveryLanguage)
{
    for (const char* language : {"en-EN", "it-IT", "de-DE"}) {
        oApplication().populateDictionary(QString::fromLatin1(language));
        auto window = open();
        const ctlBtn* calculate = window->lnkCalculate();
        // The room is the button width in twips minus one pixel of border on each side. The
        // caption's pixel advance is converted with TwipsPerPixel before comparing.
        const double room = calculate->Width() - 2 * TwipsPerPixel; // inside the one-pixel border
        EXPECT_LE(QFontMetrics(calculate->Font()).horizontalAdvance(calculate->Caption()) * TwipsPerPixel, room)
            << language << " " << qPrintable(calculate->Caption());
    }
}

TEST_F(StandardWindowTest, FocusShowsTheFieldsHelpUnderItsCaption)
{
    auto window = open();
    window->show();
    QApplication::setActiveWindow(window.get());
    const auto caption = [](const char* key) { return oApplication().DictionaryRead(QString::fromLatin1(key)); };
    struct Case
    {
        const char* field;
        QString caption;
        bool captionBar;
    };
    // txtEco shows cmbEco's help caption. txtOilCooling has help text but an empty caption, while
    // the caption bar stays visible.
    const Case cases[] = {
        {"txtTED", caption("frmselection.help.txtted.caption"), true},
        {"txtEco", caption("frmselection.help.cmbeco.caption"), true},
        {"txtOilCooling", QString(), true},
        {"lstRefrigerants", caption("formselection.help.refrigerants.caption"), true},
    };
    // These fields are shown explicitly because a hidden widget cannot take focus from SetFocus.
    window->field(QStringLiteral("txtEco"))->show();
    window->field(QStringLiteral("txtOilCooling"))->show();
    for (const Case& c : cases) {
        AdvanceText* input = window->field(QString::fromLatin1(c.field));
        ASSERT_FALSE(input->Help().isEmpty()) << c.field;
        input->SetFocus();
        EXPECT_EQ(window->cntframe2()->CaptionText(), c.caption) << c.field;
        EXPECT_EQ(!window->cntframe2()->isHidden(), c.captionBar) << c.field;
        EXPECT_FALSE(window->rtfHelp()->toPlainText().trimmed().isEmpty()) << c.field;
    }
    // lstModels has no help: the caption bar goes and the text is empty.
    window->VisualizeHelp(*window->field(QStringLiteral("lstModels")));
    EXPECT_TRUE(window->cntframe2()->isHidden());
    EXPECT_TRUE(window->rtfHelp()->toPlainText().trimmed().isEmpty());
}

TEST_F(StandardWindowTest, ThePopulateSetReachesEveryControlItNames)
{
    auto window = open();
    // Reads this form's populate rows; each names a control in fObjectName and lists
    // property=value items separated by ':'.
    Recordset rows = oDatabase().Execute(QStringLiteral("SELECT r.fObjectName, r.fObjectPropertyValue FROM tParametersHead h "
                                                        "JOIN tParametersRows r ON r.fParametersRowsID = h.fParametersRowsID "
                                                        "WHERE h.fType = 'frm' AND h.fTypeKey = ? AND h.fKey = 'populate'"),
                                         {window->objectName()});
    int assignments = 0;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString name = rows.value(QStringLiteral("fObjectName")).toString();
        QObject* control = nullptr;
        // The name match ignores case, and the last matching child wins.
        for (QObject* candidate : window->findChildren<QObject*>())
            if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
                control = candidate;
        ASSERT_NE(control, nullptr) << name.toStdString();
        for (const QString& item : rows.value(QStringLiteral("fObjectPropertyValue")).toString().split(QLatin1Char(':'))) {
            const QString property = item.section(QLatin1Char('='), 0, 0).trimmed();
            const QString text = replaceDictionaryKeys(item.section(QLatin1Char('='), 1, 1).trimmed());
            // Dictionary keys in the value are replaced first, and the assignment must report
            // success.
            EXPECT_TRUE(setPropertyByName(*control, property, text)) << name.toStdString() << " " << property.toStdString();
            ++assignments;
        }
    }
    // Requiring at least 17 assignments stops an empty or truncated parameter set from passing
    // without any checks.
    EXPECT_GE(assignments, 17);
}
