#include "engine/CompressorCalculation.h"

// The saturation states at the evaporating and condensing pressures, each read back
// by symbol from the result values and stored before the next is computed.
void CompressorCalculation::saturationStates()
{
    const QString T = states_.Tunits();
    const QString P = states_.Punits();
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };

    steps_.run(QStringLiteral("Pe"), [&] {
        values_.add(QStringLiteral("Pe"), states_.dewPressure(number("Ted")), QString(), P);
    });
    steps_.run(QStringLiteral("Teb"), [&] {
        values_.add(QStringLiteral("Teb"), states_.bubbleTemperature(number("Pe")), QString(), T);
    });
    steps_.run(QStringLiteral("Tem"), [&] {
        values_.add(QStringLiteral("Tem"), (number("Teb") - number("Sc") + number("Ted")) / 2.0, QString(), T);
    });
    steps_.run(QStringLiteral("Pc"), [&] {
        values_.add(QStringLiteral("Pc"), states_.dewPressure(number("Tcd")), QString(), P);
    });
    steps_.run(QStringLiteral("Tcb"), [&] {
        values_.add(QStringLiteral("Tcb"), states_.bubbleTemperature(number("Pc")), QString(), T);
    });
    steps_.run(QStringLiteral("Tcm"), [&] {
        values_.add(QStringLiteral("Tcm"), (number("Tcb") - number("Sc") + number("Tcd")) / 2.0, QString(), T);
    });

    // The zeotropic R407C glides through the evaporator: its mean temperature lies
    // between the dew point and the state after expanding the subcooled liquid. The chain
    // is one step by choice: however many of its statements would fail, it gives one
    // "Error...".
    if (states_.refrigerant().trimmed().toUpper() != QStringLiteral("R407C"))
        return;
    steps_.run(QStringLiteral("Tem (R407C)"), [&] {
        double t = number("Tcb") - number("Sc");
        const double h = states_.enthalpy(t, number("Pc"));
        t = states_.temperatureFromEnthalpy(number("Pe"), h);
        values_.set(QStringLiteral("Tem"), (t + number("Ted")) / 2.0);
    });
}
