/*
 * Fills in the motor placeholders of a technical-data line, finds a compressor's photo and
 * dimension drawing in the program folder, and gives its envelope in the window's unit system.
 * Both file lookups go through compressorPicture, which tries series-model and then series. Each
 * name goes through fileInFolder, which finds it whatever its case and keeps it only if its
 * resolved path lies inside the folder. DrawLimits either points at the compressor's own limits or
 * builds a separate copy, converting it point by point.
 */
#include "windows/common/results/PresentationTexts.h"

#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "model/clsCompressor.h"
#include "model/clsConvert.h"

#include <QFileInfo>

namespace {

// A non-standard motor gives Full or Small by its type alone, where type 1 is full and any other
// value is small. A standard motor says only Standard, unless the compressor has a full/small
// motor, in which case the type is added in brackets.
QString motorSizeText(const clsCompressor& compressor)
{
    const clsMotor& motor = compressor.Motor();
    const bool full = motor.MotorType() == 1;
    if (!motor.isStandard())
        return full ? QStringLiteral("Full") : QStringLiteral("Small");
    if (!compressor.hasFullSmallMotor())
        return QStringLiteral("Standard");
    return full ? QStringLiteral("Standard (Full)") : QStringLiteral("Standard (Small)");
}

QString startModeText(std::int32_t startMode)
{
    // Only start modes 1 and 2 have names; any other value shows a dash.
    switch (startMode) {
    case 2:
        return QStringLiteral("Part Winding (PW)");
    case 1:
        return QStringLiteral("Star Delta (SD)");
    default:
        return QStringLiteral("-");
    }
}

// A variable the compressor lacks gives "".
QString formattedVariable(const clsCompressor& compressor, const QString& name, const QString& format)
{
    const clsVariable* item = compressor.Variables().Item(name);
    if (!item)
        return QString();
    // Any std::exception while reading or formatting the value also replaces the placeholder with
    // "" instead of stopping the other replacements.
    try {
        return formatNumber(item->value().toDouble(), format);
    } catch (const std::exception&) {
        return QString();
    }
}

// The file of that name in the folder, found whatever the case of its name. Series and
// model come from the catalogue: a name that would lead out of the folder ("..", a link
// pointing elsewhere) finds nothing, judged on the resolved path.
QString fileInFolder(const QString& folder, const QString& name)
{
    // The name is appended to the folder before the case-insensitive search, so a name holding
    // ".." or a separator resolves relative to the folder and is then tested below.
    const QString found = findPathIgnoringCase(folder + '/' + name);
    const QFileInfo file(found);
    if (found.isEmpty() || !file.isFile())
        return QString();
    // The folder is resolved and canonicalised as well, so links on either side are followed
    // before the prefix test. The added '/' keeps a sibling such as photos2 from matching photos.
    // A folder that cannot be resolved gives an empty path, and then nothing is found.
    const QString inside = QFileInfo(findPathIgnoringCase(folder)).canonicalFilePath();
    return !inside.isEmpty() && file.canonicalFilePath().startsWith(inside + '/') ? found : QString();
}

// series-model, else series, with the extension.
QString compressorPicture(const QString& folder, const clsCompressor& compressor, const QString& extension)
{
    // The first name that exists wins; for example, series ABC with model 12 tries ABC-12 and then
    // ABC, each with the extension.
    for (const QString& name : {compressor.Serie() + '-' + compressor.Model() + extension, compressor.Serie() + extension}) {
        const QString found = fileInFolder(folder, name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QString PresentationTexts::MotorDescription(const QString& text, const clsCompressor& compressor, bool replaceVI)
{
    const clsMotor& motor = compressor.Motor();
    QString result = text;
    // The replacements run one after another on the same result, so a replaced text that contains
    // a later placeholder is replaced as well.
    result.replace(QStringLiteral("@cps.motorsize"), motorSizeText(compressor));
    if (replaceVI)
        result.replace(QStringLiteral("@cps.VI"), compressor.VI());
    // Voltage, phase and frequency are joined with slashes, for example 400/3/50.
    result.replace(QStringLiteral("@Motor.VoltageDescription"),
                   QStringLiteral("%1/%2/%3").arg(motor.Voltage()).arg(motor.Phase()).arg(motor.Hz()));
    result.replace(QStringLiteral("@Motor.NominalPower"), motor.NominalPower());
    result.replace(QStringLiteral("@cps.startmode"), startModeText(compressor.StartMode()));
    result.replace(QStringLiteral("@Motor.Lra1"), formattedVariable(compressor, QStringLiteral("Lra1"), QStringLiteral("#0")));
    result.replace(QStringLiteral("@Motor.Lra2"), formattedVariable(compressor, QStringLiteral("Lra2"), QStringLiteral("#0")));
    result.replace(QStringLiteral("@Cps.Fla"), formattedVariable(compressor, QStringLiteral("Fla"), QStringLiteral("#")));
    return result;
}

QString PresentationTexts::PhotoPath(const clsCompressor& compressor)
{
    const QString folder = programFolder() + QStringLiteral("/images/photos");
    const QString found = compressorPicture(folder, compressor, QStringLiteral(".jpg"));
    // The fallback is returned without checking that it exists, so the result is never empty.
    return found.isEmpty() ? folder + QStringLiteral("/Holmvak.jpg") : found;
}

QString PresentationTexts::DimensionDrawingPath(const clsCompressor& compressor)
{
    // There is no fallback here; an empty result means no drawing was found.
    return compressorPicture(programFolder() + QStringLiteral("/images/dimensions"), compressor, QStringLiteral(".wmf"));
}

std::shared_ptr<clsLimits> PresentationTexts::DrawLimits(const std::shared_ptr<clsCompressor>& compressor,
                                                         int measureUnit)
{
    // Without a compressor, the result is an empty envelope rather than a null pointer.
    if (!compressor)
        return std::make_shared<clsLimits>();
    // No copy is made, so the result reflects any later change to the compressor's limits.
    if (measureUnit == 0)
        return std::shared_ptr<clsLimits>(compressor, &compressor->limits());
    // Every other unit builds a copy, but only unit 1 converts the points; any other value copies
    // them unchanged.
    clsConvert convert;
    convert.Initialize(measureUnit);
    auto copy = std::make_shared<clsLimits>();
    for (const clsLimit* limit : compressor->limits()) {
        // Each curve is rebuilt field by field, so the copy holds new curve and point objects of
        // its own.
        auto curve = std::make_shared<clsLimit>();
        curve->setVisible(limit->Visible());
        curve->setColor(limit->Color());
        curve->setDescription(limit->Description());
        curve->setCaption(limit->Caption());
        curve->setDrawStyle(limit->DrawStyle());
        curve->setDrawWidth(limit->DrawWidth());
        curve->setKey(limit->Key());
        curve->setLimitType(limit->LimitType());
        curve->setName(limit->Name());
        for (const clsPoint* point : limit->Points()) {
            double x = point->x();
            double y = point->Y();
            if (measureUnit == 1) {
                x = convert.ConvertValue(x, ConvertKind::CelsiusToFahrenheit);
                y = convert.ConvertValue(y, ConvertKind::CelsiusToFahrenheit);
            }
            curve->Points().add(x, y);
        }
        copy->add(std::move(curve));
    }
    return copy;
}
