#pragma once

#include "controls/AdvanceText.h"
#include "controls/Splitter.h"
#include "controls/ctlCombo.h"
#include "core/KeyTextList.h"
#include "windows/common/base/SelectionWindowBase.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// What a user does to a selection window, done from a test: choices in the drop-down, the
// value of a field set and read, results on show as a calculation leaves them.
class SelectionWindowDriving
{
protected:
    // What the user does: opens the field's drop-down with its button, goes down the entries
    // with the arrow keys to the key (in a list of check boxes ticking with Space the keys,
    // ";"-separated, and only those) and commits with Enter. An empty list commits nothing.
    static void choose(SelectionWindowBase& window, const QString& name, const QString& keys)
    {
        AdvanceText* field = window.field(name);
        ASSERT_NE(field, nullptr) << qPrintable(name);
        QTest::mouseClick(field->buttonPart(), Qt::LeftButton);
        ctlCombo& dropDown = *window.dropDown();
        ASSERT_TRUE(dropDown.isVisibleTo(&window)) << qPrintable(name) << ": its drop-down does not open";
        QListWidget& list = *dropDown.list();
        const QStringList wanted = keys.split(QLatin1Char(';'));
        const auto keyOf = [](const QListWidgetItem* item) { return item->data(Qt::UserRole).toString().mid(1); };
        const auto hasCheckBox = [](const QListWidgetItem* item) { return item->data(Qt::CheckStateRole).isValid(); };
        if (list.count() > 0) {
            QTest::keyClick(&list, Qt::Key_Home);
            for (int row = 0; row < list.count(); ++row) {
                const QListWidgetItem* item = list.currentItem();
                const bool want = wanted.contains(keyOf(item));
                if (!hasCheckBox(item) && want)
                    break;
                if (hasCheckBox(item) && (item->checkState() == Qt::Checked) != want)
                    QTest::keyClick(&list, Qt::Key_Space);
                QTest::keyClick(&list, Qt::Key_Down);
            }
            const QListWidgetItem* current = list.currentItem();
            if (!hasCheckBox(current)) {
                EXPECT_EQ(keyOf(current), keys) << qPrintable(name) << " offers no such entry";
            }
        }
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_FALSE(dropDown.isVisibleTo(&window)) << qPrintable(name) << ": its drop-down stays open";
    }

    static void set(SelectionWindowBase& window, const char* name, const QVariant& value)
    {
        window.field(QString::fromLatin1(name))->setTextValue(value);
    }

    static double value(const SelectionWindowBase& window, const char* name)
    {
        return window.field(QString::fromLatin1(name))->TextValue().toDouble();
    }

    // The design's SI defaults (2 °C, 40 °C, 5 K subcooling, 10 K superheat) as an English
    // window shows them.
    static void expectEnglishDefaultConditions(const SelectionWindowBase& window)
    {
        EXPECT_EQ(window.MeasureUnit(), 1);
        EXPECT_NEAR(value(window, "txtTED"), 35.6, 1e-9);
        EXPECT_NEAR(value(window, "txtTCD"), 104, 1e-9);
        EXPECT_NEAR(value(window, "txtSC"), 9, 1e-9);
        EXPECT_NEAR(value(window, "txtSH"), 18, 1e-9);
    }

    static void showResults(SelectionWindowBase& window, int rows, bool selectFirst)
    {
        window.lvCps()->setColumnCount(2);
        for (int i = 0; i < rows; ++i)
            new QTreeWidgetItem(window.lvCps(), {QStringLiteral("Compressor %1").arg(i), QStringLiteral("1.0")});
        if (selectFirst && rows > 0)
            window.lvCps()->topLevelItem(0)->setSelected(true);
        window.Splitter1()->setChild2(QStringLiteral("Splitter2"));
        window.frame2()->hide();
        window.Splitter2()->show();
    }
};
