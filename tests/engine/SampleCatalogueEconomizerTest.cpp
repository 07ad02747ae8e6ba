#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "engine/clsSelections.h"
#include "model/SHARED.h"
#include "model/clsMessages.h"
#include "model/clsProjectConditions.h"
#include "tests/engine/EngineCatalogue.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

namespace {

// Capacity targets of the program's sample catalogue where the economizer's outcome
// hangs on the last digits or on how long the search may take.
class SampleCatalogueEconomizer : public ::testing::Test
{
protected:
    SampleCatalogueEconomizer()
    {
        const QString programFolder = qEnvironmentVariable("QUENDRIX_PROGRAM_DIR");
        for (const char* name : {"db.mdb", "db"})
            EXPECT_TRUE(QFile::copy(programFolder + "/" + name, folder.file(name))) << name;
        const CatalogueAccount account = builtInCatalogueAccount();
        EXPECT_TRUE(oDatabase().Connect(folder.connectionString(account.userName, account.password)));
        setSharedRefprop(nullptr);
        setAbortSelection(false);
    }

    ~SampleCatalogueEconomizer() override
    {
        setSharedRefprop(nullptr);
        releaseDatabase();
    }

    const clsCompressor& select(const char* refrigerant, const char* serie, const char* model, double ted, double tcd,
                                double eco)
    {
        auto c = std::make_shared<clsProjectConditions>();
        c->setTEvaporatingDew(ted);
        c->setTCondensationDew(tcd);
        c->setSuperHeat(10);
        c->setSubCooling(5);
        c->setStepCapacity(100);
        c->setMotorSize(-1);
        c->setMotorVoltage(400);
        c->setMotorHz(50);
        c->setMotorRPM(1450);
        c->setInverterFrequency(50);
        c->setEcoCalculateMode(2);
        c->setEco(eco);
        selections.Selection(c, serie, model, refrigerant);
        EXPECT_EQ(selections.Count(), 1);
        return *selections.Item(1);
    }

    static double value(const clsCompressor& c, const char* symbol)
    {
        return c.Variables().Item(symbol)->value().toDouble();
    }

    TestProgramFolder folder{QString()};
    clsSelections selections;
};

// Targets a few hundredths of a kW above Q0 take the capacity search more than 500
// passes; the pass limit must not turn them into "impossible".
TEST_F(SampleCatalogueEconomizer, TargetsJustAboveQ0AreReached)
{
    struct Case
    {
        const char *refrigerant, *serie, *model;
        double ted, tcd, eco;
    };
    const Case cases[] = {
        {"R134A", "KVT-YA", "J23", -10, 45, 121.2}, {"R134A", "PQM-B", "B90", -10, 45, 77.3},
        {"R404A", "KVT-YA", "J23", -25, 45, 104.7}, {"R404A", "PQM-B", "B70", -25, 45, 50.1},
        {"R507", "PQM-B", "B110", -10, 45, 167.9},  {"R507", "PQM-B", "B70", -10, 30, 123.2},
    };
    for (const Case& k : cases) {
        const clsCompressor& c = select(k.refrigerant, k.serie, k.model, k.ted, k.tcd, k.eco);
        const QString what = QStringLiteral("%1 %2 %3").arg(k.refrigerant, k.serie, k.model);
        EXPECT_FALSE(names(c.Messages().Error()).contains("messages.message26")) << what.toStdString();
        EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Tank") << what.toStdString();
        EXPECT_NEAR(value(c, "Q0") + value(c, "Qeco"), k.eco, 0.05) << what.toStdString();
    }
}

// The largest capacity the economizer can give is reckoned with the saturated liquid at
// the evaporating pressure; a target equal to it cannot be met.
TEST_F(SampleCatalogueEconomizer, ATargetAtTheBoundIsRefused)
{
    const clsCompressor& c = select("R134A", "KVT-YA", "J21", -25, 45, 84.7642537721396);
    EXPECT_EQ(names(c.Messages().Error()), keys({"24"}));
    EXPECT_FALSE(c.Variables().Exist("Mev"));
}

} // namespace
