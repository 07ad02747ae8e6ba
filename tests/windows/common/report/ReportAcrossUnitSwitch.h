#pragma once

#include "tests/controls/DecimalSeparator.h"
#include "tests/support/StartMenuTest.h"
#include "tests/support/UserGestures.h"

#include "controls/ctlGraph.h"
#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "model/clsLimits.h"
#include "windows/common/report/Report.h"
#include "windows/common/report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <vector>

// A selection window of the main window, calculated in SI, its report previewed before and after
// the user switches the main window's unit list: the sheet of each preview, and the checks that
// a sheet holds one unit system, the one the window shows.
class ReportAcrossUnitSwitch : public StartMenuTest, protected UserGestures
{
protected:
    using Lines = std::vector<std::pair<QString, QString>>;

    struct Sheet
    {
        Lines lines; // label and value, a heading's value "@"
        QString axisX;
        QString axisY;
        double envelopeLeftX = 0; // the envelope's lowest evaporating temperature
        QImage envelope;
    };

    SelectionWindowBase& openedWindow(int startMenuChoice)
    {
        QApplication::setActiveWindow(main.get());
        openFromTheStartMenu(startMenuChoice);
        return *qobject_cast<SelectionWindowBase*>(main->selectionWindows().front());
    }

    // F5 in the last field typed, then a click on the compressor's row.
    static void calculateAndSelect(SelectionWindowBase& window, const QString& model)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        selectRow(window, model);
    }

    static void selectRow(SelectionWindowBase& window, const QString& model)
    {
        QTreeWidget* list = window.lvCps();
        for (QTreeWidgetItem* row : compressorRows(*list))
            if (row->data(0, ResultsListRole::Key).toString().endsWith('-' + model)) {
                list->scrollToItem(row);
                clickRow(*list, row);
                ASSERT_TRUE(row->isSelected()) << model.toStdString();
                return;
            }
        FAIL() << "no row of " << model.toStdString();
    }

    // The preview through the File menu, and the graph that drew its envelope.
    Sheet previewed(SelectionWindowBase& window)
    {
        main->menuItem(QStringLiteral("mnu_file_printpreview"))->trigger();
        Sheet sheet;
        const ReportPreview* preview = Report::previewWindow();
        if (!preview) {
            ADD_FAILURE() << "no preview";
            return sheet;
        }
        for (const ReportLine& line : preview->content().lines.lines())
            sheet.lines.emplace_back(line.label, line.heading ? QStringLiteral("@") : line.value);
        sheet.envelope = preview->content().envelope;
        auto* graph = window.findChild<ctlGraph*>(QStringLiteral("limitreport"));
        sheet.axisX = graph->TextX();
        sheet.axisY = graph->TextY();
        if (const clsPoint* left = graph->limits().getLeftPoint())
            sheet.envelopeLeftX = left->x();
        return sheet;
    }

    static QString valueOf(const Sheet& sheet, const QString& label)
    {
        for (const auto& [shownLabel, value] : sheet.lines)
            if (shownLabel == label)
                return value;
        ADD_FAILURE() << "no line " << label.toStdString();
        return QString();
    }

    static QString dictionary(const char* key) { return oApplication().DictionaryRead(QString::fromLatin1(key)); }

    // The window's field as it shows its value now, with its unit caption; or its value in the
    // general form a converted value is written in.
    static QString shown(const SelectionWindowBase& window, const char* name, bool general = false)
    {
        const AdvanceText* input = window.field(QString::fromLatin1(name));
        const QString text = general ? convertedNumberText(input->TextValue().toDouble()) : input->TextText();
        return text + input->UnitCaptionText();
    }

    // Calculated in SI with the window's fields as they stand, switched to English: the sheet
    // prints the conditions as the switched window shows them, every temperature and pressure
    // of the conditions and the results and the envelope's axes in English units; back in SI
    // the sheet is the first one again.
    void expectOneUnitSystemAcrossASwitch(SelectionWindowBase& window, const QString& model)
    {
        ASSERT_EQ(window.MeasureUnit(), 0);
        calculateAndSelect(window, model);
        const Sheet si = previewed(window);
        EXPECT_EQ(valueOf(si, dictionary("report.ted.caption")), shown(window, "txtTED"));
        EXPECT_TRUE(si.axisX.endsWith(QStringLiteral("°C"))) << si.axisX.toStdString();

        pickUnits(*main, QStringLiteral("English"));
        ASSERT_EQ(window.MeasureUnit(), 1);
        selectRow(window, model);
        english = previewed(window);
        const QString superheatLabel = window.field(QStringLiteral("cmbSh"))->TextText();
        const std::pair<QString, QString> conditions[] = {
            {dictionary("report.ted.caption"), shown(window, "txtTED")},
            {dictionary("report.pe.caption"), shown(window, "txtPE")},
            {dictionary("report.tcd.caption"), shown(window, "txtTCD")},
            {dictionary("report.pc.caption"), shown(window, "txtPC")},
            {superheatLabel, shown(window, "txtSH", true)},
            {dictionary("report.liquidsubcooling.caption"), shown(window, "txtSC", true)},
        };
        for (const auto& [label, value] : conditions) {
            EXPECT_EQ(valueOf(english, label), value) << label.toStdString();
            EXPECT_TRUE(value.endsWith(QStringLiteral(" °F")) || value.endsWith(QStringLiteral(" psia")))
                << value.toStdString();
        }
        // Nothing above the technical data (which is the catalogue's text) speaks SI.
        for (const auto& [label, value] : english.lines) {
            if (label == dictionary("report.technicaldata.caption"))
                break;
            for (const char* siUnit : {"°C", "bar", " K"})
                EXPECT_FALSE(value.contains(QString::fromUtf8(siUnit))) << label.toStdString() << ": " << value.toStdString();
        }
        EXPECT_TRUE(english.axisX.endsWith(QStringLiteral("°F"))) << english.axisX.toStdString();
        EXPECT_TRUE(english.axisY.endsWith(QStringLiteral("°F"))) << english.axisY.toStdString();
        EXPECT_NEAR(english.envelopeLeftX, si.envelopeLeftX * 1.8 + 32, 1e-6);

        pickUnits(*main, QStringLiteral("SI"));
        selectRow(window, model);
        const Sheet again = previewed(window);
        EXPECT_EQ(again.lines, si.lines);
        EXPECT_EQ(again.axisX, si.axisX);
        EXPECT_EQ(again.axisY, si.axisY);
        EXPECT_TRUE(again.envelope == si.envelope);
        EXPECT_TRUE(messages.requests.isEmpty());
    }

    DecimalSeparator point{'.'};
    Sheet english; // the sheet in English units
};
