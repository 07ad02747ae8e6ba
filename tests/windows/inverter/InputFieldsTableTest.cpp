#include "tests/controls/DecimalSeparator.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "controls/FieldNumber.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// What a user may put into a numeric field: typed, or pasted with the mouse.
struct Entry
{
    const char* text;
    bool pasted = false;
};

// Every value field a user can reach in both windows, with texts that are no number, numbers
// no unit system holds, a pasted value, nothing, and points beyond the critical point (R134a:
// 40.6 bar, 101 °C; R407C: 46 bar, 86 °C), each followed by F5 in the field, a switch to English and back through
// the main window's list, a language switch and Tab.
class InputFieldsTableTest : public SelectionWindowsTest, protected UserGestures
{
protected:
    SelectionWindowBase& openWindow(qint32 kind, const char* refrigerant, const char* series)
    {
        SelectionWindowBase& window = openSelectionWindow(kind);
        pick(window, "lstRefrigerants", refrigerant);
        pick(window, "lstSeries", series);
        return window;
    }

    // A list's entry by its key, through the window's drop-down.
    static void pick(SelectionWindowBase& window, const char* name, const char* key)
    {
        const AdvanceText* list = window.field(QString::fromLatin1(name));
        pickWithKeys(window, list->Name(), GetKeyValue(QString::fromLatin1(key), list->Tag1()));
        EXPECT_EQ(list->Key(), key);
    }

    void enter(AdvanceText& field, const Entry& entry)
    {
        // The report's preview took the activation: the user comes back to the main window.
        QApplication::setActiveWindow(main.get());
        QLineEdit* box = field.textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (entry.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(entry.text));
            box->paste();
        } else if (*entry.text == '\0') {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, QString::fromLatin1(entry.text));
        }
    }

    // The number a field shows, as the user reads it.
    static std::optional<double> shown(const SelectionWindowBase& window, const char* name)
    {
        return readFieldNumber(window.field(QString::fromLatin1(name))->TextText());
    }

    // F5 with the focus in a field after an entry: the one message it gives.
    QString refusalOfF5(SelectionWindowBase& window, const char* name, const char* text)
    {
        AdvanceText& input = *window.field(QString::fromLatin1(name));
        enter(input, Entry{text});
        const qsizetype told = messages.requests.size();
        QTest::keyClick(input.textBox(), Qt::Key_F5);
        EXPECT_EQ(messages.requests.size(), told + 1) << name << " <" << text << ">";
        return messages.requests.size() > told ? messages.requests.back().text : QString();
    }

    // A refusal that ends with a limit: the sentence up to it, then a number between low and
    // high, the unit and the full stop.
    static void expectLimit(const QString& text, const QString& start, const QString& unit, double low, double high)
    {
        ASSERT_TRUE(text.startsWith(start)) << text.toStdString();
        const QString end = ' ' + unit + '.';
        ASSERT_TRUE(text.endsWith(end)) << text.toStdString();
        const std::optional<double> limit = readFieldNumber(text.mid(start.size()).chopped(end.size()));
        ASSERT_TRUE(limit.has_value()) << text.toStdString();
        EXPECT_GE(*limit, low) << text.toStdString();
        EXPECT_LE(*limit, high) << text.toStdString();
    }

    // After a run, the fields, the engine's conditions and the report carry one value each.
    static void expectRunAsShown(SelectionWindowBase& window, const std::string& context)
    {
        const clsProjectConditions& engine = window.Selection->ProjectConditions();
        const std::pair<const char*, double> pairs[] = {{"txtTED", engine.TEvaporatingDew()}, {"txtTCD", engine.TCondensationDew()},
                     {"txtSC", engine.SubCooling()},       {"txtSH", engine.SuperHeat()}};
        std::vector<std::pair<const char*, double>> used(std::begin(pairs), std::end(pairs));
        if (window.field(QStringLiteral("txtFrequency")))
            used.emplace_back("txtFrequency", engine.InverterFrequency());
        for (const auto& pair : used) {
            const std::optional<double> number = shown(window, pair.first);
            ASSERT_TRUE(number.has_value()) << context << " " << pair.first;
            EXPECT_NEAR(*number, pair.second, 0.005 + std::fabs(pair.second) * 1e-12) << context << " " << pair.first;
        }
        const std::vector<QTreeWidgetItem*> rows = compressorRows(*window.lvCps());
        if (rows.empty())
            return;
        window.lvCps()->setCurrentItem(rows.front());
        rows.front()->setSelected(true);
        window.PrintReport(true);
        const ReportPreview* preview = Report::previewWindow();
        ASSERT_NE(preview, nullptr) << context;
        // The numbers of a report line (the evaporating line of R407C holds the dew and the mean).
        const auto reported = [preview](const QString& key) {
            std::vector<double> numbers;
            const QString label = oApplication().DictionaryRead(key);
            for (const ReportLine& line : preview->content().lines.lines())
                if (line.label == label)
                    for (const QString& word : line.value.split(' ', Qt::SkipEmptyParts))
                        if (const std::optional<double> number = readFieldNumber(word))
                            numbers.push_back(*number);
            return numbers;
        };
        const auto expectReported = [&](const QString& key, const char* field) {
            const std::vector<double> numbers = reported(key);
            const double expected = *shown(window, field);
            EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [expected](double number) {
                return std::fabs(number - expected) <= 0.005 + std::fabs(expected) * 1e-12;
            })) << context << " " << field << " " << expected;
        };
        expectReported(QStringLiteral("report.ted.caption"), "txtTED");
        expectReported(QStringLiteral("report.liquidsubcooling.caption"), "txtSC");
    }

    // One entry in one field, through every way a value can leave the field.
    void probe(SelectionWindowBase& window, AdvanceText& field, const Entry& entry)
    {
        const std::string context = field.Name().toStdString() + " <" + entry.text + ">";
        const QString acceptedText = field.TextText();
        const std::optional<double> accepted = field.numberValue();
        QLineEdit* box = field.textBox();

        // F5 while the field has the focus: a run with what the fields show, or a refusal.
        enter(field, entry);
        const clsSelections* before = window.Selection.get();
        const qsizetype told = messages.requests.size();
        QTest::keyClick(box, Qt::Key_F5);
        if (window.Selection.get() != before)
            expectRunAsShown(window, context + " F5");
        else
            EXPECT_GT(messages.requests.size(), told) << context << " F5 refused without a word";

        // A switch to English and back: refused as a whole, or the value back where it was.
        const std::optional<double> held = field.numberValue();
        const qsizetype toldBeforeSwitch = messages.requests.size();
        pickUnits(*main, QStringLiteral("English"));
        if (messages.requests.size() > toldBeforeSwitch) {
            EXPECT_EQ(messages.requests.size(), toldBeforeSwitch + 1) << context << " told once";
            EXPECT_EQ(window.MeasureUnit(), 0) << context;
            EXPECT_EQ(main->cmbmeasureunits()->TextText(), "SI") << context;
        } else {
            EXPECT_EQ(window.MeasureUnit(), 1) << context;
            pickUnits(*main, QStringLiteral("SI"));
            EXPECT_EQ(window.MeasureUnit(), 0) << context;
        }
        ASSERT_EQ(field.numberValue().has_value(), held.has_value()) << context;
        // The pressures are never converted: they come back from the side's last typed
        // temperature (with R407C's mean through its polynomial), not as they were.
        const bool pressure = field.Name() == QLatin1String("txtPE") || field.Name() == QLatin1String("txtPC");
        if (held && !pressure) {
            EXPECT_NEAR(*field.numberValue(), *held, std::fabs(*held) * 1e-9) << context;
        }

        // A language switch keeps the value.
        switchLanguage(*main, QStringLiteral("it-IT"));
        switchLanguage(*main, QStringLiteral("en-EN"));
        EXPECT_EQ(field.numberValue().has_value(), held.has_value()) << context << " language";

        // Tab: the field refuses and keeps the focus, or lets the value go; then the accepted
        // value comes back the way a user puts it back.
        enter(field, entry);
        const qsizetype toldBeforeTab = messages.requests.size();
        QTest::keyClick(box, Qt::Key_Tab);
        if (messages.requests.size() > toldBeforeTab && !field.numberValue()) {
            EXPECT_EQ(QApplication::focusWidget(), box) << context;
        }
        const QByteArray mended = acceptedText.toLatin1();
        enter(field, Entry{mended.constData()});
        const qsizetype toldBeforeMend = messages.requests.size();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(messages.requests.size(), toldBeforeMend) << context << " mending";
        ASSERT_TRUE(field.numberValue().has_value()) << context;
        EXPECT_NEAR(*field.numberValue(), *accepted, 0.005) << context;
    }

    // The number of fields probed.
    int probeEveryField(SelectionWindowBase& window)
    {
        const Entry entries[] = {{"abc"}, {"1e308"}, {"-1e308"}, {"1e400"}, {"nan"}, {"inf"},
                                 {"1,5"}, {"-10", true}, {""},    {"45"},    {"105"}};
        int probed = 0;
        for (AdvanceText* field : window.inputFields()) {
            if (field->TextType() != 1 || !field->isVisible() || field->Locked())
                continue;
            ++probed;
            for (const Entry& entry : entries)
                probe(window, *field, entry);
        }
        return probed;
    }

    DecimalSeparator point{'.'};
};

} // namespace

TEST_F(InputFieldsTableTest, StandardWindowCalculatesAndPrintsWhatItsFieldsShow)
{
    // R407C shows the mean temperatures; these options show the economizer and oil-cooling values.
    SelectionWindowBase& window = openWindow(SelectionWindow::Standard, "R407C", "KVT-A");
    pick(window, "cmbEco", "1");
    pick(window, "cmbOilCooling", "2");
    EXPECT_EQ(probeEveryField(window), 10);
}

TEST_F(InputFieldsTableTest, InverterWindowCalculatesAndPrintsWhatItsFieldsShow)
{
    SelectionWindowBase& window = openWindow(SelectionWindow::Inverter, "R134A", "PQM-GB");
    EXPECT_EQ(probeEveryField(window), 7);
}

// Both windows, with each kind of refrigerant: a condensing pressure above the critical point.
struct WindowCase
{
    qint32 kind;
    const char* refrigerant;
    const char* series;
};

TEST_F(InputFieldsTableTest, APressureAboveTheCriticalPointIsToldAtThePressure)
{
    // R407C's evaporating side follows the condensing pressure; the refusal still names the
    // pressure, and the limit is the library's critical pressure in the field's unit.
    const struct
    {
        WindowCase window;
        double lowest;
        double highest;
    } cases[] = {{{SelectionWindow::Standard, "R407C", "KVT-A"}, 45.5, 47.5},
                 {{SelectionWindow::Inverter, "R407C", "PQM-GC"}, 45.5, 47.5},
                 {{SelectionWindow::Standard, "R290", "DNR-H"}, 42, 42.6},
                 {{SelectionWindow::Inverter, "R290", "PQM-GB"}, 42, 42.6}};
    for (const auto& c : cases) {
        SelectionWindowBase& window = openWindow(c.window.kind, c.window.refrigerant, c.window.series);
        const QString text = refusalOfF5(window, "txtPC", "60");
        expectLimit(text, QStringLiteral("Cond. pressure 60 bar abs is above the critical pressure of %1, ").arg(c.window.refrigerant),
                    QStringLiteral("bar abs"), c.lowest, c.highest);
        EXPECT_EQ(window.Selection, nullptr) << text.toStdString();
    }
}

TEST_F(InputFieldsTableTest, ATemperatureAboveTheCriticalPointIsToldInTheWindowsUnit)
{
    // R134a: 101.06 °C, 213.9 °F.
    for (const WindowCase& c : {WindowCase{SelectionWindow::Standard, "R134A", "KVT-A"},
                                WindowCase{SelectionWindow::Inverter, "R134A", "PQM-GB"}}) {
        SelectionWindowBase& window = openWindow(c.kind, c.refrigerant, c.series);
        expectLimit(refusalOfF5(window, "txtTCD", "150"),
                    QStringLiteral("Cond. dew 150 °C is above the critical temperature of R134A, "), QStringLiteral("°C"), 100.5, 101.1);
        enter(*window.field(QStringLiteral("txtTCD")), Entry{"40"});
        pickUnits(*main, QStringLiteral("English"));
        ASSERT_EQ(window.MeasureUnit(), 1);
        expectLimit(refusalOfF5(window, "txtTCD", "300"),
                    QStringLiteral("Cond. dew 300 °F is above the critical temperature of R134A, "), QStringLiteral("°F"), 212.9, 214);
        enter(*window.field(QStringLiteral("txtTCD")), Entry{"104"});
        pickUnits(*main, QStringLiteral("SI"));
    }
}

TEST_F(InputFieldsTableTest, ARefusalSpeaksTheWindowsLanguage)
{
    // A unit switch that a value cannot follow, in both windows and in Italian and German.
    const struct
    {
        const char* language;
        const char* text;
    } languages[] = {{"it-IT", "Sottoraffredd. 1E+308 K non può essere convertito in unità anglosassoni."},
                     {"de-DE", "Unterkühlung 1E+308 K kann nicht in englische Einheiten umgerechnet werden."}};
    for (const WindowCase& c : {WindowCase{SelectionWindow::Standard, "R134A", "KVT-A"},
                                WindowCase{SelectionWindow::Inverter, "R134A", "PQM-GB"}}) {
        SelectionWindowBase& window = openWindow(c.kind, c.refrigerant, c.series);
        for (const auto& language : languages) {
            switchLanguage(*main, QString::fromLatin1(language.language));
            enter(*window.field(QStringLiteral("txtSC")), Entry{"1e308"});
            const qsizetype told = messages.requests.size();
            pickUnits(*main, QStringLiteral("English"));
            ASSERT_EQ(messages.requests.size(), told + 1);
            EXPECT_EQ(messages.requests.back().text, QString::fromUtf8(language.text));
            EXPECT_EQ(window.MeasureUnit(), 0);
            enter(*window.field(QStringLiteral("txtSC")), Entry{"5"});
        }
        switchLanguage(*main, QStringLiteral("en-EN"));
    }
    // An English window hands the engine SI values: a capacity in Tons whose kW overflow.
    SelectionWindowBase& window = openWindow(SelectionWindow::Standard, "R134A", "KVT-A");
    pickUnits(*main, QStringLiteral("English"));
    pick(window, "cmbEco", "2");
    switchLanguage(*main, QStringLiteral("de-DE"));
    EXPECT_EQ(refusalOfF5(window, "txtEco", "1e308"),
              QString::fromUtf8("Economizer 1E+308 Tons kann nicht in SI-Einheiten umgerechnet werden."));
    switchLanguage(*main, QStringLiteral("en-EN"));
}

TEST_F(InputFieldsTableTest, ARefusedOutOfRangeValueIsTheOneLaterMessagesTell)
{
    // The field's range puts its bound in place of the value; a click on the main window's unit
    // list shows it. R134a cannot have 376 °C, which the refusal of the switch tells; propane can
    // have -187 °C, so its switch goes through with the value the field shows.
    const struct
    {
        WindowCase window;
        const char* entry;
        const char* rangeRefusal;
        double held;
        const char* switchRefusal; // nullptr: the switch goes through
    } cases[] = {
        {{SelectionWindow::Standard, "R134A", "KVT-A"}, "1e308", "Error...\r\nValue (Min= -187 Max= 376)", 376,
         "Evap. dew 376 °C is above the critical temperature of R134A, "},
        {{SelectionWindow::Inverter, "R134A", "PQM-GB"}, "1e308", "Error...\r\nValue (Min= -187 Max= 376)", 376,
         "Evap. dew 376 °C is above the critical temperature of R134A, "},
        {{SelectionWindow::Standard, "R290", "DNR-H"}, "-1e308", "Error...\r\nValue (Min= -187 Max= 376)", -187, nullptr},
        {{SelectionWindow::Inverter, "R290", "PQM-GB"}, "-1e308", "Error...\r\nValue (Min= -187 Max= 376)", -187, nullptr},
    };
    for (const auto& c : cases) {
        SelectionWindowBase& window = openWindow(c.window.kind, c.window.refrigerant, c.window.series);
        AdvanceText& dew = *window.field(QStringLiteral("txtTED"));
        EXPECT_EQ(refusalOfF5(window, "txtTED", c.entry), c.rangeRefusal);
        const qsizetype told = messages.requests.size();
        pickUnits(*main, QStringLiteral("English"));
        if (c.switchRefusal) {
            ASSERT_EQ(messages.requests.size(), told + 1);
            const QString refusal = messages.requests.back().text;
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.switchRefusal))) << refusal.toStdString();
            EXPECT_EQ(window.MeasureUnit(), 0);
            EXPECT_EQ(readFieldNumber(dew.TextText()), c.held) << dew.TextText().toStdString();
        } else {
            EXPECT_EQ(messages.requests.size(), told) << messages.requests.back().text.toStdString();
            EXPECT_EQ(window.MeasureUnit(), 1);
            const std::optional<double> shownDew = readFieldNumber(dew.TextText());
            ASSERT_TRUE(shownDew.has_value()) << dew.TextText().toStdString();
            EXPECT_NEAR(*shownDew, c.held * 1.8 + 32, 0.005);
            EXPECT_TRUE(readFieldNumber(window.field(QStringLiteral("txtPE"))->TextText()).has_value());
            pickUnits(*main, QStringLiteral("SI"));
        }
        enter(dew, Entry{"2"});
        QTest::keyClick(dew.textBox(), Qt::Key_Tab);
    }
}

TEST_F(InputFieldsTableTest, ARefusedOrEmptiedCondensingValueEmptiesTheEvaporatingMeanThatFollowsIt)
{
    // R407C's evaporating mean follows the condensing pressure: with no condensing value there is
    // no mean, whether the value is pasted, typed key by key ("6" before "60" is a point of its
    // own) or deleted; the evaporating entry and its pressure keep their texts.
    const struct
    {
        const char* field;
        Entry entry;
        std::array<const char*, 2> emptied;
        const char* refusal;
    } entries[] = {{"txtPC", {"60", true}, {"txtTCD", "txtTCM"}, "Cond. pressure 60 bar abs is above the critical pressure"},
                   {"txtTCD", {"150", true}, {"txtPC", "txtTCM"}, "Cond. dew 150 °C is above the critical temperature"},
                   {"txtPC", {"60"}, {"txtTCD", "txtTCM"}, "Cond. pressure 60 bar abs is above the critical pressure"},
                   {"txtPC", {""}, {"txtTCD", "txtTCM"}, "Error. Only Numeric value"}};
    for (const WindowCase& c : {WindowCase{SelectionWindow::Standard, "R407C", "KVT-A"},
                                WindowCase{SelectionWindow::Inverter, "R407C", "PQM-GC"}}) {
        SelectionWindowBase& window = openWindow(c.kind, c.refrigerant, c.series);
        const auto text = [&window](const char* name) { return window.field(QString::fromLatin1(name))->TextText().toStdString(); };
        const std::string dew = text("txtTED");
        const std::string pressure = text("txtPE");
        const std::string mean = text("txtTEM");
        ASSERT_FALSE(mean.empty());
        for (const auto& e : entries) {
            const std::string context = std::string(e.field) + " <" + e.entry.text + (e.entry.pasted ? "> pasted" : "> typed");
            AdvanceText& input = *window.field(QString::fromLatin1(e.field));
            const QByteArray accepted = input.TextText().toLatin1();
            enter(input, e.entry);
            for (const char* name : e.emptied)
                EXPECT_EQ(text(name), "") << context << " " << name;
            EXPECT_EQ(text("txtTEM"), "") << context;
            EXPECT_EQ(text("txtTED"), dew) << context;
            EXPECT_EQ(text("txtPE"), pressure) << context;

            const qsizetype told = messages.requests.size();
            QTest::keyClick(input.textBox(), Qt::Key_F5);
            ASSERT_EQ(messages.requests.size(), told + 1) << context;
            EXPECT_TRUE(messages.requests.back().text.startsWith(QString::fromUtf8(e.refusal))) << messages.requests.back().text.toStdString();
            EXPECT_EQ(window.Selection, nullptr) << context;

            // Mended, the condensing side is evaluated again and the evaporating side follows it.
            enter(input, Entry{accepted.constData()});
            QTest::keyClick(input.textBox(), Qt::Key_Tab);
            EXPECT_EQ(text("txtPE"), pressure) << context;
            EXPECT_EQ(text("txtTEM"), mean) << context;
        }
    }
}

TEST_F(InputFieldsTableTest, ASubcoolingThatCoolsTheLiquidBelowTheLowestTemperatureIsRefusedBeforeTheRun)
{
    // At a condensing dew point of 40 °C, the liquid from R134a's bubble point of 40 °C reaches its
    // triple point (-103.3 °C) at a subcooling of 143.3 K (257.9 °F); R407C's, from about 34.9 °C,
    // reaches the lowest temperature of its components' equations (R125's triple point, -100.6 °C).
    const struct
    {
        WindowCase window;
        const char* language;
        const char* units;
        const char* condensingDew;
        const char* start;
        double lowest;
        double highest;
    } cases[] = {
        {{SelectionWindow::Standard, "R134A", "KVT-A"}, "en-EN", "SI", "40",
         "Subcooling 1000 K cools the liquid below the lowest temperature of R134A: the largest subcooling is ", 143.2, 143.4},
        {{SelectionWindow::Inverter, "R134A", "PQM-GB"}, "de-DE", "SI", "40",
         "Unterkühlung 1000 K kühlt die Flüssigkeit unter die tiefste Temperatur von R134A: die größte Unterkühlung ist ", 143.2,
         143.4},
        {{SelectionWindow::Standard, "R134A", "KVT-A"}, "it-IT", "English", "104",
         "Sottoraffredd. 1000 °F porta il liquido sotto la temperatura minima di R134A: il sottoraffreddamento massimo è ", 257.8,
         258},
        {{SelectionWindow::Standard, "R407C", "KVT-A"}, "en-EN", "SI", "40",
         "Subcooling 1000 K cools the liquid below the lowest temperature of R407C: the largest subcooling is ", 135.3, 135.8},
        {{SelectionWindow::Inverter, "R407C", "PQM-GC"}, "en-EN", "SI", "40",
         "Subcooling 1000 K cools the liquid below the lowest temperature of R407C: the largest subcooling is ", 135.3, 135.8},
    };
    for (const auto& c : cases) {
        SelectionWindowBase& window = openWindow(c.window.kind, c.window.refrigerant, c.window.series);
        if (QLatin1String(c.units) != QLatin1String("SI"))
            pickUnits(*main, QString::fromLatin1(c.units));
        switchLanguage(*main, QString::fromLatin1(c.language));
        AdvanceText& condensing = *window.field(QStringLiteral("txtTCD"));
        enter(condensing, Entry{c.condensingDew});
        QTest::keyClick(condensing.textBox(), Qt::Key_Tab);
        const QString pressure = window.field(QStringLiteral("txtPE"))->TextText();
        const QString unit = window.field(QStringLiteral("txtSC"))->UnitCaptionText().trimmed();

        // F5 in the field, and F5 after leaving it.
        const QString typed = refusalOfF5(window, "txtSC", "1000");
        expectLimit(typed, QString::fromUtf8(c.start), unit, c.lowest, c.highest);
        EXPECT_EQ(window.Selection, nullptr) << typed.toStdString();
        // What does not follow the subcooling keeps its value.
        EXPECT_EQ(window.field(QStringLiteral("txtPE"))->TextText(), pressure) << typed.toStdString();
        AdvanceText& subcooling = *window.field(QStringLiteral("txtSC"));
        QTest::keyClick(subcooling.textBox(), Qt::Key_Tab);
        const qsizetype told = messages.requests.size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_EQ(messages.requests.size(), told + 1);
        EXPECT_EQ(messages.requests.back().text, typed);
        EXPECT_EQ(window.Selection, nullptr);

        enter(subcooling, Entry{"5"});
        QTest::keyClick(subcooling.textBox(), Qt::Key_Tab);
        switchLanguage(*main, QStringLiteral("en-EN"));
        if (QLatin1String(c.units) != QLatin1String("SI"))
            pickUnits(*main, QStringLiteral("SI"));
    }
}

TEST_F(InputFieldsTableTest, TheUnicodeMinusSignPastedReadsAsAMinus)
{
    // What other programs on a Swedish or Persian desktop copy for minus ten; the field writes it back with "-".
    for (const WindowCase& c : {WindowCase{SelectionWindow::Standard, "R134A", "KVT-A"},
                                WindowCase{SelectionWindow::Inverter, "R134A", "PQM-GB"}}) {
        SelectionWindowBase& window = openWindow(c.kind, c.refrigerant, c.series);
        AdvanceText& dew = *window.field(QStringLiteral("txtTED"));
        enter(dew, Entry{"−10", true});
        const qsizetype told = messages.requests.size();
        QTest::keyClick(dew.textBox(), Qt::Key_F5);
        EXPECT_EQ(messages.requests.size(), told) << messages.requests.back().text.toStdString();
        ASSERT_NE(window.Selection, nullptr);
        EXPECT_EQ(window.Selection->ProjectConditions().TEvaporatingDew(), -10.0);
        // The user comes back from the run's windows and leaves the field.
        QApplication::setActiveWindow(main.get());
        dew.textBox()->setFocus();
        QTest::keyClick(dew.textBox(), Qt::Key_Tab);
        EXPECT_EQ(dew.TextText(), QStringLiteral("-10.00"));
    }
}
