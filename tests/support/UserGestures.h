#pragma once

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "core/Numbers.h"
#include "core/UserLocale.h"
#include "shell/MDIMain.h"
#include "windows/common/base/SelectionWindowBase.h"
#include "windows/common/export/SpreadsheetText.h"
#include "windows/common/results/ResultsListRoles.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

// What a user does with the mouse and the keys in a selection window, and what the user reads
// back from the files the window writes.
class UserGestures
{
protected:
    // Opens a field's drop-down with a click on its button and picks the entry with the
    // arrow keys and Enter.
    static void pickWithKeys(SelectionWindowBase& window, const QString& name, const QString& text)
    {
        QTest::mouseClick(window.field(name)->buttonPart(), Qt::LeftButton);
        pickInOpenList(*window.dropDown()->list(), text);
    }

    // The main window's unit list, opened with one click of its button and picked with the
    // keys. The window may refuse the switch.
    static void pickUnits(MDIMain& main, const QString& text)
    {
        QTest::mouseClick(main.cmbmeasureunits()->buttonPart(), Qt::LeftButton);
        pickInOpenList(*main.ctlCombo1()->list(), text);
    }

    // The entry of a drop-down list picked from its top with the arrow keys and Enter.
    static void pickInOpenList(QListWidget& list, const QString& text)
    {
        ASSERT_TRUE(list.isVisible()) << text.toStdString() << ": the list is not open";
        QTest::keyClick(&list, Qt::Key_Home);
        for (int i = 0; i < list.count() && list.currentItem()->text() != text; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        ASSERT_EQ(list.currentItem()->text(), text);
        QTest::keyClick(&list, Qt::Key_Return);
    }

    // Tools > Language, the item of the language's code.
    static void switchLanguage(MDIMain& main, const QString& language)
    {
        for (QAction* item : main.mnu_tools_language_items())
            if (item->data().toString() == language)
                item->trigger();
    }

    static void type(SelectionWindowBase& window, const char* name, const QString& text)
    {
        QLineEdit* box = window.field(QString::fromLatin1(name))->textBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static void clickTab(QTabBar& tabs, const QString& key)
    {
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabData(i).toString() == key)
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
    }

    // A click on a row of a list, as the user selects it.
    static void clickRow(QTreeWidget& list, QTreeWidgetItem* row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
    }

    // The compressor rows of the results list, in the list's order (group rows are keyed "@").
    static std::vector<QTreeWidgetItem*> compressorRows(const QTreeWidget& list)
    {
        std::vector<QTreeWidgetItem*> rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (!list.topLevelItem(i)->data(0, ResultsListRole::Key).toString().startsWith('@'))
                rows.push_back(list.topLevelItem(i));
        return rows;
    }

    // The CSV export read back: a header of refrigerant, series, model and the column keys, then
    // one line per compressor with results, its numbers those the list shows.
    static void expectExportedAsListed(const QString& csvPath, const QTreeWidget& list, const QString& refrigerant,
                                       const QString& series)
    {
        QFile csv(csvPath);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csvPath.toStdString();
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        const QStringList header = lines.at(0).split(';');
        ASSERT_EQ(header.mid(0, 3), QStringList({"Refrigerant", "Serie", "Model"}));
        ASSERT_EQ(header.size(), list.columnCount() + 2);
        std::vector<QTreeWidgetItem*> exported;
        for (QTreeWidgetItem* item : compressorRows(list))
            if (!item->text(1).trimmed().isEmpty()) // a red row shows no results and is not exported
                exported.push_back(item);
        ASSERT_FALSE(exported.empty());
        ASSERT_EQ(lines.size(), static_cast<int>(exported.size()) + 1);
        for (size_t r = 0; r < exported.size(); ++r) {
            const QStringList fields = lines.at(static_cast<int>(r) + 1).split(';');
            EXPECT_EQ(fields.at(0), '"' + refrigerant + '"');
            EXPECT_EQ(fields.at(1), '"' + series + '"');
            for (int column = 1; column < list.columnCount(); ++column) {
                // A key a spreadsheet would read as a formula ("@fla") is written as text.
                const QString key = list.headerItem()->data(column, ResultsListRole::Key).toString();
                EXPECT_EQ(header.at(column + 2), keptAsSpreadsheetText(key));
                QString cell = exported[r]->text(column).trimmed();
                cell.remove(userThousandSeparator());
                const std::optional<double> shown = textToNumber(cell);
                const std::optional<double> written = textToNumber(fields.at(column + 2));
                EXPECT_EQ(shown, written) << "row " << r << " column " << header.at(column + 2).toStdString();
            }
        }
    }
};
