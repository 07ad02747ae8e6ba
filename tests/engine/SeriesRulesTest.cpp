/*
 * Checks the series-specific rules of `CompressorCalculation`: `seriesRules` alone on a bare
 * compressor, and the oil-cooling and injection advice produced by a full run on catalogue
 * compressors. `rules` builds a compressor with only series, model, refrigerant, Pta and an
 * optional PtaEco. It runs `seriesRules` with an unused `clsRefprop` and default conditions. It
 * returns each message as its list letter plus the last two characters of its name, with errors
 * first, then attention, then information.
 */
#include "tests/engine/EngineCatalogue.h"

#include <cmath>

namespace {

class SeriesRules : public EngineCatalogue
{
protected:
    // "A18", "I19", ...: the messages the rules add for a compressor built here.
    static QStringList rules(const char* serie, const char* model, const char* refrigerant, double pta,
                             double ptaEco = NAN)
    {
        clsCompressor compressor;
        compressor.setSerie(serie);
        compressor.setModel(model);
        compressor.setRefrigerant(refrigerant);
        compressor.Variables().add("Pta", pta);
        // NaN means no economizer, and `isnan` is needed because NaN never compares equal to
        // itself.
        if (!std::isnan(ptaEco))
            compressor.Variables().add("PtaEco", ptaEco);
        clsRefprop unused;
        formTimeout timeout;
        auto c = conditions();
        CompressorCalculation(compressor, unused, *c, timeout, {}).seriesRules();
        QStringList result;
        const ClsSelectionMessages& m = compressor.Messages();
        for (const auto& [letter, list] : {std::pair{'E', &m.Error()}, {'A', &m.Attention()}, {'I', &m.Information()}})
            for (const clsMessage* message : *list)
                result << QLatin1Char(letter) + message->Name().right(2);
        return result;
    }
};

TEST_F(SeriesRules, BySeriesModelAndRefrigerant)
{
    struct Case
    {
        const char* serie;
        const char* model;
        const char* refrigerant;
        double pta, ptaEco;
        QStringList expected;
    };
    // Series and refrigerant match regardless of case, while the J21 limit needs the model code
    // exactly. J21 passes at 51 and fails at 51.01. PtaEco is also checked, and two values over
    // the limit still give a single E32. For VJ, the list test trims spaces but the "7Q" prefix
    // test does not.
    const Case cases[] = {
        {"KVT-A", "X", "R404A", 10, NAN, {"A18"}},
        {"kvt-z", "X", "r507", 10, NAN, {"A18"}},
        {"KVT-A", "X", "R134A", 10, NAN, {}},
        {"KVT-A(Y)", "X", "R134A", 10, NAN, {"A20", "I19"}},
        {"KVT-YA", "J21", "R134A", 51, NAN, {}},
        {"KVT-YA", "J21", "R134A", 51.01, NAN, {"E32"}},
        {"KVT-YA", "J22", "R134A", 52.3, NAN, {"E32"}},
        {"KVT-YA", "J23", "R134A", 58.5, NAN, {}},
        {"KVT-YA", "j21", "R134A", 60, NAN, {}},      // the model code is compared exactly
        {"KVT-YA", "J21", "R134A", 50, 51.5, {"E32"}}, // with economizer
        {"KVT-YA", "J21", "R134A", 52, 53, {"E32"}},   // at most one
        {"KVT-YA", "J23", "R134A", 50, 58, {}},
        {"VJ", "7Q123", "R134A", 10, NAN, {"I34"}},
        {"vj", "7q9", "R134A", 10, NAN, {"I34"}},
        {"VJ", "7", "R134A", 10, NAN, {}},
        {"VJ", " 7w3450", "R134A", 10, NAN, {"I34"}}, // the list test trims
        {"VJ", " 7Q1", "R134A", 10, NAN, {}},         // the prefix test does not
        {"VJ", "7W3500", "R134A", 10, NAN, {}},
        {"TST", "M1", "r290", 10, NAN, {"A36", "I28", "I35"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules(c.serie, c.model, c.refrigerant, c.pta, c.ptaEco), c.expected)
            << c.serie << " " << c.model << " " << c.refrigerant << " " << c.pta;
}

TEST_F(SeriesRules, OilCoolingAndInjectionAdviceByLimitType)
{
    struct Case
    {
        const char* serie;
        const char* model;
        double ted, tcd;
        int oilCoolingMode;
        QStringList attention;
    };
    // Attention keys depend on the series, on the model (M1H has an "h") and on the point: 14, 15
    // or 16 at (-27, 30) without oil cooling, 06 at -22, and 17 or 07 once oil cooling mode 2 is
    // outside the injection limit.
    const Case cases[] = {
        {"QX", "M1H", -27, 30, 0, keys({"14"})}, // in the oil-cooling limit, model with "h"
        {"QX", "M2", -27, 30, 0, keys({"15"})},
        {"TST", "M1", -27, 30, 0, keys({"16"})},
        {"QX", "M2", -22, 30, 0, keys({"06"})}, // injection without oil cooling: the check's 06
        {"QX", "M2", -5, 45, 2, keys({"17"})},  // oil cooled outside the injection limit
        {"TST", "M1", -5, 45, 2, keys({"07"})},
        {"TST", "M1", -5, 45, 0, {}},
    };
    for (const Case& c : cases) {
        auto conditionsOfCase = conditions(c.ted, c.tcd);
        conditionsOfCase->setOilCoolingCalculateMode(c.oilCoolingMode);
        // Loaded from the catalogue under this case's conditions and fully calculated. No errors
        // are expected, so only the attention list varies between cases.
        const auto compressor = load("R134A", c.serie, c.model, *conditionsOfCase);
        auto refprop = GetRefprop("R134A");
        CompressorCalculation(*compressor, *refprop, *conditionsOfCase, timeout, {}).run();
        EXPECT_EQ(names(compressor->Messages().Error()), QStringList{}) << c.serie << " " << c.model;
        EXPECT_EQ(names(compressor->Messages().Attention()), c.attention)
            << c.serie << " " << c.model << " at (" << c.ted << ", " << c.tcd << ")";
    }
}

} // namespace
