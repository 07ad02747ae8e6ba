/*
 * Tests for clsForms, which makes windows through a static factory, keys each one "Selection" plus
 * a running number, and finds them by key or by 1-based index. The fixture points the factory at
 * children of its own owner widget and clears it afterwards. Each test checks numbering and
 * lookup, failure handling, or which window ActiveForm reports.
 */
#include "forms/clsForms.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda captures this, so every window is a child of owner and dies with the fixture;
        // TearDown clears the factory so that it never outlives owner.
        clsForms::setWindowFactory([this] { return new QWidget(&owner); });
    }
    void TearDown() override { clsForms::setWindowFactory(nullptr); }

    QWidget owner; // the windows' parent, shown where visibility counts
};

TEST_F(FormsTest, WindowsAreNumberedAndKeyed)
{
    clsForms forms;
    QWidget* first = forms.add(0);
    QWidget* second = forms.add(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->property("Key").toString(), "Selection1");
    EXPECT_EQ(first->property("Description").toString(), "Selection1");
    EXPECT_EQ(second->property("Key").toString(), "Selection2");
    EXPECT_EQ(forms.Count(), 2);
    // Key lookup ignores case here: "selection2" finds the window keyed "Selection2". Numbers
    // count from 1.
    EXPECT_EQ(forms.Item("selection2"), second);
    EXPECT_EQ(forms.Item(1), first);
    EXPECT_EQ(forms.Item(3), nullptr);
    EXPECT_EQ(forms.Item("Selection9"), nullptr);

    EXPECT_EQ(forms.add(3), nullptr); // creates nothing, numbers nothing
    EXPECT_EQ(forms.Count(), 2);
    EXPECT_EQ(forms.add(0)->property("Key").toString(), "Selection3");

    // Each Remove here returns false, yet the first one takes Count from three to two.
    EXPECT_FALSE(forms.Remove("Selection1"));
    EXPECT_FALSE(forms.Remove("Selection1")); // already gone: ignored
    EXPECT_FALSE(forms.Remove(7));
    EXPECT_EQ(forms.Count(), 2);

    forms.EraseAll();
    EXPECT_EQ(forms.Count(), 0);
    // EraseAll empties the list but not the counter, so the next key is Selection4, not
    // Selection1.
    EXPECT_EQ(forms.add(0)->property("Key").toString(), "Selection4");
}

TEST_F(FormsTest, FailuresYieldNull)
{
    clsForms forms;
    clsForms::setWindowFactory(nullptr);
    EXPECT_EQ(forms.add(0), nullptr);
    clsForms::setWindowFactory([]() -> QWidget* { throw std::runtime_error("no window"); });
    EXPECT_EQ(forms.add(0), nullptr);
    EXPECT_EQ(forms.Count(), 0);

    clsForms::setWindowFactory([this] { return new QWidget(&owner); });
    // Neither failed add used a number, so the first window made is still Selection1.
    EXPECT_EQ(forms.add(0)->property("Key").toString(), "Selection1");
    delete forms.Item(1); // a window closed elsewhere
    EXPECT_EQ(forms.Item(1), nullptr);
    EXPECT_EQ(forms.ActiveForm(), nullptr);
}

TEST_F(FormsTest, ActiveFormIsTheFirstVisibleWindow)
{
    owner.show();
    clsForms forms;
    EXPECT_EQ(forms.ActiveForm(), nullptr);
    QWidget* first = forms.add(0);
    QWidget* second = forms.add(0);
    first->hide();
    second->hide();
    EXPECT_EQ(forms.ActiveForm(), nullptr);
    forms.objV("Selection2");
    EXPECT_EQ(forms.ActiveForm(), second);
    forms.objV(1);
    EXPECT_EQ(forms.ActiveForm(), first);
    forms.objV(5); // nothing there: nothing happens
}

} // namespace
