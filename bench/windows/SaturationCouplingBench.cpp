// One keystroke in a condition field of a selection window: the saturation recomputation
// through the shared property object, already set up for the refrigerant.
#include "bench/support/ProgramCatalogue.h"
#include "windows/common/inputs/RefpropSaturationProperties.h"
#include "windows/common/inputs/SaturationCoupling.h"

#include "core/ModuleApplication.h"

#include <benchmark/benchmark.h>

namespace {

// A dew temperature typed on the evaporating side (TED), or on the condensing side (TCD) with
// the follow-up that R407C's evaporating mean needs.
void keystroke(benchmark::State& state, const char* refrigerant, bool condensingSide)
{
    connectProgramCatalogue();
    RefpropSaturationProperties properties{QLatin1String(refrigerant)};
    const SaturationCoupling coupling(properties, oPolynomialTEM(), oPolynomialTCM());
    ConditionValues values;
    values.evaporatingDew = 2;
    values.condensingDew = 40;
    values.subcooling = 5;
    coupling.calculate(QStringLiteral("TCD"), values, 0);
    double typed = 0;
    for (auto _ : state) {
        typed = typed > 0.9 ? 0 : typed + 0.1;
        if (condensingSide) {
            values.condensingDew = 40 + typed;
            coupling.calculate(QStringLiteral("TCD"), values, 0);
            const QString followUp = SaturationCoupling::r407cFollowUp(QLatin1String(refrigerant), 0);
            if (!followUp.isEmpty())
                coupling.calculate(followUp, values, 0);
        } else {
            values.evaporatingDew = 2 + typed;
            coupling.calculate(QStringLiteral("TED"), values, 0);
        }
        benchmark::DoNotOptimize(values);
    }
}

} // namespace

BENCHMARK_CAPTURE(keystroke, R134A_evaporating, "R134A", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, R134A_condensing, "R134A", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, R407C_evaporating, "R407C", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, R407C_condensing, "R407C", true)->Unit(benchmark::kMicrosecond);
