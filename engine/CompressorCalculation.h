#pragma once

#include "engine/RefrigerantStates.h"
#include "engine/ResultValues.h"
#include "engine/StepRunner.h"

#include <QString>

#include <functional>
#include <memory>

class clsCompressor;
class clsLimits;
class clsMessages;
class clsProjectConditions;
class clsRefprop;
class formTimeout;

// One compressor's calculation: its stages in their fixed order, each writing result
// values and messages into the compressor. A compressor whose Error list is not empty
// after the envelope checks, or after the subcooling and superheat checks, stops there.
class CompressorCalculation
{
public:
    // The economized cycle, run by the economizer dispatch.
    using EconomizerCalculation = std::function<void(clsCompressor&, clsRefprop&)>;

    CompressorCalculation(clsCompressor& compressor, clsRefprop& refprop, const clsProjectConditions& conditions,
                          formTimeout& timeout, EconomizerCalculation calculateEconomizer);
    ~CompressorCalculation();

    // Every stage in order; faults become "Error..." messages, never leave the call.
    void run();

    // The stages, in the order run() calls them.
    void addInputValues();
    void dropOilCoolingWithoutCorrelation();
    void saturationStates();
    // False (with error message 01) when no limit contains the operating point.
    bool findPointLimits();
    void envelopeChecks();
    void inputChecks();
    void suctionGasTemperature();
    void capacityAndPower();
    void currents();
    void efficiency();
    void dischargeTemperatureAndOilCooling();
    void CalculateOilCooling();
    void oilCoolingAndInjectionMessages();
    void liquidLineAndEconomizer();
    void condenserCapacity();
    void seriesRules();

private:
    bool hasErrors() const;
    bool hasDischargeCorrelation() const;
    // The compressor's series is that code, whatever the case of either.
    bool isSeries(const char* code) const;
    // Adds a message with its key as format text.
    void addMessage(clsMessages& list, const QString& number, bool withArgumentZero = false);

    clsCompressor& compressor_;
    const clsProjectConditions& conditions_;
    formTimeout& timeout_;
    EconomizerCalculation calculateEconomizer_;
    RefrigerantStates states_;
    ResultValues values_;
    StepRunner steps_;
    std::unique_ptr<clsLimits> pointLimits_;
};
