/*
 * Runs a calculation step under one of three fault regimes. A std::exception becomes an Error
 * message, is dropped silently, or is rethrown as a CalculationFault with the step name in front.
 */
#include "engine/StepRunner.h"

#include "engine/CalculationFault.h"
#include "model/clsMessages.h"

#include <exception>

namespace {

QString causeOf(const std::exception& failure)
{
    const QString text = QString::fromStdString(failure.what()).trimmed();
    // A blank what() text still yields a readable cause.
    return text.isEmpty() ? QStringLiteral("unexpected failure") : text;
}

} // namespace

bool StepRunner::run(FaultRegime regime, const QString& step, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        switch (regime) {
        case FaultRegime::ReportAndGoOn:
            reportFault(step, causeOf(failure));
            return false;
        case FaultRegime::SkipSilently:
            return false;
        case FaultRegime::EndProcedure:
            throw CalculationFault(step + QStringLiteral(": ") + causeOf(failure));
        }
    }
    return false;
}

void StepRunner::reportFault(const QString& step, const QString& cause)
{
    // The message has an empty format and argument 0, so its detail carries the only text that
    // identifies the failure.
    clsMessage& message = errors_.add(QStringLiteral("Error..."), QString(), {Variant(0)});
    message.setDetail(step.isEmpty() ? cause : step + QStringLiteral(": ") + cause);
}
