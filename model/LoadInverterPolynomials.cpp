/*
 * Reads capacity rows (fType 0) in fField order and pairs each with the power row (fType 1) of the
 * same fField. Both are scaled by the coefficient factor and the inverter's frequency factors. The
 * winning variant's code goes into the inverter data and its coefficients into PolynomialQ0 and
 * polynomialPta.
 */
#include "core/Numbers.h"
#include "core/clsDatabase.h"
#include "model/CatalogueRow.h"
#include "model/clsCompressor.h"

namespace {

// Only coefficients 1 to 10 move; the target's name and load stay.
void copyCoefficients(const clsPolynomial& from, clsPolynomial& to)
{
    for (int i = 1; i <= 10; ++i)
        to.setC(i, from.c(i));
}

// Resets the coefficients to those of a freshly made polynomial, leaving name and load.
void clearCoefficients(clsPolynomial& polynomial)
{
    copyCoefficients(clsPolynomial(), polynomial);
}

} // namespace

// Keeps, among the volume-ratio variants of the capacity rows, the one with the best
// capacity-to-power ratio at the operating point, both scaled to the drive frequency.
void clsCompressor::LoadInverterPolynomials(clsDatabase& oDatabase, float TEvaporatingDew, float TCondensationDew,
                                            float InverterFrequency, double coefficientFactor)
{
    const QString compressor = CatalogueRow::compressorName(refrigerant_, serie_, model_);
    // Starts far below any ordinary ratio, so the first variant that reaches the comparison is
    // taken. Because the test is strict, a tie keeps the earlier variant.
    double bestRatio = -1e15;
    // Without a variable volume ratio, only the variant with fField 100 is read.
    Recordset variants = oDatabase.Execute(
        hasVariableVI_
            ? QStringLiteral("SELECT * FROM tPolynomials WHERE fPolynomialID=? AND fType=0 ORDER BY fField, rowid")
            : QStringLiteral("SELECT * FROM tPolynomials WHERE fPolynomialID=? AND fType=0 AND fField=100 "
                             "ORDER BY fField, rowid"),
        {boundText(PolynomialQ0().Name())});
    for (; !variants.isEOF(); variants.MoveNext()) {
        const CatalogueRow variant(variants, compressor,
                                   CatalogueRow::rowName("tPolynomials", PolynomialQ0().Name(),
                                                         "fType 0 fField " + variants.value("fField").toString()));
        const QString code = variant.text("fField");

        const double kQ0 = InverterInfo().getKQ0(InverterFrequency);
        clsPolynomial capacity, power;
        for (int i = 1; i <= 10; ++i)
            capacity.setC(i, variant.coefficient(QStringLiteral("fC%1").arg(i), {coefficientFactor, kQ0}));

        const Recordset powerRows = oDatabase.Execute(
            QStringLiteral("SELECT * FROM tPolynomials WHERE fPolynomialID=? AND fType=1 AND fField=? ORDER BY fField, rowid"),
            {boundText(polynomialPta().Name()), variants.value("fField")});
        // With no matching power row, the power polynomial stays as freshly made and must still
        // pass isOK below.
        if (!powerRows.isEOF()) {
            const CatalogueRow powerRow(
                powerRows, compressor, CatalogueRow::rowName("tPolynomials", polynomialPta().Name(), "fType 1 fField " + code));
            const double kPta = InverterInfo().getKPta(InverterFrequency);
            for (int i = 1; i <= 10; ++i)
                power.setC(i, powerRow.coefficient(QStringLiteral("fC%1").arg(i), {coefficientFactor, kPta}));
        }

        // One unusable pair ends the search with both polynomials cleared, which also drops a
        // variant chosen earlier; the inverter's selected code is left as it was.
        if (!capacity.isOK() || !power.isOK()) {
            clearCoefficients(PolynomialQ0());
            clearCoefficients(polynomialPta());
            return;
        }
        const double powerAtPoint = power.Calculate(TEvaporatingDew, TCondensationDew);
        if (powerAtPoint == 0.0)
            variant.fail(QStringLiteral("the absorbed power of variant %1 is 0 at the operating point (%2 °C, %3 °C), "
                                        "so its capacity-to-power ratio cannot be formed")
                             .arg(code, numberToText(TEvaporatingDew), numberToText(TCondensationDew)));
        const double ratio = capacity.Calculate(TEvaporatingDew, TCondensationDew) / powerAtPoint;
        if (ratio > bestRatio) {
            bestRatio = ratio;
            InverterInfo().setViSelected(code);
            copyCoefficients(capacity, PolynomialQ0());
            copyCoefficients(power, polynomialPta());
        }
    }
}
