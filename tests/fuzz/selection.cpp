// Operating conditions on the engine's fixture catalogue: the selection run ends, and every
// compressor it lists has either its results or an error.

#include "FuzzApplication.h"
#include "FuzzSupport.h"

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "engine/clsSelections.h"
#include "model/SHARED.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"
#include "tests/support/TestCatalogue.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

void connectOnce()
{
    static std::unique_ptr<TestProgramFolder> folder;
    if (folder)
        return;
    folder = std::make_unique<TestProgramFolder>(QStringLiteral("engine"));
    const CatalogueAccount account = builtInCatalogueAccount();
    fuzz::check(oDatabase().Connect(folder->connectionString(account.userName, account.password)),
                "the engine's fixture catalogue does not open");
    // closed before Qt's own connection list goes at exit
    std::atexit([] {
        releaseDatabase();
        folder.reset();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    connectOnce();
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    // near the usual conditions, or any numbers at all for the temperatures
    auto temperature = [&](double low, double high) { return (flags & 1) ? in.anyNumber() : in.numberIn(low, high); };
    auto c = std::make_shared<clsProjectConditions>();
    c->setTEvaporatingDew(temperature(-50, 30));
    c->setTCondensationDew(temperature(0, 80));
    c->setSuperHeat(temperature(-5, 40));
    c->setSubCooling(temperature(-5, 30));
    c->setSuperHeatType(in.byte() % 3);
    c->setStepCapacity(int(in.byte()) % 120);
    c->setMotorSize(int(in.byte() % 4) - 1);
    c->setMotorVoltage(in.numberIn(0, 700));
    c->setMotorHz(in.byte() & 1 ? 60 : 50);
    c->setMotorRPM(1450);
    c->setOilCooling(in.numberIn(-10, 120));
    c->setOilCoolingCalculateMode(in.byte() % 3);
    c->setEcoCalculateMode(in.byte() % 3);
    c->setEco(in.numberIn(-10, 60));
    c->setInverterFrequency(float(in.numberIn(0, 120)));
    const char* const series[] = {"TST", "PQM-GB", "*"};
    const char* serie = series[in.byte() % std::size(series)];

    setSharedRefprop(nullptr);
    setAbortSelection(false);
    clsSelections selections;
    selections.Selection(c, serie, "*", in.byte() & 1 ? "R407C" : "R134A", 0);
    for (const clsCompressor* compressor : selections) {
        if (compressor->isInError())
            continue;
        const clsVariable* q0 = compressor->Variables().Item(QStringLiteral("Q0"));
        fuzz::check(q0 && std::isfinite(q0->value().toDouble()),
                    "compressor " + compressor->Model().toStdString() + " has neither a capacity nor an error");
    }
    return 0;
}
