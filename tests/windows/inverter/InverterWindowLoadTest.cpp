/*
 * Tests of how the inverter window opens and handles its inputs: start keys and lists from the
 * catalogue, the input pane's geometry, unit systems, the commands set on activation, frequency
 * bounds, help on focus, translation, and what happens when the catalogue lacks R134A, is empty or
 * has been deleted. Each test opens a window through open(), passing a measure-units key where the
 * unit system matters. Two subclasses pass a fixture name to the InverterWindowTest constructor to
 * load another catalogue. The checks read fields by object name and compare Key, TextValue, Tag1,
 * captions, enabled state and geometry.
 */
#include "tests/controls/DecimalSeparator.h"
#include "tests/windows/inverter/InverterWindowFixture.h"

#include "controls/Container.h"
#include "controls/Splitter.h"
#include "controls/ctlBtn.h"
#include "core/Recordset.h"
#include "core/UserLocale.h"
#include "core/clsDatabase.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

TEST_F(InverterWindowTest, OpensOnR134AAndItsFirstInverterSeriesWithTheStoredStartValues)
{
    auto window = open();
    // With no run yet, the results splitter is hidden and only the input frame shows.
    EXPECT_TRUE(window->Splitter2()->isHidden());
    EXPECT_FALSE(window->frame2()->isHidden());
    AdvanceText* refrigerants = window->field(QStringLiteral("lstRefrigerants"));
    AdvanceText* series = window->field(QStringLiteral("lstSeries"));
    AdvanceText* models = window->field(QStringLiteral("lstModels"));
    EXPECT_EQ(refrigerants->Key(), "R134A");
    EXPECT_EQ(refrigerants->TextValue().toString(), "R134A");
    // Tag1 lists the choices as "key|text" pairs joined by ';', in catalogue order.
    EXPECT_EQ(refrigerants->Tag1(), "R134A|R134A;R290|R290;R404A|R404A;R407C|R407C");
    EXPECT_EQ(series->Key(), "PQM-GB");
    EXPECT_EQ(series->TextValue().toString(), "PQM-GB");
    EXPECT_EQ(series->Tag1(), "PQM-GB|PQM-GB;PQM-GC|PQM-GC;PQM-GD|PQM-GD");
    // The models key "*" is shown as "ALL".
    EXPECT_EQ(models->Key(), "*");
    EXPECT_EQ(models->TextValue().toString(), "ALL");
    // R134A's dew pressures at 2 and 40 °C, in bar absolute.
    EXPECT_NEAR(value(*window, "txtPE"), 3.14, 0.03);
    EXPECT_NEAR(value(*window, "txtPC"), 10.17, 0.03);

    // "Init" after "populate": its keys and values over the design's.
    struct Expected
    {
        const char* field;
        // Key expected once "Init" has been applied.
        const char* key;
        // Text shown for that key.
        const char* text;
        // cmbMotorSize and cmbStepCapacity are expected disabled.
        bool enabled;
    };
    const Expected lists[] = {
        {"cmbSh", "0", "Superheat", true},
        {"cmbEco", "0", "No economizer", true},
        {"cmbOilCooling", "1", "To the compressor limit", true},
        {"cmbMotorVoltage", "400_50", "400 V, 50 Hz", true},
        {"cmbMotorSize", "1", "Full motor", false},
        {"cmbMotorRPM", "1450", "1450 rpm", true},
        {"cmbStepCapacity", "100", "100%", false},
    };
    for (const Expected& list : lists) {
        AdvanceText* field = window->field(QString::fromLatin1(list.field));
        EXPECT_EQ(field->Key(), list.key) << list.field;
        EXPECT_EQ(field->TextValue().toString(), list.text) << list.field;
        EXPECT_EQ(field->Enabled(), list.enabled) << list.field;
    }
    // After the sets are applied, the voltage list offers only one choice.
    EXPECT_EQ(window->field(QStringLiteral("cmbMotorVoltage"))->Tag1(), "400_50|400 V, 50 Hz");
    // Superheat 10 and subcooling 5 come from the stored start values; the design values are 5 and
    // 10, as the empty-catalogue test shows.
    EXPECT_EQ(value(*window, "txtSH"), 10);
    EXPECT_EQ(value(*window, "txtSC"), 5);
    EXPECT_EQ(value(*window, "txtTED"), 2);
    EXPECT_EQ(value(*window, "txtTCD"), 40);
    AdvanceText* frequency = window->field(QStringLiteral("txtFrequency"));
    EXPECT_EQ(frequency->TextValue().toDouble(), 60);
    EXPECT_EQ(frequency->CaptionText(), "Frequency");
    EXPECT_EQ(frequency->UnitCaptionText(), " Hz");
    // The mean, economizer and oil-cooling value fields start hidden.
    for (const char* hidden : {"txtTEM", "txtTCM", "txtEco", "txtOilCooling"})
        EXPECT_TRUE(window->field(QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_EQ(window->CatalogKey, "Eng");
    EXPECT_EQ(window->KeyPrefix, "frmselection");
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(InverterWindowTest, TheInputPaneStandsAsDesigned)
{
    auto window = open();
    const AdvanceText* subcooling = window->field(QStringLiteral("txtSC"));
    // The frequency stretches with the full-width fields; the lists under the button keep their width.
    struct Row
    {
        // Object name of the field.
        const char* field;
        // Expected Top, in the same units as Top() and Width().
        double top;
        // Whether the field's width is txtSC's width instead of the fixed 5415.
        bool stretched;
    };
    const Row rows[] = {{"txtFrequency", 3960, true},    {"cmbMotorVoltage", 5400, false}, {"cmbMotorSize", 5640, false},
                        {"cmbMotorRPM", 5880, false},    {"cmbStepCapacity", 6120, false}};
    for (const Row& row : rows) {
        const AdvanceText* field = window->field(QString::fromLatin1(row.field));
        EXPECT_EQ(field->Top(), row.top) << row.field;
        EXPECT_EQ(field->Width(), row.stretched ? subcooling->Width() : 5415) << row.field;
    }
    EXPECT_EQ(window->field(QStringLiteral("cmbOilCooling"))->Top(), 3600);
    // Without this check, a txtSC width of 5415 would let both kinds of row pass.
    EXPECT_GT(subcooling->Width(), 5415);
    EXPECT_EQ(window->lnkCalculate()->Top(), 4560);
    // The input pane's height, which fits the lowest list at Top 6120.
    EXPECT_EQ(window->PicInput()->Height(), 6615);
}

TEST_F(InverterWindowTest, EnglishUnitsConvertTheConditionsButNotTheFrequency)
{
    // Key "1" opens the window in English units.
    auto window = open(QStringLiteral("1"));
    expectEnglishDefaultConditions(*window);
    AdvanceText* frequency = window->field(QStringLiteral("txtFrequency"));
    EXPECT_EQ(frequency->TextValue().toDouble(), 60);
    // Switching back to key 0 brings txtTCD back to 40 within 1e-9, so the round trip loses
    // nothing, and the frequency keeps 60 Hz in both systems.
    window->MeasureUnits(0, false);
    EXPECT_NEAR(value(*window, "txtTCD"), 40, 1e-9);
    EXPECT_EQ(frequency->TextValue().toDouble(), 60);
    EXPECT_EQ(frequency->UnitCaptionText(), " Hz");
    window->MeasureUnits(1, false);
    EXPECT_EQ(frequency->TextValue().toDouble(), 60);
    EXPECT_EQ(frequency->UnitCaptionText(), " Hz");
}

TEST_F(InverterWindowTest, WithoutTheInitSetTheUnitCaptionsFollowTheUnitSystem)
{
    // Deleting the "Init" set leaves only "populate" and the design values, so the captions come
    // from the unit system alone.
    catalogue.change({QStringLiteral("DELETE FROM tParametersHead WHERE fTypeKey = 'frmselectionInverter' AND fKey = 'Init'")});
    struct Expected
    {
        const char* measureUnitsKey;
        double evaporatingDew;
        const char* temperature;
        const char* pressure;
        const char* difference;
    };
    // In English units 35.6 is the 2 °C evaporating dew point: 2 × 1.8 + 32 = 35.6.
    const Expected systems[] = {{"0", 2, " °C", " bar abs", " K"}, {"1", 35.6, " °F", " psia", " °F"}};
    for (const Expected& system : systems) {
        auto window = open(QString::fromLatin1(system.measureUnitsKey));
        // An empty cmbSh key proves the deletion took effect before the captions are checked.
        ASSERT_EQ(window->field(QStringLiteral("cmbSh"))->Key(), "") << "the set is gone";
        EXPECT_NEAR(value(*window, "txtTED"), system.evaporatingDew, 1e-9);
        for (const char* name : {"txtTED", "txtTCD", "txtTEM", "txtTCM"})
            EXPECT_EQ(window->field(QString::fromLatin1(name))->UnitCaptionText(), QString::fromUtf8(system.temperature)) << name;
        for (const char* name : {"txtPE", "txtPC"})
            EXPECT_EQ(window->field(QString::fromLatin1(name))->UnitCaptionText(), QString::fromUtf8(system.pressure)) << name;
        // Superheat without a mode is a difference, as the conversion and the run take it.
        for (const char* name : {"txtSC", "txtSH"})
            EXPECT_EQ(window->field(QString::fromLatin1(name))->UnitCaptionText(), QString::fromUtf8(system.difference)) << name;
        EXPECT_EQ(window->field(QStringLiteral("txtFrequency"))->UnitCaptionText(), " Hz");
    }
}

TEST_F(InverterWindowTest, ActivationSetsTheCommandsButNotTheMainWindowsUnits)
{
    auto window = open(QStringLiteral("1"));
    // Calls from opening the window are cleared, so only Form_Activate's calls are compared.
    services.calls.clear();
    window->Form_Activate();
    // The calls are joined in order, so both the sequence and the absence of any unit call are
    // checked.
    EXPECT_EQ(services.calls.join(QLatin1Char(' ')).toStdString(),
              "enableToolbarButton(frameresize,1) selectTab(Selection1) enableToolbarButton(frecciaup,0) "
              "enableToolbarButton(frecciadown,0) enableGroupBy(0) enableToolbarButton(export,0) "
              "enableMenuItem(mnu_file_print,0) enableMenuItem(mnu_file_printpreview,0) enableToolbarButton(print,0) "
              "enableToolbarButton(printpreview,0) enableMenuItem(mnu_tools_copytoclipboard,0) "
              "enableToolbarButton(copytoclipboard,0)");
}

TEST_F(InverterWindowTest, LeavingTheFrequencyHoldsItWithinTheBounds)
{
    // A '.' separator, so the typed "50.5" is read as fifty and a half.
    const DecimalSeparator point('.');
    auto window = open();
    QApplication::setActiveWindow(window.get());
    AdvanceText* frequency = window->field(QStringLiteral("txtFrequency"));
    // The bounds are 20 and 70 Hz: 15 becomes 20, 75 becomes 70, and 50.5 stays as typed.
    for (const auto& [typed, held] : {std::pair{"15", 20.0}, {"75", 70.0}, {"50.5", 50.5}}) {
        frequency->SetFocus();
        ASSERT_TRUE(frequency->textBox()->hasFocus());
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it.
        frequency->textBox()->selectAll();
        QTest::keyClicks(frequency->textBox(), QString::fromLatin1(typed));
        // Tab leaves the field, which is what runs the validation.
        QTest::keyClick(frequency->textBox(), Qt::Key_Tab);
        EXPECT_FALSE(frequency->textBox()->hasFocus()) << typed;
        EXPECT_NEAR(frequency->TextValue().toDouble(), held, 1e-6) << typed;
    }
    EXPECT_TRUE(messages.requests.isEmpty());

    // Texts the field itself refuses reach the handler only from code.
    overrideUserDecimalSeparator(QChar(','));
    // With ',' as the separator, "62,50" gives 62.5, "65 Hz" gives 65 and "abc" falls back to 20.
    // The handler never sets cancel.
    for (const auto& [text, held] : {std::pair{"62,50", 62.5f}, {"65 Hz", 65.0f}, {"abc", 20.0f}}) {
        frequency->setTextText(QString::fromLatin1(text));
        bool cancel = false;
        window->txtFrequency_Validate(cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(frequency->TextValue().toFloat(), held) << text;
    }
    // The user's separator is restored so later tests see the real locale.
    overrideUserDecimalSeparator(std::nullopt);
}

TEST_F(InverterWindowTest, OnlyTheOilCoolingValueShowsItsHelpOnFocus)
{
    auto window = open();
    QApplication::setActiveWindow(window.get());
    choose(*window, QStringLiteral("cmbOilCooling"), QStringLiteral("2"));
    for (const char* name : {"txtTED", "txtSC", "txtSH", "cmbSh", "lstSeries"}) {
        window->field(QString::fromLatin1(name))->SetFocus();
        // rtfHelp stays empty for each of these fields.
        EXPECT_TRUE(window->rtfHelp()->toPlainText().isEmpty()) << name;
    }
    window->field(QStringLiteral("txtOilCooling"))->SetFocus();
    EXPECT_FALSE(window->rtfHelp()->toPlainText().isEmpty());
}

class InverterWithoutR134ATest : public InverterWindowTest
{
protected:
    // The "inverter" fixture is a catalogue without R134A.
    InverterWithoutR134ATest() : InverterWindowTest(QStringLiteral("inverter")) {}
};

TEST_F(InverterWithoutR134ATest, KeepsR134AWithAnEmptyTextAndNoSeries)
{
    auto window = open();
    AdvanceText* refrigerants = window->field(QStringLiteral("lstRefrigerants"));
    // The start key R134A is kept even though Tag1 offers only R404A, so its text is empty and no
    // series is listed.
    EXPECT_EQ(refrigerants->Key(), "R134A");
    EXPECT_EQ(refrigerants->TextValue().toString(), "");
    EXPECT_EQ(refrigerants->Tag1(), "R404A|R404A");
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Tag1(), "");
    // With no series, lstModels still offers "*|ALL".
    EXPECT_EQ(window->field(QStringLiteral("lstModels"))->Tag1(), "*|ALL");
    EXPECT_EQ(window->field(QStringLiteral("lstModels"))->Key(), "*");
    EXPECT_EQ(window->field(QStringLiteral("txtFrequency"))->CaptionText(), "Frequency");

    // Choosing R404A selects its first series, PQM-GB, and adds its model to lstModels.
    choose(*window, QStringLiteral("lstRefrigerants"), QStringLiteral("R404A"));
    EXPECT_EQ(window->field(QStringLiteral("lstSeries"))->Key(), "PQM-GB");
    EXPECT_EQ(window->field(QStringLiteral("lstModels"))->Tag1(), "*|ALL;PQM-GB 1|PQM-GB 1");
}

class InverterOnAnEmptyCatalogueTest : public InverterWindowTest
{
protected:
    // The "bare" fixture is an empty catalogue.
    InverterOnAnEmptyCatalogueTest() : InverterWindowTest(QStringLiteral("bare")) {}
};

TEST_F(InverterOnAnEmptyCatalogueTest, OpensWithTheDesignValuesAndEmptyLists)
{
    auto window = open();
    EXPECT_TRUE(window->isLoaded());
    EXPECT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Tag1(), "");
    EXPECT_EQ(window->field(QStringLiteral("cmbSh"))->Tag1(), "");
    // The design values apply, with superheat and subcooling the other way round from the stored
    // start values.
    EXPECT_EQ(value(*window, "txtSH"), 5);
    EXPECT_EQ(value(*window, "txtSC"), 10);
    EXPECT_EQ(value(*window, "txtFrequency"), 60);
    // Choosing an empty key leaves cmbEco at "0".
    choose(*window, QStringLiteral("cmbEco"), QString());
    EXPECT_EQ(window->field(QStringLiteral("cmbEco"))->Key(), "0");
}

TEST_F(InverterWindowTest, ItsSetsFindTheirControlsAndTranslateTheFrequency)
{
    auto window = open();
    // Lists the object name of every row in every set for frmselectionInverter, with each set's
    // key.
    Recordset rows = oDatabase().Execute(
        QStringLiteral("SELECT r.fObjectName, h.fKey FROM tParametersHead h JOIN tParametersRows r "
                       "ON r.fParametersRowsID = h.fParametersRowsID WHERE h.fType = 'frm' AND h.fTypeKey = ?"),
        {QStringLiteral("frmselectionInverter")});
    QStringList sets;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString name = rows.value(QStringLiteral("fObjectName")).toString();
        sets.append(rows.value(QStringLiteral("fKey")).toString());
        bool found = false;
        // Object names are matched case-insensitively against every descendant of the window.
        for (const QObject* child : window->findChildren<QObject*>())
            found = found || child->objectName().compare(name, Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << name.toStdString();
    }
    // Each key appears once per row, so duplicates are removed before the comparison.
    sets.removeDuplicates();
    sets.sort();
    EXPECT_EQ(sets, QStringList({"Init", "populate"}));

    const struct
    {
        const char* language;
        const char* frequency;
    } languages[] = {{"it-IT", "Frequenza"}, {"de-DE", "Frequenz"}, {"en-EN", "Frequency"}};
    for (const auto& language : languages) {
        oApplication().populateDictionary(QString::fromLatin1(language.language));
        // Traduci is called again after each dictionary change, to retranslate the captions
        // already shown.
        window->Traduci();
        EXPECT_EQ(window->field(QStringLiteral("txtFrequency"))->CaptionText(), QString::fromUtf8(language.frequency));
        // After translation, cmbMotorVoltage's Tag1 keeps no '{'.
        EXPECT_FALSE(window->field(QStringLiteral("cmbMotorVoltage"))->Tag1().contains(QLatin1Char('{')));
        EXPECT_EQ(window->field(QStringLiteral("txtFrequency"))->UnitCaptionText(), " Hz");
    }
}

TEST_F(InverterWindowTest, ACatalogueLostBeforeLoadingIsToldOnceAndTheWindowOpens)
{
    // The connection is closed first so that the database file can be removed.
    oDatabase().CloseConnection();
    ASSERT_TRUE(QFile::remove(catalogue.folder().path() + "/db.mdb"));
    auto window = open();
    // Loading reports the lost catalogue only once, even though both sets fail to load.
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, "Database not connect");
    EXPECT_TRUE(window->isLoaded());
    EXPECT_EQ(window->field(QStringLiteral("lstRefrigerants"))->Key(), "R134A");
    // With no sets applied, the lists stay empty and the design values show, as on an empty
    // catalogue.
    EXPECT_EQ(window->field(QStringLiteral("cmbSh"))->Tag1(), "");
    EXPECT_EQ(value(*window, "txtSH"), 5);
    EXPECT_EQ(value(*window, "txtFrequency"), 60);
    // Messages after the load reach the user again.
    MsgBox(QStringLiteral("after"));
    EXPECT_EQ(messages.requests.size(), 2);
}
