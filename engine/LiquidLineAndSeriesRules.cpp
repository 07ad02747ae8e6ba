/*
 * Derives the liquid-line state and, when it applies, the economized cycle. It then computes
 * condenser capacity with and without economizer flow, and issues fixed messages for particular
 * series, models and refrigerants. Each quantity is a named step that writes into values_, and
 * later steps read earlier ones back by symbol, so the order of steps in each method matters.
 */
#include "engine/CompressorCalculation.h"

#include "engine/CheckedArithmetic.h"
#include "model/clsCompressor.h"

// The liquid entering the economizer, and the economized cycle when the model has an
// economizer port, the conditions ask for it and an inverter motor leaves room.
void CompressorCalculation::liquidLineAndEconomizer()
{
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };
    const clsEconomizer& economizer = compressor_.Economizer();

    // PLiq scales Pe by KForo. T3 is Tcb minus Sc, and H3 is the enthalpy at T3 and Pc.
    steps_.run(QStringLiteral("PLiq"),
               [&] { values_.add(QStringLiteral("PLiq"), number("Pe") * economizer.KForo()); });
    steps_.run(QStringLiteral("T3"), [&] { values_.add(QStringLiteral("T3"), number("Tcb") - number("Sc")); });
    steps_.run(QStringLiteral("H3"),
               [&] { values_.add(QStringLiteral("H3"), states_.enthalpy(number("T3"), number("Pc"))); });

    steps_.run(QStringLiteral("economizer"), [&] {
        // If the three economizer data do not sum above zero, or EcoCalculateMode is 0, the
        // economizer is skipped with no message.
        if (!(economizer.KForo() + economizer.KPerdita() + economizer.Sez() > 0)
            || number("EcoCalculateMode") == 0)
            return;
        // Non-inverter models always calculate. Inverter models need CA·1.15 below Fla. Example:
        // CA 40 gives 46, so Fla 50 calculates and Fla 45 gives error 37.
        if (!compressor_.hasInvert() || number("CA") * 1.15 < compressor_.Fla())
            calculateEconomizer_(compressor_, states_.refprop());
        else
            addMessage(compressor_.Messages().Error(), QStringLiteral("37"));
    });
}

void CompressorCalculation::condenserCapacity()
{
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };
    // meco stays 0 when the symbol is absent, which with a non-zero Mbase makes QcEco equal to Qc.
    double meco = 0;
    steps_.run(QStringLiteral("meco"), [&] {
        if (values_.exists(QStringLiteral("meco")))
            meco = number("meco");
    });
    steps_.run(QStringLiteral("Qc"), [&] {
        values_.add(QStringLiteral("Qc"), number("Q0") + number("Pta"), QStringLiteral("Condenser Capacity"));
    });
    steps_.run(QStringLiteral("QcEco"), [&] {
        // Example: Qc 100, meco 0.2 and Mbase 2 give 100·(0.1+1) = 110.
        values_.add(QStringLiteral("QcEco"), number("Qc") * (checked::divide(meco, number("Mbase")) + 1),
                    QStringLiteral("Condenser Capacity with Eco"));
    });
}

// Fixed advice and limits of certain series, models and refrigerants.
void CompressorCalculation::seriesRules()
{
    ClsSelectionMessages& messages = compressor_.Messages();
    // The refrigerant is lower-cased once, so every comparison below ignores case.
    const QString refrigerant = compressor_.Refrigerant().toLower();
    const QString& model = compressor_.Model();

    steps_.run(QStringLiteral("rule of the KVT-A and KVT-Z series"), [&] {
        if ((isSeries("KVT-A") || isSeries("KVT-Z"))
            && (refrigerant == QStringLiteral("r404a") || refrigerant == QStringLiteral("r507")))
            addMessage(messages.Attention(), QStringLiteral("18"), true);
    });

    steps_.run(QStringLiteral("rule of the KVT-A(Y) series"), [&] {
        if (!isSeries("KVT-A(Y)"))
            return;
        addMessage(messages.Information(), QStringLiteral("19"), true);
        addMessage(messages.Attention(), QStringLiteral("20"), true);
    });

    steps_.run(QStringLiteral("power limits of the KVT-YA series"), [&] {
        if (!isSeries("KVT-YA"))
            return;
        auto above = [&](const QString& symbol) {
            const double power = values_.number(symbol);
            // Model codes are compared exactly, and other KVT-YA models have no ceiling. PtaEco is
            // checked only when it exists, and either value above the ceiling gives error 32.
            return (model == QStringLiteral("J21") && power > 51) || (model == QStringLiteral("J22") && power > 52.2)
                || (model == QStringLiteral("J23") && power > 58.5);
        };
        if (above(QStringLiteral("Pta"))
            || (values_.exists(QStringLiteral("PtaEco")) && above(QStringLiteral("PtaEco"))))
            addMessage(messages.Error(), QStringLiteral("32"), true);
    });

    steps_.run(QStringLiteral("rule of the VJ series"), [&] {
        if (!isSeries("VJ") || model.size() < 2)
            return;
        const QString listed = QStringLiteral("|7W3100|7W3200|7W3300|7W3450|7W3600|");
        // The bars around each listed code stop partial matches, so 7W310 is not found inside
        // |7W3100|. Both tests upper-case the model, so 7q also matches, and a model shorter than
        // two characters never gets 34.
        if (model.toUpper().left(2) == QStringLiteral("7Q")
            || listed.contains(QLatin1Char('|') + model.trimmed().toUpper() + QLatin1Char('|'), Qt::CaseSensitive))
            addMessage(messages.Information(), QStringLiteral("34"), true);
    });

    steps_.run(QStringLiteral("rule of R290"), [&] {
        if (refrigerant != QStringLiteral("r290"))
            return;
        addMessage(messages.Information(), QStringLiteral("28"), true);
        addMessage(messages.Information(), QStringLiteral("35"), true);
        addMessage(messages.Attention(), QStringLiteral("36"), true);
    });
}
