/*
 * Tests the inverter window's printed report, its tab commands, caption widths per language, the
 * English superheat bounds, and how the series list follows the refrigerant. The fixture's
 * calculated() opens a window, picks a series and a frequency, runs the calculation and selects
 * the first compressor row. previewLines() then prints to the preview and returns its lines, so
 * tests can find a label with indexOf(). A second fixture registers both window kinds with a main
 * window, to check the report across a unit-system switch.
 */
#include "tests/windows/inverter/InverterWindowFixture.h"
#include "tests/windows/common/report/ReportAcrossUnitSwitch.h"

#include "tests/controls/DecimalSeparator.h"

#include "core/clsUser.h"
#include "model/clsOutputs.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportLines.h"
#include "windows/common/report/ReportPreview.h"
#include "windows/common/results/ResultsListRoles.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QCoreApplication>
#include <QTabBar>

namespace {

class InverterReportAndCommandsTest : public WithProgressWindow<InverterWindowTest>
{
protected:
    // Deferred deletions are processed before the base teardown, so any window already scheduled
    // for deletion is destroyed while the fixture still stands.
    void TearDown() override
    {
        // The preview belongs to the last window that filled it; let it close with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WithProgressWindow<InverterWindowTest>::TearDown();
    }

    // Calculates the series at the frequency and selects its first compressor.
    std::unique_ptr<frmselectionInverter> calculated(const char* series, double hertz)
    {
        auto window = open();
        choose(*window, QStringLiteral("lstSeries"), QString::fromLatin1(series));
        set(*window, "txtFrequency", hertz);
        calculateAndSelectFirst(*window);
        return window;
    }

    // Rows keyed with a leading '@' are group rows. The first other row is made current and its
    // click handler is run, so the report and detail tabs refer to that compressor. If the list
    // has no compressor row, nothing is selected.
    static void calculateAndSelectFirst(SelectionWindowBase& window)
    {
        window.lnkCalculate_Click();
        QTreeWidget* list = window.lvCps();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (!list->topLevelItem(i)->data(0, ResultsListRole::Key).toString().startsWith('@')) {
                list->setCurrentItem(list->topLevelItem(i));
                window.lvCps_ItemClick();
                break;
            }
    }

    static std::vector<ReportLine> previewLines(SelectionWindowBase& window)
    {
        // The report is printed with true, and its lines are read back from
        // Report::previewWindow(). If there is no preview, the result is an empty list.
        window.PrintReport(true);
        ReportPreview* preview = Report::previewWindow();
        return preview ? preview->content().lines.lines() : std::vector<ReportLine>();
    }

    // Returns the index of the first line with this label, or -1 if no line has it.
    static int indexOf(const std::vector<ReportLine>& lines, const QString& label)
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].label == label)
                return static_cast<int>(i);
        return -1;
    }
};

class InverterReportAcrossUnitSwitch : public ReportAcrossUnitSwitch
{
protected:
    // Both window kinds are registered, the standard one with the main window as well, so the base
    // fixture can open either kind.
    void registerWindows(MDIMain& mainWindow) override
    {
        registerStandardSelectionWindow(mainWindow.factory(), mainWindow);
        registerInverterSelectionWindow(mainWindow.factory());
    }
};

} // namespace

TEST_F(InverterReportAndCommandsTest, TheFrequencyLineFollowsTheStepLineInTheUsersFormat)
{
    // Each pair couples a separator with how 60 Hz must read in the report: two decimals, in that
    // separator, followed by the unit.
    for (const auto& [separator, shown] : {std::pair{'.', "60.00 Hz"}, std::pair{',', "60,00 Hz"}}) {
        DecimalSeparator decimal{QChar::fromLatin1(separator)};
        auto window = calculated("PQM-GB", 60);
        // The window has its capacity step disabled: the frequency follows the subcooling line,
        // and the step line when the step was offered to the calculation.
        AdvanceText* step = window->field(QStringLiteral("cmbStepCapacity"));
        // The step field's enabled flag decides whether the step capacity is offered to the
        // calculation, and each setting gets a fresh run and a fresh preview.
        for (const bool stepOffered : {false, true}) {
            step->setEnabledFlag(stepOffered);
            calculateAndSelectFirst(*window);
            const std::vector<ReportLine> lines = previewLines(*window);
            const int frequency = indexOf(lines, QStringLiteral("Frequency"));
            // Requiring an index above zero also guarantees that lines[frequency - 1] exists.
            ASSERT_GT(frequency, 0) << separator;
            EXPECT_EQ(lines[frequency].value, QString::fromLatin1(shown));
            EXPECT_EQ(lines[frequency - 1].label,
                      oApplication().DictionaryRead(stepOffered ? QStringLiteral("report.stepcapacity.caption")
                                                                : QStringLiteral("report.liquidsubcooling.caption")));
            // The frequency closes the input block: the next line must be the output-data heading.
            EXPECT_EQ(lines[frequency + 1].label, oApplication().DictionaryRead(QStringLiteral("report.outputdata.caption")));
            EXPECT_TRUE(lines[frequency + 1].heading);
        }
        // Quit closes the window, and TearDown's deferred-delete pass destroys it.
        window->Quit();
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterReportAndCommandsTest, ARefusedCompressorsOutputLinesHoldOnlyTheirUnit)
{
    const DecimalSeparator point('.');
    // 70 Hz is beyond PQM-GC's drive range: every compressor is refused and its cells are empty.
    auto window = calculated("PQM-GC", 70);
    const std::vector<ReportLine> lines = previewLines(*window);
    int outputLines = 0;
    for (const ReportLine& line : lines) {
        // Only lines with a tag are output lines; each tag names a result column.
        if (line.tag.isEmpty())
            continue;
        ++outputLines;
        const clsOutput* column = window->ResultColumns.Item(line.tag);
        ASSERT_NE(column, nullptr) << line.tag.toStdString();
        // With no result, the line holds a space followed by the column's unit description and no
        // number.
        EXPECT_EQ(line.value, ' ' + column->UmDescription()) << line.tag.toStdString();
    }
    EXPECT_GT(outputLines, 0);
    // The refused run still prints the requested frequency, 70.00 Hz with the point separator.
    EXPECT_EQ(lines[indexOf(lines, QStringLiteral("Frequency"))].value, "70.00 Hz");
    window->Quit();
}

TEST_F(InverterReportAndCommandsTest, CommandKeysInAnyCaseSelectTheirTabAndOthersDoNothing)
{
    auto window = calculated("PQM-GD", 60);
    QTabBar* tabs = window->TabStrip();
    // Commands are matched regardless of case ("TECNIC", "Limits") and select the tab whose data
    // is the lower-case key. An unknown command leaves the current tab where it was.
    window->MnuPopUp(QStringLiteral("TECNIC"));
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), "tecnic");
    window->MnuPopUp(QStringLiteral("Limits"));
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), "limits");
    window->MnuPopUp(QStringLiteral("no such command"));
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), "limits");
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterReportAndCommandsTest, ChineseWidensTheFrequencyCaptionButNotTheMotorLists)
{
    // Only "cn-CN" in exactly that case widens the frequency caption to 1720; "cn-cn" and "de-DE"
    // keep 1260.
    for (const auto& [language, width] : {std::pair{"cn-CN", 1720}, std::pair{"cn-cn", 1260}, std::pair{"de-DE", 1260}}) {
        auto window = open();
        // The step text and the motor caption width are recorded before the language changes, so
        // the comparisons below are against the earlier state.
        const QString stepText = window->field(QStringLiteral("cmbStepCapacity"))->TextText();
        const int motorWidth = window->field(QStringLiteral("cmbMotorVoltage"))->CaptionWidth();
        oApplication().User().setLanguage(QString::fromLatin1(language));
        window->Traduci();
        EXPECT_EQ(window->field(QStringLiteral("txtFrequency"))->CaptionWidth(), width) << language;
        for (const char* name : {"cmbMotorVoltage", "cmbMotorSize", "cmbMotorRPM", "cmbStepCapacity"})
            EXPECT_EQ(window->field(QString::fromLatin1(name))->CaptionWidth(), motorWidth) << language << " " << name;
        EXPECT_EQ(window->field(QStringLiteral("cmbStepCapacity"))->TextText(), stepText) << language;
    }
    // The language is set back to en-EN so later tests start in it.
    oApplication().User().setLanguage(QStringLiteral("en-EN"));
}

TEST_F(InverterReportAndCommandsTest, SuperheatInEnglishAbsoluteModeFollowsTheStandardBounds)
{
    // R290, English units, suction gas temperature, evaporating at 20 °F: TED to TED + 72 °F,
    // the default TED + 18 °F.
    struct Case
    {
        double superheat;
        double expected;
        bool message;
    };
    // With the bounds above (20 to 92 °F, default 38 °F), 92 stays and 20 stays. Both 92.5 and 19
    // fall outside and are replaced by the default 38. The flag decides only whether the
    // replacement raises a message: 19 with false is replaced silently.
    const Case cases[] = {{92, 92, true}, {92.5, 38, true}, {19, 38, true}, {19, 38, false}, {20, 20, true}};
    for (const Case& c : cases) {
        auto window = open(QStringLiteral("1"));
        choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R290"));
        choose(*window, QStringLiteral("cmbSh"), QStringLiteral("1"));
        set(*window, "txtTED", 20.0);
        set(*window, "txtSH", c.superheat);
        messages.requests.clear();
        // The argument asks for a message when the value has to be replaced.
        window->gestioneSH(c.message);
        EXPECT_DOUBLE_EQ(value(*window, "txtSH"), c.expected) << c.superheat;
        const bool replaced = c.expected != c.superheat;
        EXPECT_EQ(messages.requests.size(), replaced && c.message ? 1 : 0) << c.superheat << " " << c.message;
    }
}

TEST_F(InverterReportAndCommandsTest, ListsKeepASeriesTheRefrigerantOffersAndReplaceOneItLacks)
{
    auto window = open();
    AdvanceText* series = window->field(QStringLiteral("lstSeries"));
    choose(*window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GB"));
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R404A"));
    // R404A offers PQM-GB, so the chosen series stays.
    EXPECT_EQ(series->Key(), "PQM-GB");
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R407C"));
    // R407C lacks PQM-GB, so the series is replaced with PQM-GC, and its Tag1 holds
    // "PQM-GC|PQM-GC".
    EXPECT_EQ(series->Key(), "PQM-GC");
    EXPECT_EQ(series->Tag1(), "PQM-GC|PQM-GC");

    // A refrigerant the catalogue lacks, or a key with a quote, is only a key: no list, no message.
    for (const char* key : {"R999", "R'134A"}) {
        // Each key is handed to PopulateInputObject(1, …); it leaves the refrigerant text and the
        // series Tag1 empty.
        window->PopulateInputObject(1, QString::fromLatin1(key));
        EXPECT_EQ(window->field(QStringLiteral("lstRefrigerants"))->TextText(), "") << key;
        EXPECT_EQ(series->Tag1(), "") << key;
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterReportAcrossUnitSwitch, TheSheetConvertsTheCalculatedConditionsWithTheList)
{
    SelectionWindowBase& window = openedWindow(2);
    pickWithKeys(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R404A"));
    pickWithKeys(window, QStringLiteral("lstSeries"), QStringLiteral("PQM-GB"));
    type(window, "txtTED", QStringLiteral("-25"));
    type(window, "txtTCD", QStringLiteral("40"));
    pickWithKeys(window, QStringLiteral("cmbSh"), dictionary("frmselection.cmbsh.item1"));
    // With cmbSh on item1 the superheat is a temperature, so -10 °C must appear as 14 °F, just as
    // the evaporating -25 °C appears as -13.00 °F.
    type(window, "txtSH", QStringLiteral("-10"));
    type(window, "txtFrequency", QStringLiteral("60"));
    expectOneUnitSystemAcrossASwitch(window, QStringLiteral("GB40"));
    EXPECT_EQ(valueOf(english, dictionary("report.ted.caption")), "-13.00 °F");
    EXPECT_EQ(valueOf(english, window.field(QStringLiteral("cmbSh"))->TextText()), "14 °F");
    // The drive frequency has no English unit.
    EXPECT_EQ(valueOf(english, QStringLiteral("Frequency")), "60.00 Hz");
}
