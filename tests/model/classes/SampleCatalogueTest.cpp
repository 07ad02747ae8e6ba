/*
 * Runs against the catalogue files the program ships, located through an environment variable,
 * instead of the model fixture. One test copies both files into a temporary folder and loads every
 * compressor row under every frequency, motor size and economizer choice. The other checks that no
 * message text in the dictionary holds a placeholder of its own, and that message 12 shows its
 * value once in three languages. The second test works through the program's global database and
 * application and releases both at its end.
 */
#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/clsDatabase.h"
#include "model/CatalogueError.h"
#include "model/clsMessages.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
#include "tests/model/classes/SeparatorGuard.h"
#include "tests/support/TestCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every compressor the program ships loads under every choice a selection can make.
// (Whether its data suffice for a calculation is the engine's to judge.)
TEST(SampleCatalogue, EveryCompressorLoads)
{
    const TestProgramFolder folder{QString()};
    const QString programFolder = qEnvironmentVariable("QUENDRIX_PROGRAM_DIR");
    for (const char* name : {"db.mdb", "db"})
        ASSERT_TRUE(QFile::copy(programFolder + "/" + name, folder.file(name))) << name;
    const CatalogueAccount account = builtInCatalogueAccount();
    clsDatabase database;
    ASSERT_TRUE(database.Connect(folder.connectionString(account.userName, account.password)));

    // Every compressor is loaded under these same conditions: -5 evaporating and 40 condensing dew
    // points at 50 Hz.
    clsProjectConditions conditions;
    conditions.setTEvaporatingDew(-5);
    conditions.setTCondensationDew(40);
    conditions.setInverterFrequency(50);

    int loaded = 0;
    // Ordering by rowid visits the rows in file order, so failures are reported in the same order
    // on each run.
    for (Recordset rows = database.Execute("SELECT fRefrigerantID, fSerieID, fModelID FROM tCompressors ORDER BY rowid");
         !rows.isEOF(); rows.MoveNext()) {
        const QString refrigerant = rows.value("fRefrigerantID").toString();
        const QString serie = rows.value("fSerieID").toString();
        const QString model = rows.value("fModelID").toString();
        // Each row is tried 2 × 3 × 2 = 12 ways, and the text built below names the combination in
        // any failure.
        for (int hz : {50, 60}) {
            for (int motorSize : {-1, 0, 1}) {
                for (bool withEco : {false, true}) {
                    const QString what = QStringLiteral("%1 %2 %3, %4 Hz, motor %5, eco %6")
                                             .arg(refrigerant, serie, model)
                                             .arg(hz)
                                             .arg(motorSize)
                                             .arg(withEco);
                    clsCompressor compressor;
                    // A CatalogueError is recorded as one failure for that combination and skips
                    // the count, so the loops go on with the next combination instead of ending
                    // the test.
                    try {
                        EXPECT_TRUE(compressor.GetCompressorFromDb(database, conditions, refrigerant, serie, model, hz,
                                                                   1450, motorSize, withEco, 100))
                            << what.toStdString();
                    } catch (const CatalogueError& error) {
                        ADD_FAILURE() << what.toStdString() << ": " << error.what();
                        continue;
                    }
                    ++loaded;
                }
            }
        }
    }
    // Guards against an empty table, where the loops would pass without loading anything.
    EXPECT_GT(loaded, 0);
}

// The calculation puts its values into a message's text itself (a limit after the text, in
// brackets): a text that held a value of its own would tell it twice.
TEST(SampleCatalogue, AMessageTellsItsValueOnce)
{
    ASSERT_TRUE(connectCatalogue());
    // Joining the language and variable name makes each hit name both. Any 'messages.' text that
    // contains '{' shows up in the list, and the empty list expected below fails with those keys
    // listed.
    Recordset placeholders = oDatabase().Execute(QStringLiteral(
        "SELECT fLanguageID || ' ' || fVariableName AS fKey FROM tDictionary "
        "WHERE fVariableName LIKE 'messages.%' AND fText LIKE '%{%' ORDER BY 1"));
    QStringList told;
    for (; !placeholders.isEOF(); placeholders.MoveNext())
        told << placeholders.value("fKey").toString();
    EXPECT_EQ(told, QStringList());

    // For message 12, each language's text must show 44.2 just once, inside the brackets the
    // format adds.
    const struct { const char* language; const char* text; } cases[] = {
        {"en-EN", "Liquid subcooling out of range: maximum in K (44.2)"},
        {"it-IT", "Sottoraffreddamento del liquido fuori campo: massimo in K (44.2)"},
        {"de-DE", "Flüssigkeitsunterkühlung außerhalb des Bereichs: Höchstwert in K (44.2)"},
    };
    // One guard covers all three languages, so the value is written with a point whatever the
    // user's locale.
    const SeparatorGuard point('.');
    for (const auto& c : cases) {
        oApplication().populateDictionary("en-EN", c.language);
        // Each pass builds a new list after reloading the dictionary, so no text from the previous
        // language carries over.
        clsMessages errors;
        errors.add("messages.message12", "messages.message12 ({0})", {Variant(44.2)});
        EXPECT_EQ(errors.Item(1).Description(), QString::fromUtf8(c.text)) << c.language;
    }
    // With no fixture to do it, the test releases the globals itself so later tests start
    // unconnected.
    releaseApplication();
    releaseDatabase();
}

} // namespace
