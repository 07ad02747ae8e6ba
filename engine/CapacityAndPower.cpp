/*
 * Computes a compressor's reference and actual capacity, mass flow and absorbed power as a chain
 * of named steps. Each step reads earlier results from values_ by symbol and stores its own under
 * a new symbol, so the order of the calls follows their dependencies: Hga10 needs Tga10, and M010
 * needs Q010, Hga10 and hlba. Every step is wrapped by steps_.run under its symbol.
 */
#include "engine/CompressorCalculation.h"

#include "engine/CheckedArithmetic.h"
#include "engine/PolynomialEvaluation.h"
#include "model/clsCompressor.h"

// The states of the actual cycle and of the cycle the polynomials are rated at
// (10 K superheat, 5 K subcooling): the compressor displaces the same volume flow at
// the actual suction state as at the rated one.
void CompressorCalculation::capacityAndPower()
{
    const QString T = states_.Tunits();
    const QString P = states_.Punits();
    const QString H = states_.Hunits();
    const QString S = states_.Sunits();
    const QString D = states_.Dunits();
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };
    // value is called inside steps_.run rather than before it, so whatever run does with a
    // throwing step covers the computation as well as the add.
    auto step = [&](const char* symbol, const QString& description, const QString& unit,
                    const std::function<double()>& value) {
        const QString name = QString::fromLatin1(symbol);
        steps_.run(name, [&] { values_.add(name, value(), description, unit); });
    };
    const QString none;

    step("Hga", none, H, [&] { return states_.enthalpy(number("Tga"), number("Pe")); });
    step("Sga", none, S, [&] { return states_.entropy(number("Tga"), number("Pe")); });
    step("Dga", none, D, [&] { return states_.density(number("Tga"), number("Pe")); });
    // The rated suction gas is 10 K above the evaporating dew point; for example, Ted −10 gives
    // Tga10 0.
    step("Tga10", none, T, [&] { return number("Ted") + 10; });
    step("Hga10", none, H, [&] { return states_.enthalpy(number("Tga10"), number("Pe")); });
    step("Sga10", none, S, [&] { return states_.entropy(number("Tga10"), number("Pe")); });
    step("Dga10", none, D, [&] { return states_.density(number("Tga10"), number("Pe")); });
    step("Plb", none, P, [&] { return number("Pc"); });
    step("Tlb", none, T, [&] { return number("Tcb"); });
    // The actual liquid is the bubble point less the subcooling; for example, Tcb 40 and Sc 5 give
    // Tl 35.
    step("Tl", none, T, [&] { return number("Tlb") - number("Sc"); });
    step("Hl", none, H, [&] { return states_.enthalpy(number("Tl"), number("Pc")); });
    step("Hlb", none, H, [&] { return states_.enthalpy(number("Tlb"), number("Plb")); });
    // The rated liquid has the rating's 5 K of subcooling.
    step("Tlba", none, T, [&] { return number("Tcb") - 5; });
    step("Hcb", none, H, [&] { return states_.enthalpy(number("Tcb"), number("Pc")); });
    step("hlba", none, H, [&] { return states_.enthalpy(number("Tlba"), number("Pc")); });
    // The liquid cooled down to the evaporating pressure: the economizer's upper bound.
    step("HE", none, none, [&] { return states_.saturatedLiquidEnthalpy(number("Pe")); });
    step("Q010", QStringLiteral("Potenza frigo di riferimento"), QStringLiteral("KW"), [&] {
        return capacityPolynomialValue(compressor_.PolynomialQ0(), number("Ted"), number("Tcd"));
    });
    step("Pta010", QStringLiteral("Potenza Assorbita di riferimento"), QStringLiteral("KW"), [&] {
        return capacityPolynomialValue(compressor_.polynomialPta(), number("Ted"), number("Tcd"));
    });
    step("M010", QStringLiteral("Portata di massa di riferimento"), QStringLiteral("Kg/h"), [&] {
        // The rated flow is the capacity over the rated enthalpy rise, made hourly by the 3600;
        // for example, Q010 10 and a rise of 150 give 240.
        return checked::divide(number("Q010"), number("Hga10") - number("hlba")) * 3600;
    });
    // With Dga10 10, the volume flow is 240 / 10 = 24; it is the flow the actual suction state
    // shares.
    step("V010", QStringLiteral("Portata volumetrica di riferimento"), none,
         [&] { return checked::divide(number("M010"), number("Dga10")); });
    // The same volume flow at the actual suction density gives the actual mass flow; for example,
    // 24 × 9 = 216.
    step("Mbase", QStringLiteral("Portata di Massa"), QStringLiteral("Kw"),
         [&] { return number("V010") * number("Dga"); });
    // The division by 3600 undoes the hourly scaling. Qbase uses the rated liquid enthalpy hlba,
    // while Q0 uses the actual liquid terms.
    step("Qbase", none, none, [&] { return number("Mbase") * (number("Hga") - number("hlba")) / 3600; });
    step("Q0", QStringLiteral("Potenza Frigo"), QStringLiteral("Kw/h"), [&] {
        return number("Mbase") * (number("Hga") - number("Hcb") + number("Hlb") - number("Hl")) / 3600;
    });
    // The absorbed power stays at its rated value, unchanged by the actual suction state.
    step("Pta", none, QStringLiteral("Kw/h"), [&] { return number("Pta010"); });
}
