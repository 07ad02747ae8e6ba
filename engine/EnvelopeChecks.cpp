/*
 * Checks the calculated operating point against the limit types it falls in and fills the
 * Attention, Error and Information lists with coded messages. Each check is a named step of
 * steps_, so a check that fails reports itself and the next one still runs. A found limit type 11
 * empties all three lists, leaves only error 02 and skips every check after it except the drive
 * frequency, which always runs.
 */
#include "engine/CompressorCalculation.h"

#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"

// The operating point against the envelope, and the drive frequency of an inverter
// compressor. Every finding is a message; errors stop the calculation afterwards.
void CompressorCalculation::envelopeChecks()
{
    ClsSelectionMessages& messages = compressor_.Messages();
    const clsLimits& point = *pointLimits_;
    auto pointIn = [&](int type) { return point.FindLimitType(type); };

    bool errorLimit = false;
    // The three Clear calls discard every message the lists already held, so error 02 ends up
    // alone.
    steps_.run(QStringLiteral("check of the error limit"), [&] {
        if (!pointIn(11))
            return;
        errorLimit = true;
        messages.Attention().Clear();
        messages.Error().Clear();
        messages.Information().Clear();
        addMessage(messages.Error(), QStringLiteral("02"));
    });

    if (!errorLimit) {
        steps_.run(QStringLiteral("check of the capacity step"), [&] {
            const std::int32_t step = conditions_.StepCapacity();
            // A partial step is accepted only where its matching limit type is present: 75 needs
            // type 6, 50 needs type 5 and 25 needs type 4. Example: step 50 with type 5 found
            // gives information 30, but step 50 with only type 6 gives error 29. In both cases the
            // return skips the series notes.
            if (step != 100) {
                if ((pointIn(6) && step == 75) || (pointIn(5) && step == 50) || (pointIn(4) && step == 25))
                    addMessage(messages.Information(), QStringLiteral("30"));
                else
                    addMessage(messages.Error(), QStringLiteral("29"));
                return;
            }
            if (isSeries("PQM-B(J)"))
                addMessage(messages.Information(), QStringLiteral("28"), true);
            if (isSeries("PQM-B(K)"))
                addMessage(messages.Information(), QStringLiteral("28"), true);
        });

        steps_.run(QStringLiteral("check of the polynomials and the motor"), [&] {
            // When either polynomial fails isOK, error 31 is the only finding and the motor is not
            // checked.
            if (!compressor_.PolynomialQ0().isOK() || !compressor_.polynomialPta().isOK()) {
                addMessage(messages.Error(), QStringLiteral("31"));
                return;
            }
            // Inverter models and the DNR-H series pass without a valid motor.
            if (!compressor_.hasInvert() && !isSeries("DNR-H") && !compressor_.Motor().isValid())
                addMessage(messages.Error(), QStringLiteral("33"));
        });

        steps_.run(QStringLiteral("check of the application limit"), [&] {
            if (pointIn(-1) && !pointIn(0))
                addMessage(messages.Attention(), QStringLiteral("02"));
        });

        steps_.run(QStringLiteral("check of the oil filter limit"), [&] {
            if (pointIn(7))
                addMessage(messages.Attention(), QStringLiteral("03"));
        });

        steps_.run(QStringLiteral("check of the small motor"), [&] {
            if (!compressor_.hasFullSmallMotor())
                return;
            // Information 04 is decided by the point's limits. Error 05 is decided by the
            // compressor's own limits: type 3 is set for the compressor but absent at the point,
            // with motor type 0.
            const std::int32_t motorType = compressor_.Motor().MotorType();
            if (pointIn(3) && motorType == 1)
                addMessage(messages.Information(), QStringLiteral("04"));
            if (compressor_.limits().FindLimitType(3) && motorType == 0 && !pointIn(3))
                addMessage(messages.Error(), QStringLiteral("05"));
        });

        steps_.run(QStringLiteral("check of the injection limit"), [&] {
            // A message comes only from limit type 1 without type 2. The QX and QX7 series get 06
            // and all others get 07.
            if (pointIn(2) || !pointIn(1))
                return;
            const bool qx = isSeries("QX") || isSeries("QX7");
            addMessage(messages.Attention(), qx ? QStringLiteral("06") : QStringLiteral("07"));
        });

        steps_.run(QStringLiteral("check of the zones"), [&] {
            // The else chain gives at most one zone message, trying type 8 first, then 9, then 10.
            if (pointIn(8))
                addMessage(messages.Information(), QStringLiteral("08"));
            else if (pointIn(9))
                addMessage(messages.Information(), QStringLiteral("09"));
            else if (pointIn(10))
                addMessage(messages.Information(), QStringLiteral("10"));
        });
    }

    steps_.run(QStringLiteral("check of the drive frequency"), [&] {
        if (!compressor_.hasInvert())
            return;
        const double frequency = conditions_.InverterFrequency();
        const QString key = QStringLiteral("messages.message35");
        // Only the first type found among 14, 13 and 12 sets the ceiling. Example: 65 Hz with type
        // 13 but not 14 gives the 60 Hz error, and with type 14 it passes. With none of the three
        // types there is no check.
        if (pointIn(14)) {
            if (frequency > 70)
                messages.Error().add(key, QStringLiteral("<= 70 Hz"));
        } else if (pointIn(13)) {
            if (frequency > 60)
                messages.Error().add(key, QStringLiteral("<=60 Hz"));
        } else if (pointIn(12)) {
            if (frequency > 50)
                messages.Error().add(key, QStringLiteral("<=50 Hz"));
        }
    });
}
