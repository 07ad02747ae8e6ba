/*
 * Checks subcooling and superheat against bounds taken from the saturation temperatures and the
 * refrigerant, then shifts both inputs slightly. number raises for a missing symbol, so Tcb, Teb
 * and Ted must already be in the results.
 */
#include "engine/CompressorCalculation.h"

#include "core/Numbers.h"
#include "model/clsCompressor.h"

// Subcooling and superheat within what the cycle allows; then both move off their
// round values by 0.0001, which every later stage uses.
void CompressorCalculation::inputChecks()
{
    clsMessages& errors = compressor_.Messages().Error();
    auto number = [&](const char* symbol) { return values_.number(QString::fromLatin1(symbol)); };

    steps_.run(QStringLiteral("check of the subcooling"), [&] {
        // The maximum is 80% of Tcb minus Teb, rounded through the format. Tcb 40 and Teb -10 give
        // 40.
        const double maximum = roundThroughFormat((number("Tcb") - number("Teb")) * 0.8, QStringLiteral("#.00"));
        const double sc = number("Sc");
        if (sc < 0 || sc > maximum) {
            const QString key = QStringLiteral("messages.message12");
            errors.add(key, QStringLiteral("messages.message12 ({0})"), {Variant(maximum)});
        }
    });

    steps_.run(QStringLiteral("check of the superheat"), [&] {
        const double limit = compressor_.Refrigerant().toLower() == QStringLiteral("r290") ? 40.0 : 20.0;
        const double sh = number("Sh");
        bool outOfRange;
        // ShType 0 bounds Sh from 0, and any other value bounds it from Ted. Example: Ted -10 with
        // limit 20 allows -10 to 10.
        if (number("ShType") == 0.0) {
            outOfRange = sh < 0 || sh > limit;
        } else {
            const double ted = number("Ted");
            outOfRange = sh < ted || sh > ted + limit;
        }
        if (outOfRange)
            addMessage(errors, QStringLiteral("13"), true);
    });

    // These steps run after both checks, so the checks see the round values. Each call shifts the
    // values again.
    steps_.run(QStringLiteral("Sh"), [&] { values_.set(QStringLiteral("Sh"), number("Sh") + 0.0001); });
    steps_.run(QStringLiteral("Sc"), [&] { values_.set(QStringLiteral("Sc"), number("Sc") + 0.0001); });
}
