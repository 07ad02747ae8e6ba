/*
 * Drives the property library for one refrigerant. Initialize clears the previous composition,
 * readComponents loads the component files and mass fractions from the catalogue, and setUpLibrary
 * hands them to the library, derives the mole fractions and sets the reference state. Each
 * property function converts its inputs to library units, picks one flash or saturation routine
 * from the pair of property codes, and converts the chosen output back. Every library call
 * receives the mole fractions, so Initialize must run before any property is asked for.
 */
#include "model/clsRefprop.h"

#include "core/MessageSink.h"
#include "core/Numbers.h"
#include "core/Recordset.h"
#include "core/clsDatabase.h"
#include "fluids/routines.h"

#include <QByteArray>

#include <cstring>

namespace {

namespace Code = PropertyCode;

// A text argument of the library: a fixed character buffer, blank-padded, with its length
// passed by address after the other arguments.
template <std::int32_t Size>
class TextBuffer
{
public:
    // Starting from all blanks means any part the text does not cover is blank padding, not
    // leftover memory.
    TextBuffer() { std::memset(chars_, ' ', Size); }

    TextBuffer(const QString& text, const char* what) : TextBuffer()
    {
        const QByteArray bytes = text.toUtf8();
        // Bytes are counted, not characters, so a UTF-8 text can exceed Size with fewer than Size
        // characters. A text of exactly Size bytes fills the buffer with no terminator.
        if (bytes.size() > Size)
            throw clsRefprop::Fault(
                QStringLiteral("The %1 is longer than %2 characters: %3").arg(QLatin1String(what)).arg(Size).arg(text).toStdString());
        std::memcpy(chars_, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    char* chars() { return chars_; }
    std::int32_t* length() { return &length_; }


private:
    char chars_[Size];
    // The length passed is always the whole buffer size, not the text's length, so the trailing
    // blanks are part of the argument.
    std::int32_t length_ = Size;
};

constexpr std::int32_t errorTextLength = 255;
using ErrorText = TextBuffer<errorTextLength>;

// The text of an error buffer up to the first NUL, without trailing blanks.
QString errorTextOf(const char* chars)
{
    // With no NUL in the buffer, all of it is read. trimmed then strips the blank padding from
    // both ends.
    const char* end = static_cast<const char*>(std::memchr(chars, '\0', errorTextLength));
    return QString::fromUtf8(chars, end ? end - chars : errorTextLength).trimmed();
}

// The two inputs of a property function with their codes; a pair may come in either order.
struct InputPair
{
    std::int32_t code1;
    double value1;
    std::int32_t code2;
    double value2;

    bool is(std::int32_t a, std::int32_t b) const { return code1 == a && code2 == b; }
    bool isEither(std::int32_t a, std::int32_t b) const { return is(a, b) || is(b, a); }
    // Expects code to be one of the pair; any other code gets value2. For example, {Temperature,
    // 20, Pressure, 5}.valueOf(Pressure) gives 5.
    double valueOf(std::int32_t code) const { return code1 == code ? value1 : value2; }
};

// The outputs of a flash that the property functions do not use.
struct UnusedFlashOutputs
{
    double liquidDensity = 0;
    double vapourDensity = 0;
    // Sized like Composition, so the library has room to write one entry per component.
    std::array<double, clsRefprop::MaxComponents> liquid{};
    std::array<double, clsRefprop::MaxComponents> vapour{};
    double quality = 0;
    double internalEnergy = 0;
    double cv = 0;
    double cp = 0;
    double speedOfSound = 0;
};

// A number, or a text that reads as one with the user's decimal separator.
std::optional<double> numericValue(const QVariant& value)
{
    // A bool or any type not listed gives nullopt, so Density rejects it. A text may also give no
    // value if textToNumber cannot read it.
    switch (value.typeId()) {
    case QMetaType::QString: return textToNumber(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return value.toDouble();
    default: return std::nullopt;
    }
}

} // namespace

bool clsRefprop::Initialize(clsDatabase& oDatabase, std::int32_t eUnitsMEasure, const QString& vRefrigerant,
                            const QString& vFluidpath)
{
    // Resetting the count, the file list and the fractions lets a repeated Initialize start from
    // no components in pure-fluid mode.
    componentCount_ = 0;
    referenceStateMode_ = 1;
    componentFiles_.clear();
    massFractions_.fill(0);
    moleFractions_.fill(0);
    // The argument is trimmed before the emptiness test, so a blank-only argument keeps the
    // current value.
    if (!vRefrigerant.trimmed().isEmpty())
        refrigerant_ = vRefrigerant.trimmed();
    if (!vFluidpath.trimmed().isEmpty())
        fluidpath_ = vFluidpath.trimmed();

    // readComponents must come first: it fills the file list and mass fractions that setUpLibrary
    // sends. setUpLibrary's molar mass then goes to the converter.
    readComponents(oDatabase);
    convert_.Initialize(eUnitsMEasure, setUpLibrary());
    return true;
}

void clsRefprop::readComponents(clsDatabase& database)
{
    // rowid keeps the components in the order the catalogue lists them.
    Recordset rows = database.Execute(
        QStringLiteral("SELECT tRefrigeranti.fRefrigeranteId, tFluidi.fFluido, tFluidi.fPFluido "
                       "FROM tRefrigeranti LEFT JOIN tFluidi ON tRefrigeranti.fRefrigeranteId = tFluidi.fRefrigeranteId "
                       "WHERE tFluidi.fRefrigeranteId = ? ORDER BY tFluidi.rowid"),
        {refrigerant_});
    for (; !rows.isEOF(); rows.MoveNext()) {
        // The limit is checked before storing, so a twenty-first row raises Fault instead of
        // writing past massFractions_.
        if (componentCount_ == MaxComponents)
            throw Fault(QStringLiteral("The refrigerant %1 has more than %2 components").arg(refrigerant_).arg(MaxComponents).toStdString());
        const QString file = rows.value(QStringLiteral("fFluido")).toString().trimmed();
        bool isNumber = false;
        const double massFraction = rows.value(QStringLiteral("fPFluido")).toDouble(&isNumber);
        // A fraction that does not convert raises Fault rather than counting as 0.
        if (!isNumber)
            throw Fault(QStringLiteral("The refrigerant %1 has no mass fraction for %2").arg(refrigerant_, file).toStdString());

        // Names are joined by "|" with the folder before each one. With folder "p/" and files "a"
        // and "b", the list becomes "p/a|p/b".
        if (componentCount_ > 0)
            componentFiles_ += QLatin1Char('|');
        componentFiles_ += fluidpath_.trimmed() + file;
        massFractions_[static_cast<std::size_t>(componentCount_)] = massFraction;
        ++componentCount_;
    }
    // No rows means the catalogue has no components for this code.
    if (componentCount_ == 0)
        throw Fault(QStringLiteral("unknown refrigerant: %1").arg(refrigerant_).toStdString());
    // A blend gets a trailing separator ("p/a|p/b|") and reference mode 2. A single component
    // keeps mode 1 and has no trailing "|".
    if (componentCount_ >= 2) {
        componentFiles_ += QLatin1Char('|');
        referenceStateMode_ = 2;
    }
}

double clsRefprop::setUpLibrary()
{
    // The buffer sizes bound the texts: a file list over 10000 bytes raises Fault before the
    // library is called.
    TextBuffer<10000> files(componentFiles_, "component file list");
    // The mixture file name is the folder followed directly by the name; no separator is added.
    TextBuffer<255> mixtureFile(fluidpath_ + QStringLiteral("hmx.bnc"), "mixture file name");
    TextBuffer<3> referenceState(QStringLiteral("DEF"), "reference state");
    ErrorText error;
    std::int32_t status = 0;
    // The text lengths follow the other arguments, in the same order as their texts.
    SETUPdll(&componentCount_, files.chars(), mixtureFile.chars(), referenceState.chars(), &status, error.chars(),
             files.length(), mixtureFile.length(), referenceState.length(), error.length());
    // Raising here keeps the fraction conversion and reference set-up from running after a failed
    // set-up.
    checkStatus("SETUPdll", status, error.chars());

    double molarMass = 0;
    // Turns the catalogue's mass fractions into the mole fractions every later routine receives.
    // WMOLdll then rewrites molarMass from those mole fractions.
    XMOLEdll(massFractions_.data(), moleFractions_.data(), &molarMass);
    WMOLdll(moleFractions_.data(), &molarMass);

    double referenceEnthalpy = 0;
    double referenceEntropy = 0;
    double referenceTemperature = 0;
    double referencePressure = 0;
    // The reference values it returns are not kept; only the status is checked.
    SETREFdll(referenceState.chars(), &referenceStateMode_, moleFractions_.data(), &referenceEnthalpy,
              &referenceEntropy, &referenceTemperature, &referencePressure, &status, error.chars(),
              referenceState.length(), error.length());
    checkStatus("SETREFdll", status, error.chars());

    return molarMass;
}

void clsRefprop::checkStatus(const char* routine, std::int32_t status, const char* errorText) const
{
    // The error buffer is read only on failure, so blank text after a successful call never
    // becomes a message.
    if (status != 0)
        throw Fault(QStringLiteral("Properties of %1: %2 failed (status %3): %4")
                        .arg(refrigerant_, QLatin1String(routine))
                        .arg(status)
                        .arg(errorTextOf(errorText))
                        .toStdString());
}

void clsRefprop::unsupportedPair(const char* function, std::int32_t code1, std::int32_t code2) const
{
    MsgBox(QStringLiteral("Aggiungere funzione"));
    // Always throws, so a caller never converts the 0 it started with. The [[noreturn]]
    // declaration lets the dispatch chains end without a return value.
    throw Fault(QStringLiteral("%1 does not support the property codes %2 and %3").arg(QLatin1String(function)).arg(code1).arg(code2).toStdString());
}

clsRefprop::SaturationState clsRefprop::saturationAtTemperature(double t, std::int32_t phase)
{
    SaturationState state;
    state.t = t;
    Composition liquid{};
    Composition vapour{};
    std::int32_t status = 0;
    ErrorText error;
    // phase goes to the library unchanged. The phase compositions the routine also fills are
    // thrown away.
    SATTdll(&t, moleFractions_.data(), &phase, &state.p, &state.liquidDensity, &state.vapourDensity, liquid.data(),
            vapour.data(), &status, error.chars(), error.length());
    checkStatus("SATTdll", status, error.chars());
    return state;
}

clsRefprop::SaturationState clsRefprop::saturationAtPressure(double p, std::int32_t phase)
{
    SaturationState state;
    state.p = p;
    Composition liquid{};
    Composition vapour{};
    std::int32_t status = 0;
    ErrorText error;
    SATPdll(&p, moleFractions_.data(), &phase, &state.t, &state.liquidDensity, &state.vapourDensity, liquid.data(),
            vapour.data(), &status, error.chars(), error.length());
    checkStatus("SATPdll", status, error.chars());
    return state;
}

clsRefprop::FlashState clsRefprop::temperaturePressureFlash(double t, double p)
{
    FlashState state;
    state.t = t;
    state.p = p;
    // The flash fills many outputs; only t, p, d, h and s are copied into the result.
    UnusedFlashOutputs o;
    std::int32_t status = 0;
    ErrorText error;
    TPFLSHdll(&t, &p, moleFractions_.data(), &state.d, &o.liquidDensity, &o.vapourDensity, o.liquid.data(),
              o.vapour.data(), &o.quality, &o.internalEnergy, &state.h, &state.s, &o.cv, &o.cp, &o.speedOfSound,
              &status, error.chars(), error.length());
    checkStatus("TPFLSHdll", status, error.chars());
    return state;
}

clsRefprop::FlashState clsRefprop::pressureEnthalpyFlash(double p, double h)
{
    FlashState state;
    state.p = p;
    state.h = h;
    UnusedFlashOutputs o;
    std::int32_t status = 0;
    ErrorText error;
    PHFLSHdll(&p, &h, moleFractions_.data(), &state.t, &state.d, &o.liquidDensity, &o.vapourDensity, o.liquid.data(),
              o.vapour.data(), &o.quality, &o.internalEnergy, &state.s, &o.cv, &o.cp, &o.speedOfSound, &status,
              error.chars(), error.length());
    checkStatus("PHFLSHdll", status, error.chars());
    return state;
}

clsRefprop::FlashState clsRefprop::pressureEntropyFlash(double p, double s)
{
    FlashState state;
    state.p = p;
    state.s = s;
    UnusedFlashOutputs o;
    std::int32_t status = 0;
    ErrorText error;
    PSFLSHdll(&p, &s, moleFractions_.data(), &state.t, &state.d, &o.liquidDensity, &o.vapourDensity, o.liquid.data(),
              o.vapour.data(), &o.quality, &o.internalEnergy, &state.h, &o.cv, &o.cp, &o.speedOfSound, &status,
              error.chars(), error.length());
    checkStatus("PSFLSHdll", status, error.chars());
    return state;
}

clsRefprop::FlashState clsRefprop::temperatureEntropyFlash(double t, double s)
{
    FlashState state;
    state.t = t;
    state.s = s;
    UnusedFlashOutputs o;
    std::int32_t lowerDensityRoot = 1;
    std::int32_t status = 0;
    ErrorText error;
    TSFLSHdll(&t, &s, moleFractions_.data(), &lowerDensityRoot, &state.p, &state.d, &o.liquidDensity,
              &o.vapourDensity, o.liquid.data(), o.vapour.data(), &o.quality, &o.internalEnergy, &state.h, &o.cv,
              &o.cp, &o.speedOfSound, &status, error.chars(), error.length());
    checkStatus("TSFLSHdll", status, error.chars());
    return state;
}

double clsRefprop::Pressure(double vTemperature, std::int32_t eQuality)
{
    const double t = convert_.ConvertUnitsRefprop(vTemperature, Code::Temperature);
    // eQuality passes straight through as the phase flag. The pressure is returned in application
    // units.
    return convert_.ConvertUnitsApp(saturationAtTemperature(t, eQuality).p, Code::Pressure);
}

double clsRefprop::Temperature(double vValue1, std::int32_t eTypeUnit1, std::int32_t eQuality, double vValue2,
                               std::int32_t eTypeUnit2)
{
    // value2 stays 0 when eTypeUnit2 is None, so no conversion is asked for a code that names no
    // property.
    InputPair in{eTypeUnit1, convert_.ConvertUnitsRefprop(vValue1, eTypeUnit1), eTypeUnit2, 0};
    if (eTypeUnit2 != Code::None)
        in.value2 = convert_.ConvertUnitsRefprop(vValue2, eTypeUnit2);

    double t = 0;
    // Pressure alone is tested first and means saturation. Two codes in either order pick a flash:
    // (Enthalpy, Pressure) reaches pressureEnthalpyFlash through isEither.
    if (in.is(Code::Pressure, Code::None))
        t = saturationAtPressure(in.value1, eQuality).t;
    else if (in.isEither(Code::Pressure, Code::Entropy))
        t = pressureEntropyFlash(in.valueOf(Code::Pressure), in.valueOf(Code::Entropy)).t;
    else if (in.isEither(Code::Pressure, Code::Enthalpy))
        t = pressureEnthalpyFlash(in.valueOf(Code::Pressure), in.valueOf(Code::Enthalpy)).t;
    else
        unsupportedPair("Temperature", eTypeUnit1, eTypeUnit2);
    return convert_.ConvertUnitsApp(t, Code::Temperature);
}

double clsRefprop::Enthalpy(double vValue1, std::int32_t eTypeUnit1, double vValue2, std::int32_t eTypeUnit2)
{
    // Both inputs are converted before dispatch, so a conversion failure is raised even for a pair
    // the function would reject.
    const InputPair in{eTypeUnit1, convert_.ConvertUnitsRefprop(vValue1, eTypeUnit1), eTypeUnit2,
                       convert_.ConvertUnitsRefprop(vValue2, eTypeUnit2)};
    double h = 0;
    // For example, (Entropy, Temperature) takes the third branch and calls
    // temperatureEntropyFlash.
    if (in.isEither(Code::Temperature, Code::Pressure))
        h = temperaturePressureFlash(in.valueOf(Code::Temperature), in.valueOf(Code::Pressure)).h;
    else if (in.isEither(Code::Pressure, Code::Entropy))
        h = pressureEntropyFlash(in.valueOf(Code::Pressure), in.valueOf(Code::Entropy)).h;
    else if (in.isEither(Code::Temperature, Code::Entropy))
        h = temperatureEntropyFlash(in.valueOf(Code::Temperature), in.valueOf(Code::Entropy)).h;
    else
        unsupportedPair("Enthalpy", eTypeUnit1, eTypeUnit2);
    return convert_.ConvertUnitsApp(h, Code::Enthalpy);
}

double clsRefprop::Entropy(double vValue1, std::int32_t eTypeUnit1, double vValue2, std::int32_t eTypeUnit2)
{
    const InputPair in{eTypeUnit1, convert_.ConvertUnitsRefprop(vValue1, eTypeUnit1), eTypeUnit2,
                       convert_.ConvertUnitsRefprop(vValue2, eTypeUnit2)};
    double s = 0;
    // Temperature with enthalpy is not among the pairs and ends in unsupportedPair.
    if (in.isEither(Code::Temperature, Code::Pressure))
        s = temperaturePressureFlash(in.valueOf(Code::Temperature), in.valueOf(Code::Pressure)).s;
    else if (in.isEither(Code::Pressure, Code::Enthalpy))
        s = pressureEnthalpyFlash(in.valueOf(Code::Pressure), in.valueOf(Code::Enthalpy)).s;
    else
        unsupportedPair("Entropy", eTypeUnit1, eTypeUnit2);
    return convert_.ConvertUnitsApp(s, Code::Entropy);
}

double clsRefprop::Density(double vValue1, std::int32_t eTypeUnit1, std::int32_t eQuality, const QVariant& vValue2,
                           std::int32_t eTypeUnit2)
{
    // code2 starts as None, so without vValue2 the dispatch below sees one input.
    InputPair in{eTypeUnit1, convert_.ConvertUnitsRefprop(vValue1, eTypeUnit1), Code::None, 0};
    // An unset QVariant means no second input, and eTypeUnit2 is then ignored.
    if (vValue2.isValid()) {
        const std::optional<double> second = numericValue(vValue2);
        // Unlike an unsupported pair, this case shows a message and returns 0 instead of raising
        // Fault.
        if (!second || eTypeUnit2 == Code::None) {
            MsgBox(QStringLiteral("Il parametro vValue2 non è conforme alle specifiche della funzione"));
            return 0;
        }
        in.code2 = eTypeUnit2;
        in.value2 = convert_.ConvertUnitsRefprop(*second, eTypeUnit2);
    }

    double d = 0;
    // Temperature or pressure alone gives the saturated vapour density at eQuality. The liquid
    // density from the same call is not used.
    if (in.is(Code::Temperature, Code::None))
        d = saturationAtTemperature(in.value1, eQuality).vapourDensity;
    else if (in.isEither(Code::Temperature, Code::Pressure))
        d = temperaturePressureFlash(in.valueOf(Code::Temperature), in.valueOf(Code::Pressure)).d;
    else if (in.is(Code::Pressure, Code::None))
        d = saturationAtPressure(in.value1, eQuality).vapourDensity;
    else
        unsupportedPair("Density", in.code1, in.code2);
    return convert_.ConvertUnitsApp(d, Code::Density);
}
