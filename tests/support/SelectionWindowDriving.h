#pragma once

#include "controls/AdvanceText.h"
#include "controls/Splitter.h"
#include "controls/ctlCombo.h"
#include "core/KeyTextList.h"
#include "windows/common/SelectionWindowBase.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

// What a user does to a selection window, done from a test: choices in the drop-down, the
// value of a field set and read, results on show as a calculation leaves them.
class SelectionWindowDriving
{
protected:
    // What the drop-down does with a choice: the field's key, then its text.
    static void choose(SelectionWindowBase& window, const QString& name, const QString& key)
    {
        AdvanceText* field = window.field(name);
        window.ShowComboList(*field, *window.PicInput());
        QString keys = key;
        QString descriptions = GetKeyValue(key, field->Tag1());
        emit window.dropDown()->KeysSelect(keys, descriptions);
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
