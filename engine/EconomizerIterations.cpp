/*
 * Searches the economizer flow meco in two ways: for a target capacity, or for a target
 * temperature approach. Each pass scales meco by a damped factor, runs the cycle again through
 * EcoCycle and measures the new distance from the target. It then hands that distance and the step
 * factor x to SignRule. PassCount bounds every loop by throwing EconomizerStop, which each search
 * catches and turns into giveUp: message26 plus an EcoModel of "Impossible". Both searches read
 * and write the compressor's variables by symbol, so the order of set, cycle and read matters.
 */
#include "engine/clsSelections.h"

#include "core/ModuleApplication.h"
#include "engine/CheckedArithmetic.h"
#include "engine/EconomizerStop.h"
#include "engine/ResultValues.h"
#include "engine/SignRule.h"
#include "engine/StepRunner.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The pass limit bounds a search that would otherwise run until the user aborts; it must
// not decide outcomes. The damped steps shrink with the distance from the target, so
// searches of the sample catalogue that converge take up to several hundred passes.
constexpr int searchPassLimit = 5000;

const QString message26 = QStringLiteral("messages.message26");

class PassCount
{
public:
    explicit PassCount(int limit) : limit_(limit) {}

    void next()
    {
        // The counter rises before the comparison, so with a limit of 5000 the 5001st call throws.
        if (++passes_ > limit_)
            throw EconomizerStop("the economizer search does not converge");
    }

private:
    int limit_;
    int passes_ = 0;
};

void giveUp(clsCompressor& ccps, ResultValues& v)
{
    ccps.Messages().Error().add(message26, message26);
    v.set(QStringLiteral("EcoModel"), QStringLiteral("Impossible"));
}

} // namespace

void clsSelections::EcoCycle(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ecoCycle_(ccps, oRefprop);
}

// The economizer flow at which cooling capacity and economizer duty together meet Eco (kW).
void clsSelections::Eco_Q0(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ResultValues v(ccps.Variables());
    auto number = [&](const char* symbol) { return v.number(QString::fromLatin1(symbol)); };
    auto shortfall = [&] { return number("Eco") - (number("qeco") + number("Q0")); };
    try {
        double x = 0.25;
        SignRule<double> rule;

        // A first cycle at meco = 1 tests whether the target can be met at all. If a flow of 1
        // already exceeds Eco, the search stops with message26 and leaves EcoModel untouched.
        v.set("meco", 1.0);
        EcoCycle(ccps, oRefprop);
        if (AbortSelection())
            return;
        double diff = shortfall();
        if (diff < 0) {
            ccps.Messages().Error().add(message26, message26);
            return;
        }

        v.set("meco", 0.01 * number("mev"));
        EcoCycle(ccps, oRefprop);
        diff = shortfall();
        rule.setPrevious(diff);
        // A delta of 20 only makes the loop start; from the first pass on it holds |diff|.
        double delta = 20;
        v.set("EcoOK", 0.0);

        PassCount passes(searchPassLimit);
        while (std::abs(delta) > 0.05) {
            passes.next();
            // For example, x = 0.25 and diff = 4 give a factor of 1.1, so meco 10 becomes 11; a
            // negative diff shrinks meco.
            v.set("meco", number("meco") * (x * diff / 10 + 1));
            EcoCycle(ccps, oRefprop);
            // An abort breaks out of the loop but still reaches the classification below on the
            // values of the last cycle.
            if (AbortSelection())
                break;
            // A meco above 1.5 times mev ends the search with message26 and without a model
            // choice.
            if (std::abs(number("meco")) > 1.5 * std::abs(number("mev"))) {
                ccps.Messages().Error().add(message26, message26);
                return;
            }
            diff = shortfall();
            delta = std::abs(diff);
            if (number("meco") < 0)
                v.set("meco", 1.0);
            rule.apply(diff, x);
        }
    } catch (const EconomizerStop&) {
        giveUp(ccps, v);
        return;
    }

    // A cooled liquid more than Eco above the vapour's dew temperature selects "Piastra". Failing
    // that, a T31 above the bubble temperature T6 selects "Tank"; otherwise the target is reported
    // impossible.
    if (number("T31") - number("T7D") > number("Eco")) {
        v.set("EcoModel", QStringLiteral("Piastra"));
    } else if (number("T31") - number("T6") > 0) {
        v.set("EcoModel", QStringLiteral("Tank"));
    } else {
        giveUp(ccps, v);
    }
}

// The flow at which the cooled liquid is Eco kelvin above the injected vapour's dew
// temperature (plate economizer), or else leaves at the economizer's bubble temperature
// (tank). Failing statements are passed over; a failing cycle ends the search.
void clsSelections::Eco_Automatic(clsCompressor& ccps, clsRefprop& oRefprop)
{
    ResultValues v(ccps.Variables());
    StepRunner steps(ccps.Messages().Error());
    auto number = [&](const char* symbol) { return v.number(QString::fromLatin1(symbol)); };
    // A failing statement is skipped and its variable keeps its last value. EcoCycle is called
    // outside attempt, so a cycle fault leaves this function and only EconomizerStop is caught
    // here.
    auto attempt = [&](const std::function<void()>& statement) {
        steps.run(FaultRegime::SkipSilently, QStringLiteral("economizer search"), statement);
    };
    auto setMeco = [&](const std::function<double()>& flow) { attempt([&] { v.set("meco", flow()); }); };

    float x = 0.1f;
    SignRule<float> rule;
    double d = 0;
    double delta = 0;
    try {
        attempt([&] { v.set("meco", 1.0); });
        EcoCycle(ccps, oRefprop);
        if (AbortSelection())
            return;
        attempt([&] { d = number("T31") - number("T6"); });
        rule.setPrevious(d);
        // A T31 already below T6 at meco = 1 leaves no tank solution, so the search stops with
        // message26 and sets EcoOK to true.
        if (d < 0) {
            ccps.Messages().Error().add(message26, message26);
            attempt([&] { v.set("EcoOK", true); });
            return;
        }

        bool tank = false;
        attempt([&] { tank = d < number("Eco"); });
        if (tank) {
            setMeco([&] { return 0.01 * number("mev"); });
            delta = 20;
        } else {
            attempt([&] { v.set("EcoModel", QStringLiteral("Piastra")); });
            rule.restart();
            setMeco([&] { return 0.01 * number("mev"); });
            EcoCycle(ccps, oRefprop);
            attempt([&] { d = number("T31") - number("T7D"); });
            attempt([&] { delta = d - number("Eco"); });
            // The first plate step scales meco by d/Eco - 1. For example, d = 12 and Eco = 5 give
            // a factor of 1.4. With Eco = 0 the division fails and meco stays at 1% of mev.
            setMeco([&] { return number("meco") * (checked::divide(d, number("Eco")) - 1); });
            attempt([&] { v.set("EcoOK", 0.0); });

            PassCount passes(searchPassLimit);
            while (std::abs(delta) > 0.01) {
                passes.next();
                setMeco([&] { return number("meco") * (x * delta / 10 + 1); });
                EcoCycle(ccps, oRefprop);
                if (AbortSelection())
                    return;
                bool belowOne = false;
                // A meco that falls below 1 abandons the plate search and continues with the tank
                // search from the current meco.
                attempt([&] { belowOne = number("meco") < 1; });
                if (belowOne) {
                    tank = true;
                    break;
                }
                attempt([&] { d = number("T31") - number("T7D"); });
                double approach = 0;
                attempt([&] {
                    // The loop bound uses |d| - Eco, while the rule receives the signed distance d
                    // - Eco.
                    delta = std::abs(d) - number("Eco");
                    approach = d - number("Eco");
                });
                rule.apply(approach, x);
                QCoreApplication::processEvents();
            }
            // A plate search that settles returns with EcoModel "Piastra" and runs no tank search.
            if (!tank)
                return;
        }

        rule.restart();
        attempt([&] { v.set("EcoOK", 0.0); });
        attempt([&] { v.set("EcoModel", QStringLiteral("Tank")); });
        // The tank search starts at five times the current meco, and delta carries over: 20 on the
        // direct path, or the last plate distance.
        setMeco([&] { return 5 * number("meco"); });
        PassCount passes(searchPassLimit);
        while (std::abs(delta) > 0.01) {
            if (AbortSelection())
                return;
            passes.next();
            EcoCycle(ccps, oRefprop);
            attempt([&] {
                d = number("T31") - number("T6");
                delta = std::abs(d);
            });
            // Unlike the other updates, this step is not divided by 10. For example, x = 0.1 and d
            // = 2 give a factor of 1.2.
            setMeco([&] { return number("meco") * (x * d + 1); });
            attempt([&] {
                if (number("meco") < 0)
                    v.set("meco", 1.0);
            });
            rule.apply(d, x);
            bool outOfBounds = false;
            attempt([&] {
                const double meco = std::abs(number("meco"));
                // A meco above twice mev, or below 1, ends the tank search as impossible.
                outOfBounds = meco > 2 * std::abs(number("mev")) || meco < 1;
            });
            if (outOfBounds) {
                giveUp(ccps, v);
                return;
            }
            // The abort button is heard between two passes, as in the plate search.
            QCoreApplication::processEvents();
        }
    } catch (const EconomizerStop&) {
        giveUp(ccps, v);
    }
}
