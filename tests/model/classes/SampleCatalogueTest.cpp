#include "core/CatalogueAccount.h"
#include "core/clsDatabase.h"
#include "model/CatalogueError.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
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

    clsProjectConditions conditions;
    conditions.setTEvaporatingDew(-5);
    conditions.setTCondensationDew(40);
    conditions.setInverterFrequency(50);

    int loaded = 0;
    for (Recordset rows = database.Execute("SELECT fRefrigerantID, fSerieID, fModelID FROM tCompressors ORDER BY rowid");
         !rows.isEOF(); rows.MoveNext()) {
        const QString refrigerant = rows.value("fRefrigerantID").toString();
        const QString serie = rows.value("fSerieID").toString();
        const QString model = rows.value("fModelID").toString();
        for (int hz : {50, 60}) {
            for (int motorSize : {-1, 0, 1}) {
                for (bool withEco : {false, true}) {
                    const QString what = QStringLiteral("%1 %2 %3, %4 Hz, motor %5, eco %6")
                                             .arg(refrigerant, serie, model)
                                             .arg(hz)
                                             .arg(motorSize)
                                             .arg(withEco);
                    clsCompressor compressor;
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
    EXPECT_GT(loaded, 0);
}

} // namespace
