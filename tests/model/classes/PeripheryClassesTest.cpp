#include "core/CatalogueAccount.h"
#include "core/clsDatabase.h"
#include "model/ClsConnectDb.h"
#include "model/clsForms.h"
#include "model/clsParametersForm.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    EXPECT_EQ(forms.Item("selection2"), second);
    EXPECT_EQ(forms.Item(1), first);
    EXPECT_EQ(forms.Item(3), nullptr);
    EXPECT_EQ(forms.Item("Selection9"), nullptr);

    EXPECT_EQ(forms.add(3), nullptr); // creates nothing, numbers nothing
    EXPECT_EQ(forms.Count(), 2);
    EXPECT_EQ(forms.add(0)->property("Key").toString(), "Selection3");

    EXPECT_FALSE(forms.Remove("Selection1"));
    EXPECT_FALSE(forms.Remove("Selection1")); // already gone: ignored
    EXPECT_FALSE(forms.Remove(7));
    EXPECT_EQ(forms.Count(), 2);

    forms.EraseAll();
    EXPECT_EQ(forms.Count(), 0);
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

TEST(ParametersForm, KeepsItsTexts)
{
    clsParametersForm parameters;
    parameters.setKey("k");
    parameters.setParameter("R134a;R404A");
    parameters.setParameter2("2");
    parameters.setParameter3("3");
    parameters.setTag("t");
    EXPECT_EQ(parameters.Key(), "k");
    EXPECT_EQ(parameters.Parameter(), "R134a;R404A");
    EXPECT_EQ(parameters.Parameter2(), "2");
    EXPECT_EQ(parameters.Parameter3(), "3");
    EXPECT_EQ(parameters.Tag(), "t");
}

TEST(ConnectDb, OpensOnceAndRetriesAfterAFailure)
{
    const TestProgramFolder folder;
    const CatalogueAccount account = builtInCatalogueAccount();
    const QString good = folder.connectionString(account.userName, account.password);
    MessageRecorder recorder;

    ClsConnectDb connection;
    EXPECT_TRUE(connection.Version().isEmpty());
    EXPECT_FALSE(connection.Initialize(folder.connectionString(account.userName, "wrong")));
    EXPECT_EQ(connection.DbConnection(), nullptr);
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].icon, MessageIcon::Critical);
    EXPECT_EQ(recorder.requests[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(recorder.requests[0].text.endsWith(": Not a valid account name or password."))
        << recorder.requests[0].text.toStdString();

    EXPECT_TRUE(connection.Initialize(good)); // tries again
    clsDatabase* opened = connection.DbConnection();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(connection.Version().isText());
    EXPECT_FALSE(connection.Version().toText().isEmpty());

    EXPECT_TRUE(connection.Initialize("   ")); // keeps the string and the open connection
    EXPECT_EQ(connection.ConnectionString(), good);
    EXPECT_EQ(connection.DbConnection(), opened);

    EXPECT_FALSE(connection.CloseConnection());
    EXPECT_EQ(connection.DbConnection(), nullptr);
    EXPECT_FALSE(connection.CloseConnection());
    EXPECT_EQ(recorder.requests.size(), 1);
}

} // namespace
