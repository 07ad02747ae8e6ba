#pragma once

#include "windows/common/inputs/SaturationProperties.h"

#include <QString>
#include <QStringList>

class clsPolynomial;

// The condition fields of a selection window state each side of the cycle three times: dew
// temperature, mean temperature and pressure. Whichever the user types, the coupling derives
// the other two of that side (for R407C the evaporating mean follows the glide; a typed mean
// temperature goes back to a dew temperature through the R407C polynomials).
//
// The window passes the name of the typed field without its prefix ("TED", "PE", "TCD", "PC",
// "TCM", "TEM", any case), all its condition values in its unit system (0 SI, 1 English: °F,
// psia, subcooling in °F) and gets the derived values written into them, at full precision,
// with the set of fields written. The properties are evaluated in SI; English values are
// converted at that boundary, so both systems describe the same physical state. When a
// property evaluation fails or gives no finite number, only what was evaluated before it is
// written (a dew pressure stands whatever becomes of the mean after it), and the result tells
// why, for the window to clear the fields that no longer belong to the typed one.
struct ConditionValues {
    double evaporatingDew = 0;      // txtTED
    double evaporatingMean = 0;     // txtTEM
    double evaporatingPressure = 0; // txtPE
    double condensingDew = 0;       // txtTCD
    double condensingMean = 0;      // txtTCM
    double condensingPressure = 0;  // txtPC
    double subcooling = 0;          // txtSC
};

// Bits of the fields a recomputation wrote.
namespace ConditionField {
constexpr unsigned EvaporatingDew = 1;
constexpr unsigned EvaporatingMean = 2;
constexpr unsigned EvaporatingPressure = 4;
constexpr unsigned CondensingDew = 8;
constexpr unsigned CondensingMean = 16;
constexpr unsigned CondensingPressure = 32;
} // namespace ConditionField

// What a recomputation did: the ConditionField bits written, and why the rest of the point
// cannot be evaluated (the library's reason; empty when every derived field was written or
// what was not derives from the missing condensing side).
struct CouplingResult {
    unsigned written = 0;
    QString failure;
};

// Whether the condensing side holds a value. A refused or emptied entry there leaves the
// evaporating side nothing to derive from it (the R407C evaporating mean, a dew temperature
// from a mean one): that is not written, and is no failure.
enum class CondensingSide { Known, Missing };

class SaturationCoupling
{
public:
    // The polynomials giving a dew temperature from a mean one (oPolynomialTEM, oPolynomialTCM).
    SaturationCoupling(SaturationProperties& properties, const clsPolynomial& evaporatingMean,
                       const clsPolynomial& condensingMean);

    // CalculateSaturation; another name writes nothing and fails nothing.
    CouplingResult calculate(const QString& name, ConditionValues& values, int measureUnit,
                             CondensingSide condensing = CondensingSide::Known) const;

    // The ConditionField bits a recomputation from the named field writes, 0 for another name.
    static unsigned derivedFrom(const QString& name);

    // What the condensing side's and the subcooling's changes recompute afterwards: for R407C
    // (refrigerant key, any case) the evaporating side from its last typed entry ("TEM" when
    // the evaporating lead is 1, "TED" when it is 0), "" otherwise.
    static QString r407cFollowUp(const QString& refrigerantKey, int evaporatingLead);

    // After a unit switch, the names to recompute in order, each lead read at its own test:
    // "TCD" or "TCM" by the condensing lead, then "TED" or "TEM" by the evaporating one.
    static QStringList rederivation(int condensingLead, int evaporatingLead);

private:
    // `evaluated` gathers the ConditionField bits as they are computed, so that a failure
    // keeps those before it.
    void calculateSI(const QString& name, ConditionValues& values, CondensingSide condensing, unsigned& evaluated) const;
    void evaporatingMean(ConditionValues& values, CondensingSide condensing, unsigned& evaluated) const;

    SaturationProperties& properties_;
    const clsPolynomial& evaporatingMean_;
    const clsPolynomial& condensingMean_;
};
