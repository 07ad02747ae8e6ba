/*
 * Covers two small model classes: a parameters form, whose setters and getters hand back exactly
 * the text stored, and a database connector. The connector is tested against a temporary program
 * folder, with a MessageRecorder catching the message boxes it would show. The connector test
 * makes its calls in one order on one object, because each step depends on the state the previous
 * one left. The steps are a failed open, a retry with the right account, a blank string that keeps
 * everything, then closing twice.
 */
#include "core/CatalogueAccount.h"
#include "core/clsDatabase.h"
#include "model/ClsConnectDb.h"
#include "model/clsParametersForm.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

namespace {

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
    // Before any connection has been opened, the version is empty.
    EXPECT_TRUE(connection.Version().isEmpty());
    // A wrong password returns false, leaves no connection and shows one critical box with only an
    // OK button, whose text ends with the account error.
    EXPECT_FALSE(connection.Initialize(folder.connectionString(account.userName, "wrong")));
    EXPECT_EQ(connection.DbConnection(), nullptr);
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].icon, MessageIcon::Critical);
    EXPECT_EQ(recorder.requests[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(recorder.requests[0].text.endsWith(": Not a valid account name or password."))
        << recorder.requests[0].text.toStdString();

    // The earlier failure does not stop a later Initialize on the same object from opening the
    // database.
    EXPECT_TRUE(connection.Initialize(good)); // tries again
    clsDatabase* opened = connection.DbConnection();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(connection.Version().isText());
    EXPECT_FALSE(connection.Version().toText().isEmpty());

    // A blank string returns true without replacing the stored string or reopening, so the same
    // database object comes back.
    EXPECT_TRUE(connection.Initialize("   ")); // keeps the string and the open connection
    EXPECT_EQ(connection.ConnectionString(), good);
    EXPECT_EQ(connection.DbConnection(), opened);

    // CloseConnection returns false here and still drops the connection. A second close with
    // nothing open also returns false, and neither close shows a box: the recorder still holds
    // only the first request.
    EXPECT_FALSE(connection.CloseConnection());
    EXPECT_EQ(connection.DbConnection(), nullptr);
    EXPECT_FALSE(connection.CloseConnection());
    EXPECT_EQ(recorder.requests.size(), 1);
}

} // namespace
