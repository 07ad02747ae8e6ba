#pragma once

#include <QString>

#include <functional>

class clsMessages;

// How a failing step of a compressor's calculation is treated.
enum class FaultRegime {
    // The calculation's handler: the compressor gets "Error..." naming the step and its
    // cause, and the calculation goes on with the next step.
    ReportAndGoOn,
    // The failure is passed over without a message; the step simply has no effect.
    SkipSilently,
    // The failure ends the enclosing procedure; it reaches the step that called it,
    // with this step's name put before its cause.
    EndProcedure,
};

// The one place where the fault regimes are applied, so that each stage only says
// which regime a step has.
class StepRunner
{
public:
    // errors: the compressor's Error list, which receives the "Error..." messages.
    explicit StepRunner(clsMessages& errors) : errors_(errors) {}

    // Runs one step; true when it completed.
    bool run(FaultRegime regime, const QString& step, const std::function<void()>& body);

    bool run(const QString& step, const std::function<void()>& body)
    {
        return run(FaultRegime::ReportAndGoOn, step, body);
    }

    // The fault message for a failure: key "Error...", empty format text, argument 0,
    // and the detail "<step>: <cause>" (the cause alone without a step).
    void reportFault(const QString& step, const QString& cause);

private:
    clsMessages& errors_;
};
