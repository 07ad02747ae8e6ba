/*
 * Runs one compressor's calculation from the project conditions as an ordered sequence of stages
 * that share the compressor's variable list (values_) and its error list. Input values come first,
 * then stages that can stop the run: it returns after a stage that leaves any error, or when no
 * limits are found for the operating point. The timeout starts only after those lookups, and
 * TimeoutStop stops it however run ends, including through an exception. The later stages run in a
 * fixed order, each reading the symbols that earlier ones stored.
 */
#include "engine/CompressorCalculation.h"

#include "engine/CalculationFault.h"
#include "engine/formTimeout.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"

#include <cmath>
#include <utility>

namespace {

// Stops the time-out on every way out of the calculation.
class TimeoutStop
{
public:
    explicit TimeoutStop(formTimeout& timeout) : timeout_(timeout) {}
    ~TimeoutStop() { timeout_.StopTimeout(); }
    // The guard cannot be copied, so each guard gives exactly one StopTimeout call.
    TimeoutStop(const TimeoutStop&) = delete;
    TimeoutStop& operator=(const TimeoutStop&) = delete;

private:
    formTimeout& timeout_;
};

} // namespace

// values_ and steps_ are bound to the compressor's own variable and error lists, so results and
// faults land on the compressor; pointLimits_ holds a default clsLimits until findPointLimits
// replaces it.
CompressorCalculation::CompressorCalculation(clsCompressor& compressor, clsRefprop& refprop,
                                             const clsProjectConditions& conditions, formTimeout& timeout,
                                             EconomizerCalculation calculateEconomizer)
    : compressor_(compressor),
      conditions_(conditions),
      timeout_(timeout),
      calculateEconomizer_(std::move(calculateEconomizer)),
      states_(refprop),
      values_(compressor.Variables()),
      steps_(compressor.Messages().Error()),
      pointLimits_(std::make_unique<clsLimits>())
{
}

CompressorCalculation::~CompressorCalculation() = default;

void CompressorCalculation::run()
{
    // The guard is built before any stage, so StopTimeout also runs on the early returns, before
    // the timeout was ever started.
    const TimeoutStop stop(timeout_);

    addInputValues();
    // Any message in the compressor's error list stops the run, whichever stage added it.
    if (hasErrors())
        return;
    // This must precede every stage that reads OCCalculateMode, so a compressor without a
    // discharge correlation runs with mode 0.
    dropOilCoolingWithoutCorrelation();
    saturationStates();
    // findPointLimits adds its own error message, so no hasErrors test is needed here.
    if (!findPointLimits())
        return;
    envelopeChecks();
    if (hasErrors())
        return;
    // The timeout covers the input checks and the computing stages, not the envelope lookups
    // above.
    timeout_.StartTimeout();
    inputChecks();
    if (hasErrors())
        return;
    // No error test follows any stage from here on; each stage reads what earlier ones stored, for
    // example capacityAndPower reads Tga from suctionGasTemperature.
    suctionGasTemperature();
    capacityAndPower();
    currents();
    efficiency();
    dischargeTemperatureAndOilCooling();
    oilCoolingAndInjectionMessages();
    liquidLineAndEconomizer();
    condenserCapacity();
    seriesRules();
}

void CompressorCalculation::addInputValues()
{
    const clsProjectConditions& c = conditions_;
    values_.addValue(QStringLiteral("Ted"), c.TEvaporatingDew());
    values_.addValue(QStringLiteral("Tcd"), c.TCondensationDew());
    values_.addValue(QStringLiteral("ShType"), c.SuperHeatType());
    values_.addValue(QStringLiteral("Sh"), c.SuperHeat());
    values_.addValue(QStringLiteral("Sc"), c.SubCooling());
    values_.addValue(QStringLiteral("OC"), c.OilCooling());
    values_.addValue(QStringLiteral("OCCalculateMode"), c.OilCoolingCalculateMode());
    values_.addValue(QStringLiteral("EcoCalculateMode"), c.EcoCalculateMode());
    values_.addValue(QStringLiteral("Eco"), c.Eco());
    values_.addValue(QStringLiteral("Fm"), c.MotorHz());
    values_.addValue(QStringLiteral("MotorType"), c.MotorSize());
    values_.addValue(QStringLiteral("Vm"), c.MotorVoltage());
    values_.addValue(QStringLiteral("InverterFrequency"), static_cast<double>(c.InverterFrequency()));
    // Callers other than the windows may hand over conditions that are no numbers: no stage
    // may compute with them, nor list them among the results. (The supply voltage is refused
    // when the motor is loaded.)
    steps_.run(QStringLiteral("check of the operating conditions"), [&] {
        // The values are read again from the conditions, not from values_, and the throw happens
        // inside steps_.run; for example, a NaN Ted gives "Ted is not a finite number".
        const std::pair<const char*, double> numbers[] = {
            {"Ted", c.TEvaporatingDew()}, {"Tcd", c.TCondensationDew()}, {"Sh", c.SuperHeat()},
            {"Sc", c.SubCooling()},       {"OC", c.OilCooling()},        {"Eco", c.Eco()},
            {"InverterFrequency", c.InverterFrequency()},
        };
        // The loop stops at the first value that is not finite, so one run names at most one
        // value.
        for (const auto& [symbol, value] : numbers)
            if (!std::isfinite(value))
                throw CalculationFault(QStringLiteral("%1 is not a finite number").arg(QLatin1String(symbol)));
    });
}

bool CompressorCalculation::hasDischargeCorrelation() const
{
    const clsPolynomialSh& correlation = compressor_.PolynomialSh();
    const QString name = correlation.Name().trimmed();
    // The name is trimmed, so " - " also means no correlation.
    if (name.isEmpty() || name == QStringLiteral("-"))
        return false;
    // A named correlation without its catalogue row has no coefficients at all.
    for (int i = 1; i <= 9; ++i) {
        // One nonzero coefficient is enough; all nine at zero count as no correlation.
        if (correlation.c(i) != 0.0)
            return true;
    }
    return false;
}

void CompressorCalculation::dropOilCoolingWithoutCorrelation()
{
    steps_.run(QStringLiteral("OCCalculateMode"), [&] {
        if (!hasDischargeCorrelation())
            values_.set(QStringLiteral("OCCalculateMode"), 0);
    });
}

bool CompressorCalculation::isSeries(const char* code) const
{
    // The whole series name is compared without regard to case and without trimming, so blanks
    // around Serie make the names differ.
    return compressor_.Serie().toLower() == QString::fromLatin1(code).toLower();
}

bool CompressorCalculation::findPointLimits()
{
    // found stays false when the step throws, so the "01" error is then added just as for a point
    // with no limits.
    bool found = false;
    steps_.run(QStringLiteral("operating point"), [&] {
        const double x = values_.number(QStringLiteral("Ted"));
        const double y = values_.number(QStringLiteral("Tcd"));
        // Ted is passed as x and Tcd as y.
        pointLimits_ = compressor_.limits().GetLimitsFromPoint(x, y);
        found = pointLimits_->Count() > 0;
    });
    if (!found)
        addMessage(compressor_.Messages().Error(), QStringLiteral("01"));
    return found;
}

void CompressorCalculation::suctionGasTemperature()
{
    steps_.run(QStringLiteral("Tga"), [&] {
        const double ted = values_.number(QStringLiteral("Ted"));
        double s = values_.number(QStringLiteral("Sh"));
        // With ShType 0, Sh is the superheat: Ted −10 and Sh 10 give Tga 0. Otherwise Sh holds the
        // suction gas temperature and is rewritten as the superheat it implies: Sh 5 becomes 5 −
        // (−10) = 15, and Tga = −10 + 15 = 5.
        if (values_.number(QStringLiteral("ShType")) == 0.0) {
            s = ted + s;
        } else {
            s = s - ted;
            values_.set(QStringLiteral("Sh"), s);
            s = ted + s;
        }
        values_.add(QStringLiteral("Tga"), s, QString(), states_.Tunits());
    });
}

bool CompressorCalculation::hasErrors() const
{
    return compressor_.Messages().Error().Count() > 0;
}

void CompressorCalculation::addMessage(clsMessages& list, const QString& number, bool withArgumentZero)
{
    // The key is "messages.message" plus the number; for example, "01" gives "messages.message01".
    // It is passed as both of the first two arguments of add.
    const QString key = QStringLiteral("messages.message") + number;
    // withArgumentZero passes one argument, 0; otherwise the list of arguments is empty.
    list.add(key, key, withArgumentZero ? QList<Variant>{Variant(0)} : QList<Variant>{});
}
