/*
 * Exercises ctlCombo as a drop-down list inside a window that also holds a QLineEdit, which can
 * take focus away from it. Populate takes a ';'-separated list of "key|text" entries, the keys to
 * preselect, and flags for multiple selection and check boxes. The fixture records each KeysSelect
 * and OutFocus signal as a string in events. The tests compare that sequence, so both the order
 * and the number of reports matter. The open() helper populates, shows and focuses the list and
 * then clears events. After it, only the test's own input is observed.
 */
#include "ClassicPalette.h"
#include "controls/ctlCombo.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString StepCapacity = QStringLiteral("100|100%;75|75%;50|50%;25|Start/Stop(25%)");
const QString Models = QStringLiteral("*|ALL;S4|Model S4;S6|Model S6");

class ctlComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useClassicPalette();
        window.resize(500, 400);
        sibling = new QLineEdit(&window);
        sibling->move(350, 10);
        combo = new ctlCombo(QStringLiteral("ctlCombo1"), &window);
        combo->Move(0, 450, 3990, 2220);
        // KeysSelect hands over the committed keys and texts. Both are recorded as
        // "KeysSelect:keys/texts", for example "KeysSelect:75/75%".
        QObject::connect(combo, &ctlCombo::KeysSelect, [this](QString& keys, QString& texts) {
            events << "KeysSelect:" + keys + "/" + texts;
        });
        QObject::connect(combo, &ctlCombo::OutFocus, [this] { events << "OutFocus"; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void open(const QString& list, const QString& keys, bool multi = false, bool checks = false)
    {
        combo->Populate(list, keys, multi, checks);
        combo->show();
        combo->SetFocus();
        // Populating and focusing may themselves emit signals. Clearing here leaves only what the
        // following input causes.
        events.clear();
    }

    QListWidgetItem* item(int row) const { return combo->list()->item(row); }
    void clickRow(int row)
    {
        // Clicks go to the list's viewport at the centre of the row's visual rectangle. That
        // viewport is where item clicks are delivered.
        QTest::mouseClick(combo->list()->viewport(), Qt::LeftButton, {},
                          combo->list()->visualItemRect(item(row)).center());
    }
    void key(Qt::Key k) { QTest::keyClick(combo->list(), k); }

    QWidget window;
    QLineEdit* sibling = nullptr;
    ctlCombo* combo = nullptr;
    QStringList events;
};

TEST_F(ctlComboTest, EmptyListCommitsTwoEmptyStrings)
{
    open(QString(), QString());
    EXPECT_EQ(combo->ListCount(), QVariant(0));
    EXPECT_EQ(combo->RowHeight().toInt(), 0);
    key(Qt::Key_Return);
    // Return on an empty list still commits: KeysSelect with two empty strings, then OutFocus.
    EXPECT_EQ(events, (QStringList{"KeysSelect:/", "OutFocus"}));
}

TEST_F(ctlComboTest, PlainListSelectsTheKeyAndCommitsAClick)
{
    open(StepCapacity, QStringLiteral("100"));
    EXPECT_EQ(combo->ListCount().toInt(), 4);
    EXPECT_TRUE(item(0)->isSelected());
    EXPECT_EQ(item(0)->checkState(), Qt::Unchecked);
    // The row height is the first row's pixel height times 15. With a 16-pixel row it would be
    // 240.
    EXPECT_EQ(combo->RowHeight().toFloat(), combo->list()->sizeHintForRow(0) * 15.0f);
    clickRow(1);
    EXPECT_EQ(events, (QStringList{"KeysSelect:75/75%", "OutFocus"}));

    // A click on the empty part of the list picks nothing.
    events.clear();
    // Five pixels above the viewport's bottom lies below the four rows. No item is hit there.
    QTest::mouseClick(combo->list()->viewport(), Qt::LeftButton, {},
                      QPoint(20, combo->list()->viewport()->height() - 5));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ctlComboTest, KeysMoveFromTheChosenEntry)
{
    // With the last entry chosen, Up and Enter pick the one above it, at every opening.
    for (int opening = 0; opening < 2; ++opening) {
        // Opening twice checks that a second Populate starts again from the chosen entry. It must
        // not start from where the keyboard left off.
        open(StepCapacity, QStringLiteral("25"));
        EXPECT_EQ(combo->list()->currentItem(), item(3));
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        EXPECT_EQ(events, (QStringList{"KeysSelect:50/50%", "OutFocus"}));
    }

    // Several chosen entries: the keyboard starts on the first, and every choice stays.
    open(Models, QStringLiteral("S6;S4"), false, true);
    // The keys list S6 before S4, but the current item is row 1 (S4). The first in list order
    // wins, not the first in the keys.
    EXPECT_EQ(combo->list()->currentItem(), item(1));
    EXPECT_EQ(item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(item(2)->checkState(), Qt::Checked);
    // The same keys in multiple-selection mode without check boxes select both rows.
    open(Models, QStringLiteral("S6;S4"), true);
    EXPECT_EQ(combo->list()->currentItem(), item(1));
    EXPECT_TRUE(item(1)->isSelected() && item(2)->isSelected());

    // ...without scrolling a list that is already shown.
    QStringList long_;
    for (int i = 0; i < 40; ++i)
        long_ << QString::number(i) + '|' + QString::number(i);
    // Populate is called directly on the list, which is already shown. Making row 30 current must
    // not scroll it.
    combo->Populate(long_.join(';'), QStringLiteral("30;35"), false, true);
    EXPECT_EQ(combo->list()->currentItem(), item(30));
    EXPECT_EQ(combo->list()->verticalScrollBar()->value(), 0);
}

TEST_F(ctlComboTest, RowHeightIsKnownWhileHidden)
{
    // One window orders the height from ListCount and RowHeight before showing the list.
    combo->hide();
    // Populated while hidden, the list must still report a non-zero row height.
    combo->Populate(StepCapacity, QString());
    EXPECT_GT(combo->RowHeight().toFloat(), 0.0f);
    EXPECT_EQ(combo->RowHeight().toFloat(), combo->list()->sizeHintForRow(0) * 15.0f);
}

TEST_F(ctlComboTest, CheckListWithExclusiveAll)
{
    open(Models, QStringLiteral("S4;S6"), false, true);
    EXPECT_EQ(item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(item(0)->font().bold());
    // Ticking the "*" entry (ALL) clears every other tick. Ticking another entry afterwards clears
    // ALL.
    item(0)->setCheckState(Qt::Checked); // the user ticks ALL
    EXPECT_EQ(item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(item(2)->checkState(), Qt::Unchecked);
    item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(item(0)->checkState(), Qt::Unchecked);
    item(1)->setCheckState(Qt::Checked);
    key(Qt::Key_Return);
    // Committed keys and texts follow list order and are joined with ';'.
    EXPECT_EQ(events, (QStringList{"KeysSelect:S4;S6/Model S4;Model S6", "OutFocus"}));

    open(Models, QString(), false, true);
    key(Qt::Key_Return);
    // With nothing ticked, Return commits "*" with the text "All". With "*" itself chosen, Tab
    // commits the list's own text "ALL".
    EXPECT_EQ(events, (QStringList{"KeysSelect:*/All", "OutFocus"}));
    open(Models, QStringLiteral("*"), false, true);
    key(Qt::Key_Tab);
    EXPECT_EQ(events, (QStringList{"KeysSelect:*/ALL", "OutFocus"}));
}

TEST_F(ctlComboTest, DoubleClickChangesTheTickOnce)
{
    open(Models, QString(), false, true);
    const QRect rect = combo->list()->visualItemRect(item(1));
    // The double-click lands near the row's right end, away from the check box. The tick must
    // change once, not twice.
    QTest::mouseDClick(combo->list()->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 5, rect.center().y()));
    EXPECT_EQ(item(1)->checkState(), Qt::Checked);
}

TEST_F(ctlComboTest, EscapeClosesWithoutCommittingAndTheNextOpeningCommitsAgain)
{
    open(Models, QStringLiteral("S4"), false, true);
    key(Qt::Key_Escape);
    // Escape emits only OutFocus, with no KeysSelect.
    EXPECT_EQ(events, QStringList{"OutFocus"});
    sibling->setFocus(); // the host hides the list
    EXPECT_EQ(events, (QStringList{"OutFocus", "OutFocus"}));

    open(Models, QStringLiteral("S6"), false, true);
    item(1)->setCheckState(Qt::Checked);
    // Clicking the sibling commits the ticks as they stand, the preset S6 plus the newly ticked
    // S4.
    QTest::mouseClick(sibling, Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{"KeysSelect:S4;S6/Model S4;Model S6", "OutFocus"}));
}

TEST_F(ctlComboTest, HidingTheListInTheHandlerReportsTheChoiceAgain)
{
    // Hiding the list from inside the OutFocus handler leads to a second KeysSelect and OutFocus
    // pair with the same choice.
    QObject::connect(combo, &ctlCombo::OutFocus, combo, [this] { combo->hide(); });
    open(StepCapacity, QStringLiteral("75"));
    key(Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"KeysSelect:75/75%", "OutFocus", "KeysSelect:75/75%", "OutFocus"}));
}

TEST_F(ctlComboTest, AChoiceWhoseHandlerTakesTheFocusIsReportedOnce)
{
    // As a message box that the choice raises does.
    QObject::connect(combo, &ctlCombo::KeysSelect, combo, [this] { sibling->setFocus(); });
    open(StepCapacity, QStringLiteral("75"));
    clickRow(2);
    EXPECT_EQ(events.count(QStringLiteral("KeysSelect:50/50%")), 1) << events.join(' ').toStdString();
}

TEST_F(ctlComboTest, NumericKeysAndMalformedLists)
{
    struct Case
    {
        QString list;
        QString keys;
        QStringList texts;
        QString committed;
    };
    const Case cases[] = {
        {StepCapacity, "50", {"100%", "75%", "50%", "Start/Stop(25%)"}, "KeysSelect:50/50%"},
        {";;", "", {}, "KeysSelect:/"},
        {"a", "a", {""}, "KeysSelect:a/"},
        {"a|x;a|y;b|z|extra", "b", {"x", "z"}, "KeysSelect:b/z"},
        {"|empty key", "unknown", {"empty key"}, "KeysSelect:/"},
    };
    for (const Case& c : cases) {
        open(c.list, c.keys);
        QStringList texts;
        for (int row = 0; row < combo->list()->count(); ++row)
            texts << item(row)->text();
        EXPECT_EQ(texts, c.texts) << c.list.toStdString();
        key(Qt::Key_Return);
        // events.value(0) gives an empty string when nothing was emitted. A missing commit then
        // shows as a plain mismatch.
        EXPECT_EQ(events.value(0), c.committed) << c.list.toStdString();
    }
}

TEST_F(ctlComboTest, GripResizesDownToItsOwnSize)
{
    open(StepCapacity, QString());
    QWidget* grip = combo->grip();
    // The grip is a 240-by-240 square in the control's bottom-right corner, given in the same
    // units as Move.
    EXPECT_EQ(grip->geometry(), pixelRect({3990 - 240, 2220 - 240, 240, 240}));
    // A grip over the list's corner, not a square of the window's grey.
    const QImage corner = combo->grab(grip->geometry()).toImage();
    int listPixels = 0;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            listPixels += corner.pixelColor(x, y) == combo->list()->palette().color(QPalette::Base);
    // More than half of the grip's area must show the list's base colour.
    EXPECT_GT(listPixels, corner.width() * corner.height() / 2);
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(grip, QPoint(28, 18)); // 420 and 270 twips: + 300 and + 150
    EXPECT_EQ(combo->Width(), 3990 + 420 - 120);
    EXPECT_EQ(combo->Height(), 2220 + 270 - 120);
    const double width = combo->Width();
    const double height = combo->Height();
    // A drag far to the left must leave the size as the previous move set it.
    QTest::mouseMove(grip, QPoint(-400, 5));
    EXPECT_EQ(combo->Width(), width);
    EXPECT_EQ(combo->Height(), height);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(-400, 5));
}

} // namespace
