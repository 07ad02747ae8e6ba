#include "engine/CompressorCalculation.h"

#include "engine/CalculationFault.h"
#include "engine/CheckedArithmetic.h"
#include "model/clsCompressor.h"

#include <cmath>

namespace {

// A zero supply frequency, voltage or power factor leaves no current to give: the
// current is not stored and the message names the input.
void require(double input, const char* what)
{
    if (input == 0.0)
        throw CalculationFault(QStringLiteral("the %1 is 0, so no current can be given").arg(QLatin1String(what)));
}

} // namespace

// The motor current at the operating point, and the catalogue's full-load and
// locked-rotor currents referred to the chosen voltage (400 V at 50 Hz, else 460 V).
// Each step reports its own failure: a voltage of 0 fails both and gives two "Error..."
// messages, one per step, by choice.
void CompressorCalculation::currents()
{
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };

    steps_.run(QStringLiteral("CA"), [&] {
        const double pta = number("Pta");
        const double fm = number("Fm");
        const double vm = number("Vm");
        double w;
        if (!compressor_.hasInvert()) {
            require(fm, "supply frequency (Fm)");
            require(vm, "supply voltage (Vm)");
            const clsMotor& motor = compressor_.Motor();
            w = pta * (50 / fm);
            const double i = motor.c(1) + motor.c(2) * w + motor.c(3) * std::pow(w, 2) + motor.c(4) * std::pow(w, 3)
                + motor.c(5) * std::pow(w, 4);
            w = fm == 50 ? i * (400 / vm) : i * (460 / vm);
        } else {
            require(vm, "supply voltage (Vm)");
            const clsInverter& inverter = compressor_.InverterInfo();
            const double powerFactor = inverter.CaC1() * std::pow(pta, 2) + inverter.CaC2() * pta + inverter.CaC3();
            require(powerFactor, "power factor of the inverter motor");
            w = (pta * 1000) / (std::sqrt(3.0) * powerFactor * vm);
        }
        values_.add(QStringLiteral("CA"), w, QString(), QStringLiteral("A"));
    });

    steps_.run(QStringLiteral("Fla, Lra1, Lra2"), [&] {
        const double vm = number("Vm");
        require(vm, "supply voltage (Vm)");
        const double k = number("Fm") == 50 ? 400 : 460;
        const clsMotor& motor = compressor_.Motor();
        values_.add(QStringLiteral("Fla"), compressor_.Fla() * k / vm);
        values_.add(QStringLiteral("Lra1"), motor.Lra1() * k / vm);
        values_.add(QStringLiteral("Lra2"), motor.Lra2() * k / vm);
    });
}
