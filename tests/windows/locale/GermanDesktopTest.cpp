#include "tests/support/ExactValueText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RealLocale.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportPreview.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <map>

namespace {

// How a value reaches a field: typed, or pasted from the clipboard.
enum class Gesture { Typed, Pasted };

// What a user of one locale sees of one run of a window, and the engine's values behind it.
struct WindowRun
{
    std::map<QString, QString> fieldTexts;   // every value field as shown, before the entry
    std::map<QString, QStringList> engine;   // per compressor key: its variables, exactly
    std::map<QString, QStringList> rowTexts; // per compressor key: the results row's cells
    std::vector<ReportLine> report;          // the first compressor's report
    QString csv;                             // the results exported as CSV
    QString polynomialsCsv;
    QByteArray xml;                          // the results exported as XML
    QStringList clipboard;                   // every compressor row copied
    double frequencySent = 0;                // the drive frequency the engine received
};

// The program as a German user starts it (ctest runs this program under LC_ALL=de_DE.UTF-8):
// both selection windows through their real widgets, each run compared with the same run
// under the "C" locale with "." as the user's decimal separator.
class GermanDesktopTest : public SelectionWindowsTest, protected UserGestures
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RealLocale::processStartedUnder("de_DE.UTF-8"));
        SelectionWindowsTest::SetUp();
    }

    static void enter(SelectionWindowBase& window, const char* name, const QString& text, Gesture gesture)
    {
        QLineEdit* box = window.field(QString::fromLatin1(name))->textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (gesture == Gesture::Pasted) {
            QGuiApplication::clipboard()->setText(text);
            box->paste();
        } else {
            QTest::keyClicks(box, text);
        }
    }

    // A new window of the kind, the text entered in the field, F5 there, and everything the
    // run shows or writes.
    WindowRun calculate(qint32 kind, const char* field, const QString& text, Gesture gesture)
    {
        WindowRun run;
        SelectionWindowBase& window = openSelectionWindow(kind);
        for (AdvanceText* input : window.inputFields())
            if (input->TextType() == 1 && input->isVisible())
                run.fieldTexts[input->Name()] = input->TextText();
        enter(window, field, text, gesture);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(messages.requests.isEmpty()) << qPrintable(messages.requests.value(0).text);
        if (!window.Selection)
            return run;
        run.frequencySent = window.Selection->ProjectConditions().InverterFrequency();

        const std::vector<QTreeWidgetItem*> rows = compressorRows(*window.lvCps());
        for (QTreeWidgetItem* row : rows) {
            const QString key = row->data(0, ResultsListRole::Key).toString();
            for (int column = 0; column < window.lvCps()->columnCount(); ++column)
                run.rowTexts[key] << row->text(column);
            if (const clsCompressor* compressor = window.Selection->Item(key))
                for (const clsVariable* v : compressor->Variables())
                    run.engine[key] << v->Name() + QStringLiteral(" = ") + exactValueText(v->value());
        }
        if (rows.empty())
            return run;

        window.lvCps()->setCurrentItem(rows.front());
        rows.front()->setSelected(true);
        window.PrintReport(true);
        if (const ReportPreview* preview = Report::previewWindow())
            run.report = preview->content().lines.lines();

        QTemporaryDir folder;
        const auto exported = [&](void (SelectionWindowBase::*exportList)(), const char* name, int filter) {
            const ScriptedFileChooser chooser(ChosenFile{folder.filePath(QString::fromLatin1(name)), filter});
            (window.*exportList)();
            QFile file(folder.filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            return file.readAll();
        };
        run.csv = QString::fromLatin1(exported(&SelectionWindowBase::ExportCPS, "results.csv", 2));
        run.polynomialsCsv = QString::fromLatin1(exported(&SelectionWindowBase::ExportPolynomials, "polynomials.csv", 2));
        run.xml = exported(&SelectionWindowBase::ExportCPS, "results.xml", 1);

        for (QTreeWidgetItem* row : rows)
            row->setSelected(true);
        window.MnuPopUp(QStringLiteral("copytoclipboard"));
        run.clipboard = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        return run;
    }

    // The same run under "C": the C library's locale and "." as the user's separator.
    WindowRun calculateUnderC(qint32 kind, const char* field, const QString& text)
    {
        const RealLocale c("C");
        EXPECT_TRUE(c.active());
        return calculate(kind, field, text, Gesture::Typed);
    }

    // The German user's text of a number the "C" run wrote: "," and "." change places.
    static QString swapped(QString text)
    {
        for (QChar& character : text)
            if (character == QLatin1Char('.'))
                character = QLatin1Char(',');
            else if (character == QLatin1Char(','))
                character = QLatin1Char('.');
        return text;
    }

    // A compressor's texts in one run: none when the run lacks it.
    static QStringList of(const std::map<QString, QStringList>& texts, const QString& key)
    {
        const auto found = texts.find(key);
        return found == texts.end() ? QStringList() : found->second;
    }

    // A row of cells whose first ones name the compressor: the others are numbers as shown.
    static QStringList withNumbersSwapped(QStringList cells, int names)
    {
        for (qsizetype i = names; i < cells.size(); ++i)
            cells[i] = swapped(cells[i]);
        return cells;
    }

    // A CSV text with every number field written with a decimal comma: the quoted texts and
    // the ";" between the fields as they are.
    static QString withDecimalCommas(const QString& csv)
    {
        QStringList lines = csv.split(QStringLiteral("\r\n"));
        for (QString& line : lines) {
            QStringList fields = line.split(QLatin1Char(';'));
            for (QString& field : fields)
                if (!field.startsWith(QLatin1Char('"')))
                    field.replace(QLatin1Char('.'), QLatin1Char(','));
            line = fields.join(QLatin1Char(';'));
        }
        return lines.join(QStringLiteral("\r\n"));
    }

    // Everything the German user sees is the "C" run's, with the separators of the user's
    // locale; the engine's values and the XML are the same bits.
    static void expectSameRunWithCommas(const WindowRun& german, const WindowRun& c, const std::string& context)
    {
        std::map<QString, QString> fieldTexts;
        for (const auto& [name, text] : c.fieldTexts)
            fieldTexts[name] = swapped(text);
        EXPECT_EQ(german.fieldTexts, fieldTexts) << context;
        EXPECT_EQ(german.frequencySent, c.frequencySent) << context;
        ASSERT_FALSE(c.engine.empty()) << context;
        ASSERT_EQ(german.engine.size(), c.engine.size()) << context;
        for (const auto& [key, variables] : c.engine)
            EXPECT_EQ(of(german.engine, key), variables) << context << " " << qPrintable(key);
        ASSERT_EQ(german.rowTexts.size(), c.rowTexts.size()) << context;
        for (const auto& [key, cells] : c.rowTexts)
            EXPECT_EQ(of(german.rowTexts, key), withNumbersSwapped(cells, 1)) << context << " " << qPrintable(key);

        // The report's conditions (the pressures and the condensing line always with decimals)
        // and results with a decimal comma; other lines (technical data as stored) either way.
        ASSERT_EQ(german.report.size(), c.report.size()) << context;
        ASSERT_FALSE(c.report.empty()) << context;
        const auto caption = [](const char* key) { return oApplication().DictionaryRead(QString::fromLatin1(key)); };
        const QStringList conditions = {caption("report.ted.caption"), caption("report.pe.caption"),
                                        caption("report.tcd.caption"), caption("report.pc.caption")};
        const QStringList withDecimals = conditions.mid(1);
        for (size_t i = 0; i < c.report.size(); ++i) {
            const ReportLine& g = german.report[i];
            const ReportLine& line = c.report[i];
            EXPECT_EQ(g.label, line.label) << context;
            if (withDecimals.contains(line.label)) {
                EXPECT_TRUE(g.value.contains(QLatin1Char(','))) << context << " " << qPrintable(g.value);
            }
            if (!line.tag.isEmpty() || conditions.contains(line.label)) {
                EXPECT_EQ(g.value, swapped(line.value)) << context << " " << qPrintable(line.label);
            } else {
                EXPECT_TRUE(g.value == line.value || g.value == swapped(line.value))
                    << context << " " << qPrintable(line.label) << ": " << qPrintable(g.value) << " / "
                    << qPrintable(line.value);
            }
        }

        EXPECT_EQ(german.csv, withDecimalCommas(c.csv)) << context;
        EXPECT_TRUE(german.csv.startsWith(QStringLiteral("Refrigerant;Serie;Model;"))) << context;
        EXPECT_TRUE(german.csv.contains(QLatin1Char(','))) << context;
        EXPECT_EQ(german.polynomialsCsv, withDecimalCommas(c.polynomialsCsv)) << context;
        EXPECT_TRUE(german.polynomialsCsv.contains(QLatin1Char(','))) << context;
        EXPECT_EQ(german.xml, c.xml) << context;
        EXPECT_FALSE(german.xml.isEmpty()) << context;
        ASSERT_EQ(german.clipboard.size(), c.clipboard.size()) << context;
        EXPECT_EQ(german.clipboard.value(0), c.clipboard.value(0)) << context; // the columns' captions
        for (int i = 1; i < c.clipboard.size(); ++i) {
            // Refrigerant, series and model, then the cells as the list shows them.
            const QStringList cells = c.clipboard.at(i).split(QLatin1Char('\t'));
            EXPECT_EQ(german.clipboard.at(i), withNumbersSwapped(cells, 3).join(QLatin1Char('\t')))
                << context << " clipboard line " << i;
        }
    }

    // Both gestures under the German desktop, each against the run under "C", which it yields.
    WindowRun expectAsUnderC(qint32 kind, const char* field, const QString& germanText, const QString& cText)
    {
        const WindowRun c = calculateUnderC(kind, field, cText);
        for (const Gesture gesture : {Gesture::Typed, Gesture::Pasted}) {
            const std::string context = std::string(field) + " " + germanText.toStdString()
                                        + (gesture == Gesture::Typed ? " typed" : " pasted");
            const WindowRun german = calculate(kind, field, germanText, gesture);
            expectSameRunWithCommas(german, c, context);
        }
        return c;
    }
};

} // namespace

TEST_F(GermanDesktopTest, TheStandardWindowShowsCommasAndCalculatesAsUnderC)
{
    SelectionWindowBase& window = openSelectionWindow(SelectionWindow::Standard);
    EXPECT_EQ(window.field(QStringLiteral("txtTED"))->TextText(), "2,00");
    EXPECT_EQ(window.field(QStringLiteral("txtTCD"))->TextText(), "40,00");
    expectAsUnderC(SelectionWindow::Standard, "txtTED", QStringLiteral("-10"), QStringLiteral("-10"));
}

TEST_F(GermanDesktopTest, TheInverterWindowTakesAFrequencyWithACommaAndCalculatesAsUnderC)
{
    SelectionWindowBase& window = openSelectionWindow(SelectionWindow::Inverter);
    EXPECT_EQ(window.field(QStringLiteral("txtFrequency"))->TextText(), "60,00");
    const WindowRun c = expectAsUnderC(SelectionWindow::Inverter, "txtFrequency", QStringLiteral("62,125"), QStringLiteral("62.125"));
    EXPECT_EQ(c.frequencySent, 62.125);
}
