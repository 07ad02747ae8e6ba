/*
 * Groups the catalogue's compressors by refrigerant and series, builds the fixed conditions that
 * selections run at, and derives economizer facts from a compressor's results. catalogueSeries
 * relies on the query's ordering to form each group from consecutive rows, and
 * catalogueRefrigerants is built on it.
 */
#include "bench/engine/CatalogueSelections.h"

#include "bench/support/ProgramCatalogue.h"
#include "core/ModuleApplication.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"

std::vector<CatalogueSeries> catalogueSeries()
{
    // Connects before querying, so callers need not connect first.
    connectProgramCatalogue();
    std::vector<CatalogueSeries> series;
    Recordset rows = oDatabase().Execute(QStringLiteral("Select fRefrigerantID, fSerieID, fModelID from tCompressors "
                                                        "order by fRefrigerantID, fSerieID, fModelID"));
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString refrigerant = rows.value(QStringLiteral("fRefrigerantID")).toString();
        const QString serie = rows.value(QStringLiteral("fSerieID")).toString();
        // A new group starts whenever the pair changes; with sorted rows each pair forms one
        // group. Example: rows (R134A,A,1), (R134A,A,2), (R134A,B,3) give series A with models 1
        // and 2, then B with 3.
        if (series.empty() || series.back().refrigerant != refrigerant || series.back().serie != serie)
            series.push_back({refrigerant, serie, {}});
        series.back().models << rows.value(QStringLiteral("fModelID")).toString();
    }
    return series;
}

QStringList catalogueRefrigerants()
{
    QStringList refrigerants;
    for (const CatalogueSeries& s : catalogueSeries())
        if (refrigerants.isEmpty() || refrigerants.back() != s.refrigerant)
            refrigerants << s.refrigerant;
    return refrigerants;
}

std::shared_ptr<clsProjectConditions> selectionConditions(int ecoMode, double eco)
{
    auto c = std::make_shared<clsProjectConditions>();
    c->setTEvaporatingDew(-5);
    c->setTCondensationDew(45);
    c->setSuperHeat(10);
    c->setSubCooling(5);
    c->setStepCapacity(100);
    c->setMotorSize(-1);
    c->setMotorVoltage(400);
    c->setMotorHz(50);
    c->setMotorRPM(1450);
    c->setOilCooling(70);
    c->setOilCoolingCalculateMode(1);
    c->setInverterFrequency(50);
    c->setEcoCalculateMode(ecoMode);
    c->setEco(eco);
    return c;
}

bool hasEconomizerPort(const clsCompressor& compressor)
{
    const clsEconomizer& e = compressor.Economizer();
    // A port is reported when the three coefficients sum above zero.
    return e.KForo() + e.Sez() + e.KPerdita() > 0;
}

std::optional<double> economizerCapacityTarget(const clsCompressor& withoutEconomizer)
{
    const clsVariables& v = withoutEconomizer.Variables();
    // Each symbol must exist and hold a number, else no target is returned.
    for (const char* symbol : {"Q0", "Mbase", "Hl", "HE"})
        if (!v.Item(QString::fromLatin1(symbol)) || !v.Item(QString::fromLatin1(symbol))->value().isNumber())
            return std::nullopt;
    auto number = [&](const char* symbol) { return v.Item(QString::fromLatin1(symbol))->value().toDouble(); };
    const double q0 = number("Q0");
    const double bound = q0 + number("Mbase") * (number("Hl") - number("HE")) / 3600;
    // Example: Q0 100, Mbase 3600, Hl 250, HE 220 give bound 100 + 3600 × 30 / 3600 = 130 and
    // target 100 + 30 / 3 = 110.
    return q0 + (bound - q0) / 3;
}
