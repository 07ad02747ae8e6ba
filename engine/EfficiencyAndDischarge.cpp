#include "engine/CompressorCalculation.h"

#include "core/Numbers.h"
#include "engine/CalculationFault.h"
#include "engine/CheckedArithmetic.h"
#include "engine/PolynomialEvaluation.h"
#include "model/clsCompressor.h"

// COP from capacity and power as the user reads them, to one decimal; EER from COP, so
// a COP that cannot be formed leaves both out under one message.
void CompressorCalculation::efficiency()
{
    steps_.run(QStringLiteral("COP"), [&] {
        const QString oneDecimal = QStringLiteral("#.0");
        const double q0 = roundThroughFormat(values_.number(QStringLiteral("Q0")), oneDecimal);
        const double pta = roundThroughFormat(values_.number(QStringLiteral("Pta")), oneDecimal);
        const double cop = checked::divide(q0, pta);
        values_.add(QStringLiteral("COP"), cop);
        values_.add(QStringLiteral("EER"), cop * 3.412);
    });
}

// The discharge temperature from the compressor's correlation, the temperature after
// oil cooling, the discharge enthalpy and the oil-cooling capacity.
void CompressorCalculation::dischargeTemperatureAndOilCooling()
{
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };
    const QString dash = QStringLiteral("-");

    if (!hasDischargeCorrelation()) {
        // Without a correlation there is no discharge temperature to show, and no oil
        // cooling (its mode was set to 0 at the start).
        values_.addValue(QStringLiteral("T21"), dash);
        values_.addValue(QStringLiteral("Tsca"), dash);
        values_.addValue(QStringLiteral("H21"), dash, QStringLiteral("Entalpia di massa"), states_.Hunits());
        steps_.run(QStringLiteral("Pra"), [&] {
            values_.add(QStringLiteral("Pra"), 0.0, QStringLiteral("Raffreddamento Olio"), QStringLiteral("Kw"));
        });
        return;
    }

    steps_.run(QStringLiteral("T21"), [&] {
        const clsPolynomialSh& correlation = compressor_.PolynomialSh();
        double t = dischargeCorrelationValue(correlation, number("Ted"), number("Tcd"));
        t = t + number("Sh") - correlation.Sh();
        t = t + static_cast<double>(compressor_.ctsca());
        values_.add(QStringLiteral("T21"), t);
        values_.add(QStringLiteral("Tsca"), t);
    });

    double mode = 0;
    steps_.run(QStringLiteral("OCCalculateMode"), [&] { mode = number("OCCalculateMode"); });
    steps_.run(QStringLiteral("Tsca"), [&] {
        const double t21 = number("T21");
        if (mode == 1) {
            if (t21 > compressor_.OilCoolingLimit())
                values_.set(QStringLiteral("Tsca"), compressor_.OilCoolingLimit());
        } else if (mode == 2) {
            const double oc = number("OC");
            if (t21 > oc)
                values_.set(QStringLiteral("Tsca"), oc);
        } else if (mode == 0) {
            values_.set(QStringLiteral("Tsca"), dash);
        }
    });

    steps_.run(QStringLiteral("H21"), [&] {
        values_.add(QStringLiteral("H21"), states_.enthalpy(number("T21"), number("Pc")),
                    QStringLiteral("Entalpia di massa"), states_.Hunits());
    });
    steps_.run(QStringLiteral("Pra"), [&] {
        values_.add(QStringLiteral("Pra"), 0.0, QStringLiteral("Raffreddamento Olio"), QStringLiteral("Kw"));
    });
    if (mode == 1)
        steps_.run(QStringLiteral("OC"), [&] { values_.set(QStringLiteral("OC"), compressor_.OilCoolingLimit()); });
    if (mode == 1 || mode == 2)
        steps_.run(QStringLiteral("oil cooling"), [&] { CalculateOilCooling(); });
}

// The heat that brings the discharge gas from T21 down to the oil-cooling temperature
// at the condensing pressure.
void CompressorCalculation::CalculateOilCooling()
{
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };
    const double t = number("T21");
    if (t <= 0) {
        values_.set(QStringLiteral("Pra"), 0.0);
        return;
    }
    // At or below the condensing temperature the enthalpy difference would count
    // condensation heat as oil cooling.
    if (number("OC") <= number("Tcd"))
        throw CalculationFault(QStringLiteral("the oil-cooling temperature must lie above the condensing temperature"));
    values_.add(QStringLiteral("H2Rif"), states_.enthalpy(number("OC"), number("Pc")));
    values_.set(QStringLiteral("Pra"), checked::finite(number("Mbase") * (number("H21") - number("H2Rif")) / 3600));
    if (number("T21") < number("OC"))
        values_.set(QStringLiteral("Pra"), 0.0);
}

// Oil-cooling and injection advice, whatever the oil-cooling mode.
void CompressorCalculation::oilCoolingAndInjectionMessages()
{
    clsMessages& attention = compressor_.Messages().Attention();
    const bool qx = compressor_.Serie().toLower() == QStringLiteral("qx");
    steps_.run(QStringLiteral("oil-cooling advice"), [&] {
        if (!pointLimits_->FindLimitType(2))
            return;
        if (!qx)
            addMessage(attention, QStringLiteral("16"));
        else if (compressor_.Model().toLower().contains(QLatin1Char('h')))
            addMessage(attention, QStringLiteral("14"), true);
        else
            addMessage(attention, QStringLiteral("15"), true);
    });
    steps_.run(QStringLiteral("injection advice"), [&] {
        if (compressor_.limits().FindLimitType(1) && !pointLimits_->FindLimitType(1)
            && values_.number(QStringLiteral("Pra")) > 0)
            addMessage(attention, qx ? QStringLiteral("17") : QStringLiteral("07"));
    });
}
