/*
 * Loads one compressor from the catalogue: the tCompressors row chosen by refrigerant, series and
 * model, then the polynomials, discharge correlation, motor and envelope curves that row names.
 * Every read goes through CatalogueRow, so an unusable value throws CatalogueError naming the
 * compressor, table and row; a bad drive frequency throws InputError instead. Only a missing
 * compressor row returns false. A missing non-inverter polynomial row or motor row leaves that
 * part as it was. The name and load setters must run before the polynomial reads, which are keyed
 * on them.
 */
#include "core/Numbers.h"
#include "core/clsDatabase.h"
#include "model/CatalogueError.h"
#include "model/CatalogueRow.h"
#include "model/EnvelopeText.h"
#include "model/InputError.h"
#include "model/LimitStyles.h"
#include "model/clsCompressor.h"
#include "model/clsProjectConditions.h"

#include <cmath>

namespace {

bool isSeries(const QString& serie, const char* code)
{
    // The comparison ignores case, so "pqm-gd" matches the PQM-GD series too.
    return serie.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

// The first capacity (type 0) or absorbed-power (type 1) row of the field value, if any.
void readPolynomial(clsDatabase& database, const QString& compressor, clsPolynomial& polynomial, int type,
                    std::int32_t field, double coefficientFactor)
{
    // Only the first row in rowid order is read; later rows with the same keys are ignored.
    const Recordset rows = database.Execute(
        QStringLiteral("SELECT * FROM tPolynomials WHERE fPolynomialID=? AND fType=? AND fField=? ORDER BY rowid"),
        {boundText(polynomial.Name()), type, field});
    if (rows.isEOF())
        return;
    const CatalogueRow row(rows, compressor,
                           CatalogueRow::rowName("tPolynomials", polynomial.Name(), QStringLiteral("fType %1 fField %2").arg(type).arg(field)));
    // Each of fC1 to fC10 is scaled in decimal, so at 60 Hz a coefficient of 0.1 becomes 0.12
    // rounded once, not 0.1 times 1.2 in binary.
    for (int i = 1; i <= 10; ++i)
        polynomial.setC(i, row.coefficient(QStringLiteral("fC%1").arg(i), {coefficientFactor}));
}

void readDischargeCorrelation(clsDatabase& database, const QString& compressor, clsPolynomialSh& correlation)
{
    const Recordset rows = database.Execute(
        QStringLiteral("SELECT * FROM tPolynomials WHERE fPolynomialID=? AND fType=3 ORDER BY rowid"), {boundText(correlation.Name())});
    if (rows.isEOF())
        return;
    const CatalogueRow row(rows, compressor, CatalogueRow::rowName("tPolynomials", correlation.Name(), QStringLiteral("fType 3")));
    // Nine coefficients here, and fField is read as the Sh value rather than as a key.
    for (int i = 1; i <= 9; ++i)
        correlation.setC(i, row.coefficient(QStringLiteral("fC%1").arg(i)));
    correlation.setSh(row.coefficient(QStringLiteral("fField")));
}

} // namespace

bool clsCompressor::GetCompressorFromDb(clsDatabase& oDatabase, const clsProjectConditions& oProjectConditions,
                                        const QString& vRefrigerant, const QString& vserie, const QString& vModel,
                                        std::int32_t eMotorHz, std::int32_t eMotorRPm, std::int32_t eMotorSizeSelected,
                                        bool limitwitheco, std::uint8_t vLoad)
{
    // The compressor row.
    const Recordset rows = oDatabase.Execute(
        QStringLiteral("SELECT tCompressors.* FROM tCompressors WHERE fRefrigerantID=? AND fSerieID=? AND fModelID=? "
                       "ORDER BY tCompressors.fRefrigerantID, tCompressors.fSerieID, tCompressors.fModelID"),
        {boundText(vRefrigerant), boundText(vserie), boundText(vModel)});
    if (rows.isEOF())
        return false;
    const QString compressor = CatalogueRow::compressorName(vRefrigerant, vserie, vModel);
    // The compressor row's error texts name only the table, since its key is already in the
    // compressor name.
    const CatalogueRow row(rows, compressor, QStringLiteral("table tCompressors"));

    // Key and currents.
    refrigerant_ = row.text("fRefrigerantID");
    serie_ = row.text("fSerieID");
    model_ = row.text("fModelID");
    fla_ = row.number("fFla");
    fla2_ = row.number("fFla2");
    sequence_ = row.textOrEmpty("fSequence");
    vi_ = row.textOrEmpty("fVI");

    // Polynomial names and the capacity step.
    polynomialPta().setName(row.text("fPolynomialPassID"));
    polynomialPta().setLoad(vLoad);
    PolynomialQ0().setName(row.text("fPolynomialQ0ID"));
    PolynomialQ0().setLoad(vLoad);

    // Inverter.
    hasInvert_ = row.truth("fhasInverter");
    // A variable volume ratio needs both an inverter and the PQM-GD series.
    hasVariableVI_ = hasInvert_ && isSeries(serie_, "PQM-GD");
    clsInverter& inverter = InverterInfo();
    inverter.setQ0C1(row.number("fInverterQ0C1"));
    inverter.setQ0C2(row.number("fInverterQ0C2"));
    inverter.setQ0C3(row.number("fInverterQ0C3"));
    inverter.setPtaC1(row.number("fInverterPtaC1"));
    inverter.setPtaC2(row.number("fInverterPtaC2"));
    inverter.setPtaC3(row.number("fInverterPtaC3"));
    inverter.setCaC1(row.number("fInverterCaC1"));
    inverter.setCaC2(row.number("fInverterCaC2"));
    inverter.setCaC3(row.number("fInverterCaC3"));

    // The motor: the full one unless the model has two and the small one is chosen
    // (or, left to the model, is its default).
    hasFullSmallMotor_ = row.truth("fhasFullSmallMotor");
    isMotorSmallDefault_ = row.truth("fisSmallMotorStandard");
    startMode_ = row.integer("fStartMode");
    std::int32_t motorType = 1;
    // An eMotorSizeSelected of -1 leaves the choice to the model: fisSmallMotorStandard true gives
    // 0 (small), otherwise 1 (full). Any other value is used as given, and a model without two
    // motors stays at 1.
    if (hasFullSmallMotor_)
        motorType = eMotorSizeSelected == -1 ? (isMotorSmallDefault_ ? 0 : 1) : eMotorSizeSelected;
    // With the small motor, the full-load current comes from fFla2 instead of fFla.
    if (motorType == 0)
        fla_ = fla2_;

    // Discharge correction, economizer, oil cooling, K value.
    ctsca_ = row.single("fCtsca");
    Economizer().setKForo(row.number("fKForo"));
    Economizer().setKPerdita(row.number("fKPerdita"));
    Economizer().setSez(row.number("fSez"));
    // The economizer flag picks which oil-cooling column is read here, and further down which
    // envelope.
    oilCoolingLimit_ = row.number(limitwitheco ? "fOilCoolingLimitEco" : "fOilCoolingLimit");
    KValues().setValue1(row.number("fValue1"));

    // 60 Hz supply raises capacity and power by 1.2, except for DNR-H, whose rows
    // are per motor speed.
    const bool speedRows = isSeries(serie_, "DNR-H");
    // For example, 60 Hz on a non-DNR-H series gives 1.2, while 50 Hz, or any DNR-H, gives 1.0.
    const double coefficientFactor = eMotorHz == 60 && !speedRows ? 1.2 : 1.0;

    // Capacity and absorbed power.
    if (hasInvert_) {
        // Every variant would scale to zero or below: the input is at fault, not the rows.
        const float frequency = oProjectConditions.InverterFrequency();
        // The negated test also rejects NaN, which a plain frequency <= 0 would let through.
        if (!(std::isfinite(frequency) && frequency > 0))
            throw InputError(QStringLiteral("drive frequency"),
                             QStringLiteral("%1 Hz is not a positive frequency").arg(numberToText(frequency)));
        LoadInverterPolynomials(oDatabase, static_cast<float>(oProjectConditions.TEvaporatingDew()),
                                static_cast<float>(oProjectConditions.TCondensationDew()),
                                oProjectConditions.InverterFrequency(), coefficientFactor);
        if (isSeries(serie_, "PQM-GD")) {
            // ViSelected is read as a number and stored divided by ten, so a code of 35 becomes
            // 3.5. A text that is not a number raises the catalogue error below.
            const auto code = textToNumber(inverter.ViSelected());
            if (!code)
                throw CatalogueError(compressor, CatalogueRow::rowName("tPolynomials", PolynomialQ0().Name(), "fType 0"),
                                     QStringLiteral("no volume-ratio variant can be used at this operating point"));
            vi_ = numberToText(*code / 10.0);
        }
    } else {
        // DNR-H rows are keyed by motor speed, and other series by the load set above.
        readPolynomial(oDatabase, compressor, PolynomialQ0(), 0, speedRows ? eMotorRPm : PolynomialQ0().Load(),
                       coefficientFactor);
        readPolynomial(oDatabase, compressor, polynomialPta(), 1, speedRows ? eMotorRPm : polynomialPta().Load(),
                       coefficientFactor);
    }

    // Discharge-temperature correlation.
    PolynomialSh().setName(row.text("fPolynomialShID"));
    readDischargeCorrelation(oDatabase, compressor, PolynomialSh());

    // Motor data always come from the 50 Hz row.
    const std::int32_t motorKey = row.integer(motorType != 1 ? "fMotorSmallID" : "fMotorFullID");
    const Recordset motors = oDatabase.Execute(
        QStringLiteral("SELECT * FROM tMotors WHERE fMotorID=? AND fhz=50 ORDER BY rowid"), {motorKey});
    if (!motors.isEOF()) {
        const CatalogueRow motorRow(motors, compressor, CatalogueRow::rowName("tMotors", QString::number(motorKey), "fhz 50"));
        clsMotor& motor = Motor();
        motor.setID(motorRow.integer("fMotorId"));
        for (int i = 1; i <= 5; ++i)
            motor.setC(i, motorRow.coefficient(QStringLiteral("fC%1").arg(i)));
        // The frequency stored is the requested supply frequency, although the row read was the 50
        // Hz row.
        motor.setHz(eMotorHz);
        motor.setLra1(motorRow.number("fLra1"));
        motor.setLra2(motorRow.number("fLra2"));
        motor.setMotorType(motorType);
        // The motor counts as standard when the model has a single motor, or when the chosen size
        // is the model's default.
        motor.setIsStandard(!hasFullSmallMotor_ || (motorType == 1 && !isMotorSmallDefault_)
                            || (motorType == 0 && isMotorSmallDefault_));
        motor.setPhase(motorRow.integer("fPhase"));
        motor.setNominalPower(motorRow.textOrEmpty("FNominalPower"));
    }

    // Envelope, one row per curve, in the catalogue's order.
    const QString envelopeKey = row.textOrEmpty(limitwitheco ? "fLimitEconomizedID" : "fLimitID");
    Recordset curves = oDatabase.Execute(QStringLiteral("SELECT * FROM tLimits WHERE fLimitID=? ORDER BY rowid"),
                                         {boundText(envelopeKey)});
    // Curves are numbered from 1 in rowid order only to name them in error texts.
    for (int number = 1; !curves.isEOF(); curves.MoveNext(), ++number) {
        const CatalogueRow curve(curves, compressor, CatalogueRow::rowName("tLimits", envelopeKey, QStringLiteral("curve %1").arg(number)));
        auto limit = std::make_shared<clsLimit>();
        try {
            for (const QPointF& point : readEnvelopeText(curve.text("fPoints")))
                limit->Points().add(point.x(), point.y());
        } catch (const EnvelopeTextError& error) {
            // Wraps the parse error into a CatalogueError naming this curve and the fPoints
            // column.
            curve.fail("fPoints", QString::fromStdString(error.what()));
        }
        // The type is read after the points, so a bad point text is reported before a bad type.
        const std::int32_t limitType = curve.integer("fType");
        limit->setLimitType(limitType);
        applyLimitStyle(*limit, limitType);
        try {
            // A curve that held no points is refused here with LimitWithoutPoints, which is
            // reported as a catalogue error on fPoints.
            limits().add(std::move(limit));
        } catch (const LimitWithoutPoints&) {
            curve.fail("fPoints", QStringLiteral("the curve of type %1 has no points").arg(limitType));
        }
    }
    return true;
}
