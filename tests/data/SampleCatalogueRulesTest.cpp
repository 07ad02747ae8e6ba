// The sample catalogue run through the selection engine: the rules that hinge on catalogue
// data (economizer, drive-frequency zones, absorbed-power limits, motors) must each be met
// somewhere in the range.
#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"
#include "core/clsDatabase.h"
#include "engine/clsSelections.h"
#include "model/SHARED.h"
#include "model/clsCompressor.h"
#include "model/clsMessages.h"
#include "model/clsProjectConditions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <memory>

namespace {

// One selected model's result: its error message names without the "messages." prefix, and the
// economizer model chosen, empty when none was stored.
struct Outcome {
    QStringList errors;
    QString economizerModel;
};

class SampleCatalogue : public ::testing::Test {
protected:
    // Points the program folder at the test data, connects the database with the built-in
    // catalogue account, clears the shared property library and clears any abort left by another
    // test. Every test starts from the same state.
    SampleCatalogue()
    {
        const QString folder = qEnvironmentVariable("QUENDRIX_PROGRAM_DIR");
        overrideProgramFolder(folder);
        const CatalogueAccount account = builtInCatalogueAccount();
        EXPECT_TRUE(oDatabase().Connect(
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Password=%1;User ID=%2;Data Source=%3/db.mdb;"
                           "Persist Security Info=True;Jet OLEDB:System database=%3/db")
                .arg(account.password, account.userName, folder)));
        // The shared library is cleared here and again in the destructor, so no test reuses one
        // left by another.
        setSharedRefprop(nullptr);
        setAbortSelection(false);
    }

    ~SampleCatalogue() override
    {
        // Undoes the constructor in reverse: library, database, then the folder override.
        setSharedRefprop(nullptr);
        releaseDatabase();
        overrideProgramFolder(QString());
    }

    // Every model of the series at the point: 10 K superheat, 5 K subcooling, full step,
    // 400 V / 50 Hz supply, oil cooling to the compressor's own limit.
    static std::map<QString, Outcome> select(const QString& refrigerant, const QString& serie, double ted, double tcd,
                                             int economizerMode = 0, double frequency = 50)
    {
        auto c = std::make_shared<clsProjectConditions>();
        c->setTEvaporatingDew(ted);
        c->setTCondensationDew(tcd);
        c->setSuperHeat(10);
        c->setSubCooling(5);
        c->setStepCapacity(100);
        // Motor size -1 is passed as is, together with the 400 V / 50 Hz / 1450 rpm supply.
        c->setMotorSize(-1);
        c->setMotorVoltage(400);
        c->setMotorHz(50);
        c->setMotorRPM(1450);
        c->setOilCooling(60);
        c->setOilCoolingCalculateMode(1);
        // 0 leaves the economizer out. The tests pass 1 to have it calculated at the 5 K set on
        // the next line.
        c->setEcoCalculateMode(economizerMode);
        c->setEco(5);
        // The conditions hold the frequency as float, so the double argument is narrowed.
        c->setInverterFrequency(static_cast<float>(frequency));
        clsSelections selections;
        // "*" asks for every model of the series. The results are read back through 1-based
        // indices.
        selections.Selection(c, serie, QStringLiteral("*"), refrigerant, 0);
        std::map<QString, Outcome> outcomes;
        for (int i = 1; i <= selections.Count(); ++i) {
            const clsCompressor* compressor = selections.Item(i);
            // Outcomes are keyed by model name, so a name that appears twice adds to one entry.
            Outcome& o = outcomes[compressor->Model()];
            for (const clsMessage* m : compressor->Messages().Error())
                o.errors << QString(m->Name()).remove(QStringLiteral("messages."));
            if (const clsVariable* model = compressor->Variables().Item(QStringLiteral("EcoModel")))
                o.economizerModel = model->value().toText();
        }
        // A series or refrigerant with no selected model fails here, so the per-model loops below
        // cannot pass on nothing.
        EXPECT_FALSE(outcomes.empty()) << serie.toStdString() << " " << refrigerant.toStdString();
        return outcomes;
    }
};

QStringList none()
{
    // Gives the empty list as a named value, since a bare {} cannot be a deduced argument of
    // EXPECT_EQ.
    return {};
}

} // namespace

TEST_F(SampleCatalogue, EconomizerSearchesConvergeAtAnOrdinaryPoint)
{
    for (const char* serie : {"KVT-YA", "PQM-B", "PQM-GC"})
        for (const auto& [model, outcome] : select(QStringLiteral("R134A"), QString::fromLatin1(serie), -10, 40, 1)) {
            EXPECT_EQ(outcome.errors, none()) << serie << " " << model.toStdString();
            EXPECT_EQ(outcome.economizerModel, QStringLiteral("Piastra")) << serie << " " << model.toStdString();
        }
}

TEST_F(SampleCatalogue, SeventyHertzAtTwoFortyIsRefusedByOneInverterSeriesOnly)
{
    // Same point at 70 Hz: PQM-GB accepts it, while every PQM-GC model must give message35 and
    // nothing else.
    for (const auto& [model, outcome] : select(QStringLiteral("R134A"), QStringLiteral("PQM-GB"), 2, 40, 0, 70))
        EXPECT_EQ(outcome.errors, none()) << model.toStdString();
    for (const auto& [model, outcome] : select(QStringLiteral("R134A"), QStringLiteral("PQM-GC"), 2, 40, 0, 70))
        EXPECT_EQ(outcome.errors, QStringList{QStringLiteral("message35")}) << model.toStdString();
}

TEST_F(SampleCatalogue, AbsorbedPowerLimitOfKvtYaIsMetWithAndWithoutEconomizer)
{
    // J21 at 0/50 passes without the economizer, but with it the absorbed power exceeds the limit
    // (message32). Without the economizer the limit is reached only at the harder 5/60 point.
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("KVT-YA"), 0, 50)[QStringLiteral("J21")].errors, none());
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("KVT-YA"), 0, 50, 1)[QStringLiteral("J21")].errors,
              QStringList{QStringLiteral("message32")});
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("KVT-YA"), 5, 60)[QStringLiteral("J21")].errors,
              QStringList{QStringLiteral("message32")});
}

TEST_F(SampleCatalogue, InverterCurrentRefusesTheEconomizerOnlyNearTheTop)
{
    // At 60 Hz with the economizer, GC70 is refused for inverter current (message37) at 10/55 but
    // not at -10/45.
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("PQM-GC"), 10, 55, 1, 60)[QStringLiteral("GC70")].errors,
              QStringList{QStringLiteral("message37")});
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("PQM-GC"), -10, 45, 1, 60)[QStringLiteral("GC70")].errors, none());
}

TEST_F(SampleCatalogue, MissingMotorDataIsAnErrorExceptForTheOpenDriveSeries)
{
    // KVT-N's N40 gives message33 for missing motor data, while DNR-H's D8 gives no error at the
    // same point.
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("KVT-N"), -10, 40)[QStringLiteral("N40")].errors,
              QStringList{QStringLiteral("message33")});
    EXPECT_EQ(select(QStringLiteral("R134A"), QStringLiteral("DNR-H"), -10, 40)[QStringLiteral("D8")].errors, none());
}
