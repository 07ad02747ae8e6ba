#include "tests/support/CraftedCompressor.h"
#include "tests/support/SelectionWindowsTest.h"
#include "tests/support/UserGestures.h"

#include "controls/Splitter.h"
#include "engine/clsSelections.h"
#include "windows/common/results/ResultsListRoles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString FailedKey = QStringLiteral("R134A-S-010-M1");
const QString CalculatedKey = QStringLiteral("R134A-S-020-M2");
const QString Untouched = QStringLiteral("what the clipboard held");

// Each selection window after a calculation, its list then holding a compressor that failed
// (red) and one that was calculated, under their group row; the user selects rows with the
// mouse and the keys, and the main window's Copy follows what a copy would take.
class CopyCommandTest : public SelectionWindowsTest, protected UserGestures
{
protected:
    SelectionWindowBase& calculatedWindow(qint32 kind)
    {
        SelectionWindowBase& window = openSelectionWindow(kind);
        window.lnkCalculate_Click();
        auto failed = craftedCompressor("R134A", "S", "010", "M1", {{"Q0", 30.0}});
        failed->Messages().Error().add("messages.message01", "messages.message01");
        auto calculated = craftedCompressor("R134A", "S", "020", "M2", {{"Q0", 35.17}, {"Pta", 10.0}});
        window.Selection = std::make_unique<clsSelections>();
        window.lvSupport.clear();
        for (const auto& compressor : {failed, calculated}) {
            window.Selection->add(compressor);
            window.lvSupport.push_back({compressor->Key(), {compressor->Serie() + '-' + compressor->Model(),
                                                            compressor->Refrigerant(), compressor->Serie() + '-' + compressor->Model()}});
        }
        window.populateLVCPS(0);
        return window;
    }

    static void click(SelectionWindowBase& window, const QString& key, Qt::KeyboardModifiers modifiers = {})
    {
        QTreeWidget* list = window.lvCps();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            if (row->data(0, ResultsListRole::Key).toString() == key) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(row).center());
                return;
            }
        }
        FAIL() << "no row " << key.toStdString();
    }

    // The menu item and the toolbar button agree, and say whether Copy is on.
    bool copyOn(const std::string& context)
    {
        const bool item = main->menuItem(QStringLiteral("mnu_tools_copytoclipboard"))->isEnabled();
        EXPECT_EQ(main->toolbarButton(QStringLiteral("copytoclipboard"))->isEnabled(), item) << context;
        return item;
    }

    // The text Copy leaves on the clipboard, by the command the results list's menu gives.
    static QString copied(SelectionWindowBase& window)
    {
        QApplication::clipboard()->setText(Untouched);
        window.MnuPopUp(QStringLiteral("copytoclipboard"));
        return QApplication::clipboard()->text();
    }
};

TEST_F(CopyCommandTest, CopyIsOnOnlyWithACalculatedRowSelected)
{
    for (const qint32 kind : {SelectionWindow::Standard, SelectionWindow::Inverter}) {
        SCOPED_TRACE(kind == SelectionWindow::Standard ? "standard window" : "inverter window");
        SelectionWindowBase& window = calculatedWindow(kind);
        ASSERT_FALSE(window.Splitter2()->isHidden());
        EXPECT_FALSE(copyOn("nothing selected"));

        click(window, FailedKey);
        ASSERT_EQ(window.lvCps()->selectedItems().size(), 1);
        EXPECT_FALSE(copyOn("the failed row alone"));
        EXPECT_EQ(copied(window), Untouched);

        click(window, CalculatedKey, Qt::ControlModifier);
        ASSERT_EQ(window.lvCps()->selectedItems().size(), 2);
        EXPECT_TRUE(copyOn("the calculated row with the failed one"));
        const QStringList lines = copied(window).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Refrigerant\tSerie\tModel\t")));
        EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("R134A\tS\tM2\t")));

        // Ctrl with a click takes the calculated row out again; the row shown stays the failed one.
        click(window, CalculatedKey, Qt::ControlModifier);
        EXPECT_FALSE(copyOn("the calculated row taken out"));
        click(window, QStringLiteral("@R134A"));
        EXPECT_FALSE(copyOn("the group row"));
        QTest::keyClick(window.lvCps(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(copyOn("every row"));
        EXPECT_EQ(copied(window).count(QStringLiteral("\r\n")), 2);
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

} // namespace
