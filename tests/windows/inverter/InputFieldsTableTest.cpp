#include "tests/controls/DecimalSeparator.h"
#include "tests/support/StartMenuTest.h"
#include "tests/support/UserGestures.h"

#include "controls/FieldNumber.h"
#include "core/KeyTextList.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportPreview.h"
#include "windows/inverter/InverterWindowRegistration.h"
#include "windows/standard/StandardWindowRegistration.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>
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
class InputFieldsTableTest : public StartMenuTest, protected UserGestures
{
protected:
    void registerWindows(MDIMain& mainWindow) override
    {
        registerStandardSelectionWindow(mainWindow.factory(), mainWindow);
        registerInverterSelectionWindow(mainWindow.factory());
    }

    SelectionWindowBase& openWindow(qint32 kind, const char* refrigerant, const char* series)
    {
        QApplication::setActiveWindow(main.get());
        main->OpenSelectionWindow(kind);
        auto* window = qobject_cast<SelectionWindowBase*>(main->selectionWindows().back());
        EXPECT_NE(window, nullptr);
        pick(*window, "lstRefrigerants", refrigerant);
        pick(*window, "lstSeries", series);
        return *window;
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
            QGuiApplication::clipboard()->setText(QString::fromLatin1(entry.text));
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

    // The main window's unit list, through its drop-down (a click after a choice closes the
    // list that the choice left assigned to the field; the next one opens it).
    void pickUnits(const QString& text)
    {
        QListWidget* list = main->ctlCombo1()->list();
        for (int clicks = 0; clicks < 2 && !list->isVisible(); ++clicks)
            QTest::mouseClick(main->cmbmeasureunits()->buttonPart(), Qt::LeftButton);
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->count() && list->currentItem()->text() != text; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

    void switchLanguage(const QString& language)
    {
        for (QAction* item : main->mnu_tools_language_items())
            if (item->data().toString() == language)
                item->trigger();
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
        pickUnits(QStringLiteral("English"));
        if (messages.requests.size() > toldBeforeSwitch) {
            EXPECT_EQ(messages.requests.size(), toldBeforeSwitch + 1) << context << " told once";
            EXPECT_EQ(window.MeasureUnit(), 0) << context;
            EXPECT_EQ(main->cmbmeasureunits()->TextText(), "SI") << context;
        } else {
            EXPECT_EQ(window.MeasureUnit(), 1) << context;
            pickUnits(QStringLiteral("SI"));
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
        switchLanguage(QStringLiteral("it-IT"));
        switchLanguage(QStringLiteral("en-EN"));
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
