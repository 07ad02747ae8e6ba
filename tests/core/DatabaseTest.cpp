/*
 * Exercises clsDatabase against a fresh TestProgramFolder per test. Connect uses a blank argument,
 * a new string while open, and failing accounts, missing files or a damaged workgroup file, each
 * leaving a readable Error. Execute returns a Recordset read by case-insensitive column name.
 * Query failures throw DatabaseException. Bound values are matched as data, and statements
 * prepared for bound values are kept across nested walks and reconnects.
 */
#include "core/CatalogueAccount.h"
#include "core/DatabaseException.h"
#include "core/clsDatabase.h"
#include "tests/support/TestCatalogue.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    // Uses the built-in account so the open succeeds against the folder's catalogue and workgroup
    // files.
    QString goodConnection() const
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        return folder.connectionString(account.userName, account.password);
    }

    TestProgramFolder folder;
};

TEST_F(DatabaseTest, BlankArgumentKeepsTheStoredString)
{
    // Both a null string and one of blanks count as blank: Connect then opens with the string set
    // earlier and leaves it unchanged.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        clsDatabase db;
        db.setConnectionString(goodConnection());
        EXPECT_TRUE(db.Connect(blank));
        EXPECT_EQ(db.ConnectionString(), goodConnection());
        EXPECT_EQ(db.Error(), nullptr);
        ASSERT_NE(db.DataSource(), nullptr);
        EXPECT_TRUE(db.DataSource()->isOpen());
    }
}

TEST_F(DatabaseTest, NewStringWhileOpenIsStoredForTheNextOpen)
{
    clsDatabase db;
    ASSERT_TRUE(db.Connect(goodConnection()));
    const QString other = folder.connectionString("nobody", "wrong");
    // While a connection is open, a new string is only stored and Connect still reports success.
    EXPECT_TRUE(db.Connect(other)); // the open connection stays
    EXPECT_EQ(db.ConnectionString(), other);
    EXPECT_TRUE(db.Connect());

    db.CloseConnection();
    // Closing drops the data source object, whereas a failed open keeps one that is not open.
    EXPECT_EQ(db.DataSource(), nullptr);
    // The stored wrong account is used only now, so the open fails and sets Error.
    EXPECT_FALSE(db.Connect()); // now the stored string counts
    ASSERT_NE(db.Error(), nullptr);
}

TEST_F(DatabaseTest, FailedOpensKeepAReadableError)
{
    const CatalogueAccount account = builtInCatalogueAccount();
    const struct {
        const char* what;
        QString connection;
        QString expected;
    } cases[] = {
        {"unknown user", folder.connectionString("nobody", account.password), "Not a valid account name or password."},
        {"wrong password", folder.connectionString(account.userName, account.password + "x"),
         "Not a valid account name or password."},
        {"password case", folder.connectionString(account.userName, account.password.toUpper()),
         "Not a valid account name or password."},
    };
    for (const auto& c : cases) {
        clsDatabase db;
        EXPECT_FALSE(db.Connect(c.connection)) << c.what;
        ASSERT_NE(db.Error(), nullptr) << c.what;
        EXPECT_EQ(db.Error()->Description, c.expected) << c.what;
        ASSERT_NE(db.DataSource(), nullptr);
        EXPECT_FALSE(db.DataSource()->isOpen());
    }
}

TEST_F(DatabaseTest, MissingFilesFailTheOpenAndCreateNothing)
{
    const QString connection = goodConnection();
    {
        // With the data file present but the workgroup file gone, the error names the workgroup
        // file.
        QFile::remove(folder.file("db"));
        clsDatabase db;
        EXPECT_FALSE(db.Connect(connection));
        EXPECT_TRUE(db.Error()->Description.contains("workgroup information file"));
    }
    {
        // With both files gone the message names the data file, so it is checked first; the open
        // must not create the file.
        QFile::remove(folder.file("db.mdb"));
        clsDatabase db;
        EXPECT_FALSE(db.Connect(connection));
        EXPECT_EQ(db.Error()->Description, "Could not find file '" + folder.path() + "/db.mdb'.");
        EXPECT_FALSE(QFile::exists(folder.file("db.mdb")));
    } // ending the object after a failed open does not fail
}

TEST_F(DatabaseTest, EndlessHashRoundsAreADamagedWorkgroupFile)
{
    {
        // Opens the workgroup file directly under its own connection name so the default
        // connection is untouched; setting the rounds to the largest int must be reported as
        // damage rather than hashed.
        QSqlDatabase workgroup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        workgroup.setDatabaseName(folder.file("db"));
        ASSERT_TRUE(workgroup.open());
        QSqlQuery damage(workgroup);
        ASSERT_TRUE(damage.exec(QStringLiteral("UPDATE tAccounts SET fIterations = 2147483647")));
        workgroup.close();
    }
    // Called after the handle's block has ended, since Qt warns when a connection is removed while
    // still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    clsDatabase db;
    EXPECT_FALSE(db.Connect(goodConnection()));
    ASSERT_NE(db.Error(), nullptr);
    EXPECT_TRUE(db.Error()->Description.startsWith("The workgroup information file '" + folder.path() + "/db' is damaged"))
        << db.Error()->Description.toStdString();
}

TEST_F(DatabaseTest, UserNameIgnoresCase)
{
    const CatalogueAccount account = builtInCatalogueAccount();
    clsDatabase db;
    EXPECT_TRUE(db.Connect(folder.connectionString(account.userName.toUpper(), account.password)));
}

TEST_F(DatabaseTest, ExecuteWalksRowsWithColumnsByName)
{
    clsDatabase db;
    ASSERT_TRUE(db.Connect(goodConnection()));
    // Column lookups ignore case, as "FPOLYNOMIALID" and "fc3" show.
    Recordset rs = db.Execute("Select * from tPolynomials where fType=4 order by fPolynomialID");
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.value("FPOLYNOMIALID").toString(), "R407CTCM");
    EXPECT_DOUBLE_EQ(rs["fc3"].toDouble(), 0.5);
    rs.MoveNext();
    EXPECT_EQ(rs.value("fPolynomialID").toString(), "R407CTEM");
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());
    // Reading after the last row throws instead of returning an empty value.
    EXPECT_THROW(rs.value("fC1"), DatabaseException);

    Recordset nulls = db.Execute("Select fDescrizione, NULL as fNothing from tRefrigeranti");
    // A NULL column gives a null value, while an unknown column name throws.
    EXPECT_TRUE(nulls.value("fNothing").isNull());
    EXPECT_THROW(nulls.value("fMissing"), DatabaseException);

    EXPECT_TRUE(db.Execute("Select * from tLanguages where fLanguage='xx'").isEOF());
}

TEST_F(DatabaseTest, QueryErrorsReachTheCaller)
{
    clsDatabase never;
    // Executing without ever connecting throws rather than giving an empty walk.
    EXPECT_THROW(never.Execute("Select * from tLanguages"), DatabaseException);

    clsDatabase db;
    ASSERT_TRUE(db.Connect(goodConnection()));
    try {
        db.Execute("Select * from tMissing");
        FAIL();
    } catch (const DatabaseException& e) {
        EXPECT_TRUE(e.description().contains("tMissing"));
    }
    // The catalogue is opened read-only.
    EXPECT_THROW(db.Execute("DELETE FROM tLanguages"), DatabaseException);
    // The refused delete left the table's rows in place.
    EXPECT_FALSE(db.Execute("Select * from tLanguages").isEOF());
}

TEST_F(DatabaseTest, BoundValuesNeverChangeTheStatement)
{
    clsDatabase db;
    ASSERT_TRUE(db.Connect(goodConnection()));
    const QString sql = "Select * from tRefrigeranti where fRefrigeranteId=?";
    // The match ignores case: "o'brien" finds "O'Brien", and the quote stays part of the value.
    Recordset quoted = db.Execute(sql, {QStringLiteral("o'brien")});
    ASSERT_FALSE(quoted.isEOF());
    EXPECT_EQ(quoted.value("fRefrigeranteId").toString(), "O'Brien");
    // Texts that would change a spliced statement only match nothing when bound.
    EXPECT_TRUE(db.Execute(sql, {QStringLiteral("x' or '1'='1")}).isEOF());
    EXPECT_TRUE(db.Execute(sql, {QStringLiteral("R134a'; DROP TABLE tRefrigeranti; --")}).isEOF());
    EXPECT_FALSE(db.Execute(sql, {QStringLiteral("r134A")}).isEOF());
}

// Statements with bound values are prepared once and kept; a walk still open keeps its own.
TEST_F(DatabaseTest, KeptStatementsServeNestedAndRepeatedWalks)
{
    clsDatabase db;
    ASSERT_TRUE(db.Connect(goodConnection()));
    const QString sql = "Select fPolynomialID from tPolynomials where fType=? order by fPolynomialID";
    Recordset outer = db.Execute(sql, {4});
    ASSERT_FALSE(outer.isEOF());
    {
        // Runs the same statement while the outer walk is open; the inner walk must not move the
        // outer row.
        Recordset inner = db.Execute(sql, {4});
        inner.MoveNext();
        EXPECT_EQ(inner.value("fPolynomialID").toString(), "R407CTEM");
    }
    EXPECT_EQ(outer.value("fPolynomialID").toString(), "R407CTCM");
    outer.MoveNext();
    EXPECT_EQ(outer.value("fPolynomialID").toString(), "R407CTEM");
    for (int i = 0; i < 3; ++i) {
        // Alternating parameters on the kept statement must each start from their own first row.
        EXPECT_TRUE(db.Execute(sql, {99}).isEOF());
        EXPECT_EQ(db.Execute(sql, {4}).value("fPolynomialID").toString(), "R407CTCM");
    }
    db.CloseConnection();
    // Closing drops the kept statements, and executing without a connection throws; after
    // reconnecting they are prepared again.
    EXPECT_THROW(db.Execute(sql, {4}), DatabaseException);
    ASSERT_TRUE(db.Connect(goodConnection()));
    EXPECT_EQ(db.Execute(sql, {4}).value("fPolynomialID").toString(), "R407CTCM");
}

} // namespace
