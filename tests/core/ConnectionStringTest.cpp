/*
 * Checks that catalogueConnectionString quotes the user and password so that ConnectionString
 * reads back exactly the texts given. The texts include separators, quotes, equals signs, blanks
 * and empty text. It also checks that plain values keep a fixed key order, and that a password
 * holding both quote kinds yields an empty string plus a refusal message.
 */
#include "core/CatalogueAccount.h"
#include "core/ConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, AccountTextsReadBackUnchanged)
{
    // Each value is tried as both user and password, 81 pairs; "u;Password=x" must not be read as
    // a second Password key.
    const QString values[] = {"plain", "pa;ss", "\"q", "'q", " s ", "a=b", "u;Password=x", "", "a\"b'c"};
    for (const QString& user : values) {
        for (const QString& password : values) {
            QString refusal;
            const QString text = catalogueConnectionString("/opt/quendrix", {user, password}, refusal);
            ASSERT_FALSE(text.isEmpty()) << refusal.toStdString();
            const ConnectionString parsed(text);
            EXPECT_EQ(parsed.value("User ID"), user) << text.toStdString();
            EXPECT_EQ(parsed.value("Password"), password) << text.toStdString();
            EXPECT_EQ(parsed.value("Data Source"), "/opt/quendrix/db.mdb") << text.toStdString();
            EXPECT_EQ(parsed.value("Jet OLEDB:System database"), "/opt/quendrix/db") << text.toStdString();
        }
    }
}

TEST(ConnectionString, PlainAccountKeepsTheStoredFormat)
{
    QString refusal;
    EXPECT_EQ(catalogueConnectionString("/p", {"user", "secret"}, refusal),
              "Provider=Microsoft.Jet.OLEDB.4.0;Password=secret;User ID=user;Data Source=/p/db.mdb;"
              "Persist Security Info=True;Jet OLEDB:System database=/p/db");
}

TEST(ConnectionString, BothQuoteKindsAreRefusedReadably)
{
    QString refusal;
    // The refusal is signalled by an empty result; the reason goes into the out parameter.
    EXPECT_TRUE(catalogueConnectionString("/p", {"user", "\"both'"}, refusal).isEmpty());
    EXPECT_EQ(refusal, "The catalogue's password holds both kinds of quote (\" and ') and cannot be passed to the catalogue.");
}

} // namespace
