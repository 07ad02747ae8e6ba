/*
 * Tests the option lists that CatalogueLists reads from a catalogue database: the refrigerants, a
 * refrigerant's series together with the one to select first, and the models of a refrigerant and
 * series headed by an ALL entry. Each list is made of "key|label" pairs joined by ';'. A fixture
 * connects a clsDatabase to a test program folder with the built-in account and builds two lists
 * over it, one with flags (false, true) and one with (true, false); the second sees only the
 * inverter rows. Further cases cover quoted keys, an empty catalogue, a failed connection and the
 * VJ market keys.
 */
#include "windows/common/inputs/CatalogueLists.h"

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/clsDatabase.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

namespace {

class CatalogueListsTest : public ::testing::Test
{
protected:
    // Opens the named test folder, which is "lists" unless a subclass passes another, and connects
    // with the built-in catalogue account's user name and password.
    explicit CatalogueListsTest(const QString& fixture = QStringLiteral("lists")) : folder(fixture)
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        EXPECT_TRUE(database.Connect(folder.connectionString(account.userName, account.password)));
    }

    TestProgramFolder folder;
    clsDatabase database;
    // Members are initialized in declaration order before the constructor body connects, so both
    // lists exist before the connection does; they query only when a test calls them.
    CatalogueLists standard{database, false, true};
    CatalogueLists inverter{database, true, false};
};

class EmptyCatalogueListsTest : public CatalogueListsTest
{
protected:
    EmptyCatalogueListsTest() : CatalogueListsTest(QStringLiteral("bare")) {}
};

} // namespace

TEST_F(CatalogueListsTest, RefrigerantsAndSeriesInCodeOrder)
{
    EXPECT_EQ(standard.refrigerants(), QStringLiteral("R134A|R134A;R22|R22;R404A|R404A"));
    EXPECT_EQ(inverter.refrigerants(), QStringLiteral("R134A|R134A;R410A|R410A"));

    const std::optional<SeriesList> r134a = standard.series(QStringLiteral("R134A"));
    ASSERT_TRUE(r134a);
    // The VJ series appears once for each market, keyed VJ5 and VJ6 with a market label, while the
    // other series use their code as both key and label.
    EXPECT_EQ(r134a->list, QStringLiteral("KVT-A|KVT-A;PQM-B|PQM-B;VJ5|VJ European market;VJ6|VJ Far East market"));
    EXPECT_EQ(r134a->firstSeries, QStringLiteral("KVT-A"));
    // A refrigerant whose first series is VJ starts with its first market.
    EXPECT_EQ(standard.series(QStringLiteral("R22"))->firstSeries, QStringLiteral("VJ5"));
    // Keys compare without regard to case, as the catalogue's.
    EXPECT_EQ(standard.series(QStringLiteral("r404a"))->list, QStringLiteral("KVT-A|KVT-A;QX|QX"));
    EXPECT_EQ(inverter.series(QStringLiteral("R134A"))->list, QStringLiteral("INV-X|INV-X"));
}

TEST_F(CatalogueListsTest, ModelsBySequenceAndMarket)
{
    // Every models list starts with "*|ALL"; the models follow in sequence order, so KVT-A 10
    // comes after KVT-A 2.
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("KVT-A")),
              QStringLiteral("*|ALL;KVT-A 1|KVT-A 1;KVT-A 2|KVT-A 2;KVT-A 10|KVT-A 10"));
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("VJ5")),
              QStringLiteral("*|ALL;VJ 10|VJ 10;VJ 20|VJ 20"));
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("VJ6")),
              QStringLiteral("*|ALL;VJ 10|VJ 10;VJ 30|VJ 30"));
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("VJ")), QStringLiteral("*|ALL;VJ 10|VJ 10"));
    // The market keys compare exactly.
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("vj5")), QStringLiteral("*|ALL"));
    // The inverter lists know no markets and no non-inverter rows.
    EXPECT_EQ(inverter.models(QStringLiteral("R134A"), QStringLiteral("INV-X")), QStringLiteral("*|ALL;INV-X 1|INV-X 1"));
    EXPECT_EQ(inverter.models(QStringLiteral("R134A"), QStringLiteral("KVT-A")), QStringLiteral("*|ALL"));
}

TEST_F(CatalogueListsTest, KeysWithQuotesAreOnlyKeys)
{
    // Quotes and comment marks in a key do not widen a lookup: no such refrigerant or series
    // exists, so the series list is empty and the models list keeps only ALL.
    const QString injected = QStringLiteral("R134A' OR 'a'='a");
    EXPECT_EQ(standard.series(injected)->list, QString());
    EXPECT_EQ(standard.models(injected, QStringLiteral("KVT-A' OR '1'='1")), QStringLiteral("*|ALL"));
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QStringLiteral("KVT-A\") --")), QStringLiteral("*|ALL"));
}

TEST_F(EmptyCatalogueListsTest, AnEmptyCatalogueGivesEmptyListsAndAllModels)
{
    // An empty catalogue still gives values rather than failures: empty strings and the ALL entry.
    EXPECT_EQ(standard.refrigerants(), QString());
    const std::optional<SeriesList> series = standard.series(QStringLiteral("R134A"));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->list, QString());
    EXPECT_EQ(series->firstSeries, QString());
    EXPECT_EQ(standard.models(QStringLiteral("R134A"), QString()), QStringLiteral("*|ALL"));
}

TEST(CatalogueLists, AFailingQueryShowsItsTextOnceAndGivesNoList)
{
    MessageRecorder messages;
    clsDatabase unconnected;
    // An unconnected database makes every query fail.
    const CatalogueLists lists(unconnected, false, true);
    EXPECT_FALSE(lists.refrigerants());
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_FALSE(messages.requests.front().text.isEmpty());
    EXPECT_FALSE(lists.series(QStringLiteral("R134A")));
    EXPECT_FALSE(lists.models(QStringLiteral("R134A"), QStringLiteral("VJ5")));
    // Each failing call raises one message: three calls, three requests.
    EXPECT_EQ(messages.requests.size(), 3);
}

TEST(CatalogueLists, SeriesKeysAndTheirMarkets)
{
    // A trailing 5 or 6 on the uppercase VJ key splits off as market 1 or 2; a lowercase key stays
    // whole, and other series have market 0.
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("VJ5")).series, QStringLiteral("VJ"));
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("VJ5")).market, 1);
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("VJ6")).market, 2);
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("vj6")).series, QStringLiteral("vj6"));
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("VJ6")).series, QStringLiteral("VJ"));
    EXPECT_EQ(CatalogueLists::seriesMarket(QStringLiteral("KVT-A")).market, 0);
}
