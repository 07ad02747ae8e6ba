#pragma once

#include "core/clsPolynomial.h"
#include "core/clsPolynomialSh.h"
#include "model/ClsSelectionMessages.h"
#include "model/CreatedOnFirstRead.h"
#include "model/clsEconomizer.h"
#include "model/clsInverter.h"
#include "model/clsKValues.h"
#include "model/clsLimits.h"
#include "model/clsMotor.h"
#include "model/clsVariables.h"

#include <QString>

#include <cstdint>
#include <memory>

class clsDatabase;
class clsProjectConditions;

// One catalogue compressor as loaded for the conditions of a selection, with what its
// calculation produces. Its parts come into being when first read.
class clsCompressor
{
public:
    clsCompressor() = default;
    clsCompressor(const clsCompressor&) = delete;
    clsCompressor& operator=(const clsCompressor&) = delete;

    clsKValues& KValues() { return kValues_.get(); }
    const clsKValues& KValues() const { return kValues_.get(); }
    clsPolynomialSh& PolynomialSh() { return polynomialSh_.get(); }
    const clsPolynomialSh& PolynomialSh() const { return polynomialSh_.get(); }
    ClsSelectionMessages& Messages() { return messages_.get(); }
    const ClsSelectionMessages& Messages() const { return messages_.get(); }
    clsLimits& limits() { return limits_.get(); }
    const clsLimits& limits() const { return limits_.get(); }
    clsVariables& Variables() { return variables_.get(); }
    const clsVariables& Variables() const { return variables_.get(); }
    clsEconomizer& Economizer() { return economizer_.get(); }
    const clsEconomizer& Economizer() const { return economizer_.get(); }
    clsPolynomial& PolynomialQ0() { return polynomialQ0_.get(); }
    const clsPolynomial& PolynomialQ0() const { return polynomialQ0_.get(); }
    clsPolynomial& polynomialPta() { return polynomialPta_.get(); }
    const clsPolynomial& polynomialPta() const { return polynomialPta_.get(); }
    clsInverter& InverterInfo() { return inverterInfo_.get(); }
    const clsInverter& InverterInfo() const { return inverterInfo_.get(); }
    clsMotor& Motor() { return motor_.get(); }
    const clsMotor& Motor() const { return motor_.get(); }

    const QString& Refrigerant() const { return refrigerant_; }
    void setRefrigerant(const QString& value) { refrigerant_ = value; }
    const QString& Serie() const { return serie_; }
    void setSerie(const QString& value) { serie_ = value; }
    const QString& Model() const { return model_; }
    void setModel(const QString& value) { model_ = value; }
    // The model's place within its series; set by the loader and Clone.
    const QString& Sequence() const { return sequence_; }
    void setSequence(const QString& value) { sequence_ = value; }

    // Refrigerant-Serie-Sequence-Model: the compressor's key in a selection's list.
    QString Key() const;

    // 1 star-delta, 2 part winding, other values none. Set by the loader and Clone.
    std::int32_t StartMode() const { return startMode_; }
    void setStartMode(std::int32_t value) { startMode_ = value; }

    // Added to the polynomial discharge temperature.
    float ctsca() const { return ctsca_; }
    void setctsca(float value) { ctsca_ = value; }

    // Set by the loader and Clone.
    bool hasFullSmallMotor() const { return hasFullSmallMotor_; }
    void setHasFullSmallMotor(bool value) { hasFullSmallMotor_ = value; }
    bool isMotorSmallDefault() const { return isMotorSmallDefault_; }
    void setIsMotorSmallDefault(bool value) { isMotorSmallDefault_ = value; }

    // Full-load current of the chosen motor, and of the small motor.
    double Fla() const { return fla_; }
    void setFla(double value) { fla_ = value; }
    double Fla2() const { return fla2_; }
    void setFla2(double value) { fla2_ = value; }

    // Discharge temperature (°C) above which the oil needs cooling.
    double OilCoolingLimit() const { return oilCoolingLimit_; }
    void setOilCoolingLimit(double value) { oilCoolingLimit_ = value; }

    bool hasInvert() const { return hasInvert_; }

    // The volume ratio as text.
    const QString& VI() const { return vi_; }
    void setVI(const QString& value) { vi_ = value; }

    // Fills the compressor from its catalogue rows (refrigerant, series and model as
    // key). False, with nothing changed, when the catalogue has no such compressor.
    // Faulty catalogue data raise CatalogueError, database faults DatabaseException, a
    // drive frequency that is not positive for an inverter compressor InputError; the
    // compressor is then partly filled.
    bool GetCompressorFromDb(clsDatabase& oDatabase, const clsProjectConditions& oProjectConditions,
                             const QString& vRefrigerant, const QString& vserie, const QString& vModel,
                             std::int32_t eMotorHz = 50, std::int32_t eMotorRPm = 1450,
                             std::int32_t eMotorSizeSelected = -1, bool limitwitheco = false,
                             std::uint8_t vLoad = 100);

    // A copy that shares nothing with this one, without messages, inverter data, K value,
    // VI and the inverter flags.
    std::unique_ptr<clsCompressor> Clone() const;

    bool isInError() const { return Messages().Error().Count() > 0; }

private:
    // The coefficient factor is the decimal number 1 or 1.2 itself.
    void LoadInverterPolynomials(clsDatabase& oDatabase, float TEvaporatingDew, float TCondensationDew,
                                 float InverterFrequency, double coefficientFactor);

    CreatedOnFirstRead<clsKValues> kValues_;
    CreatedOnFirstRead<clsPolynomialSh> polynomialSh_;
    CreatedOnFirstRead<ClsSelectionMessages> messages_;
    CreatedOnFirstRead<clsLimits> limits_;
    CreatedOnFirstRead<clsVariables> variables_;
    CreatedOnFirstRead<clsEconomizer> economizer_;
    CreatedOnFirstRead<clsPolynomial> polynomialQ0_;
    CreatedOnFirstRead<clsPolynomial> polynomialPta_;
    CreatedOnFirstRead<clsInverter> inverterInfo_;
    CreatedOnFirstRead<clsMotor> motor_;

    QString refrigerant_;
    QString serie_;
    QString model_;
    QString sequence_;
    std::int32_t startMode_ = 0;
    float ctsca_ = 0.0f;
    bool hasFullSmallMotor_ = false;
    bool isMotorSmallDefault_ = false;
    double fla_ = 0.0;
    double fla2_ = 0.0;
    double oilCoolingLimit_ = 0.0;
    bool hasInvert_ = false;
    QString vi_;
    bool hasVariableVI_ = false;
};
