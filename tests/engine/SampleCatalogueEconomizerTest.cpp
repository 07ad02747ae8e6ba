#include "tests/engine/EngineCatalogue.h"

#include "engine/clsSelections.h"

namespace {

// Economizer targets of the program's sample catalogue where the outcome hangs on the last
// digits or on how long the search may take.
class SampleCatalogueEconomizer : public EngineCatalogue
{
protected:
    SampleCatalogueEconomizer() : EngineCatalogue(Catalogue::Sample) {}

    const clsCompressor& select(const char* refrigerant, const char* serie, const char* model, double ted, double tcd,
                                double eco, int ecoMode = 2)
    {
        auto c = conditions(ted, tcd);
        c->setOilCoolingCalculateMode(1);
        c->setEcoCalculateMode(ecoMode);
        c->setEco(eco);
        selections.Selection(c, serie, model, refrigerant);
        EXPECT_EQ(selections.Count(), 1);
        return *selections.Item(1);
    }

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
        const std::string what = QStringLiteral("%1 %2 %3").arg(k.refrigerant, k.serie, k.model).toStdString();
        EXPECT_FALSE(names(c.Messages().Error()).contains("messages.message26")) << what;
        EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Tank") << what;
        EXPECT_NEAR(value(c, "Q0") + value(c, "Qeco"), k.eco, 0.05) << what;
    }
}

// The approach search of this point converges to the plate model in over 700 passes; a
// pass limit must not turn it into "impossible".
TEST_F(SampleCatalogueEconomizer, ALongApproachSearchEndsWithThePlateModel)
{
    const clsCompressor& c = select("R507", "PQM-B", "B110", 0, 35, 2, 1);
    EXPECT_FALSE(names(c.Messages().Error()).contains("messages.message26"));
    EXPECT_EQ(c.Variables().Item("EcoModel")->value().toText(), "Piastra");
    EXPECT_NEAR(value(c, "meco"), 85.52, 0.01);
}

// The largest capacity the economizer can give is reckoned with the saturated liquid at
// the evaporating pressure; a target equal to it cannot be met. The target is the bound as
// computed, to 15 digits rounded up: it moves with the last digits of the saturation states.
TEST_F(SampleCatalogueEconomizer, ATargetAtTheBoundIsRefused)
{
    const clsCompressor& c = select("R134A", "KVT-YA", "J21", -25, 45, 84.7642537721458);
    EXPECT_EQ(names(c.Messages().Error()), keys({"24"}));
    EXPECT_FALSE(c.Variables().Exist("Mev"));
}

} // namespace
