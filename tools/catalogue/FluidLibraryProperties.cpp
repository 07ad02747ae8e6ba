/*
 * Implements the refrigerant property interface on top of the fluid library's routines. The
 * constructor joins the component files with '|', pads fixed-length text buffers, runs the set-up,
 * turns mass fractions into mole fractions and sets the default reference state. Each query
 * converts Celsius to kelvin and bar to kPa, passes the stored mole fractions, and turns molar
 * results into per-mass ones with the molar mass. Any non-zero error code becomes an exception
 * carrying the library's message and the state asked for.
 */
#include "tools/catalogue/FluidLibraryProperties.h"

#include "fluids/routines.h"
#include "tools/catalogue/NumberText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The library takes kelvin and kPa; the public methods take Celsius and bar.
constexpr double kelvin = 273.15;
constexpr double kPaPerBar = 100;

// The library returns its message in a fixed-length buffer padded with blanks or nulls. The count
// 2 makes the null character part of the set to strip, and an all-padding buffer gives an empty
// string.
std::string trimmed(const char* text, int length)
{
    std::string s(text, static_cast<size_t>(length));
    const size_t end = s.find_last_not_of(" \0", std::string::npos, 2);
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

void check(int32_t ierr, const char* herr, const std::string& what)
{
    if (ierr != 0)
        throw std::runtime_error(what + ": " + trimmed(herr, 255));
}

std::string pointText(const char* name, double a, const char* nameB, double b)
{
    return std::string(name) + "=" + fixedText(a, 6) + " " + nameB + "=" + fixedText(b, 6);
}

} // namespace

FluidLibraryProperties::FluidLibraryProperties(const std::string& fluidFolder, const std::vector<FluidComponent>& components)
{
    // The upper limit of 20 matches the size of m_moles and of the composition arrays passed to
    // every routine.
    if (components.empty() || components.size() > m_moles.size())
        throw std::runtime_error("a refrigerant needs 1 to 20 components");
    std::string files;
    std::array<double, 20> masses{};
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            files += "|";
        files += fluidFolder + "/" + components[i].file;
        masses[i] = components[i].massFraction;
    }
    // With more than one component, the file list also ends with a separator.
    if (components.size() > 1)
        files += "|";
    std::string fileBuffer = files;
    // The library reads fixed-length strings, so each buffer is padded with blanks to the length
    // passed in lFiles, lMix, lRef or lErr.
    fileBuffer.resize(10000, ' ');
    std::string mixBuffer = fluidFolder + "/hmx.bnc";
    mixBuffer.resize(255, ' ');
    char reference[4] = "DEF";
    char herr[256] = {};
    int32_t nc = static_cast<int32_t>(components.size());
    int32_t ierr = 0, lFiles = 10000, lMix = 255, lRef = 3, lErr = 255;
    SETUPdll(&nc, fileBuffer.data(), mixBuffer.data(), reference, &ierr, herr, &lFiles, &lMix, &lRef, &lErr);
    check(ierr, herr, "set-up of " + files);
    // Mass fractions become mole fractions and a molar mass; WMOL then recomputes the molar mass
    // from the mole fractions.
    XMOLEdll(masses.data(), m_moles.data(), &m_molarMass);
    WMOLdll(m_moles.data(), &m_molarMass);
    // Mode 2 for a mixture, 1 for a pure fluid.
    int32_t mode = components.size() > 1 ? 2 : 1;
    double h0 = 0, s0 = 0, t0 = 0, p0 = 0;
    SETREFdll(reference, &mode, m_moles.data(), &h0, &s0, &t0, &p0, &ierr, herr, &lRef, &lErr);
    check(ierr, herr, "reference state of " + files);
}

// kind 1 asks for the bubble point and 2 for the dew point, as the wrappers below show.
double FluidLibraryProperties::saturationPressure(double T, int kind)
{
    double t = T + kelvin, p = 0, rhol = 0, rhov = 0;
    std::array<double, 20> x{}, y{};
    int32_t kph = kind, ierr = 0, lErr = 255;
    char herr[256] = {};
    SATTdll(&t, m_moles.data(), &kph, &p, &rhol, &rhov, x.data(), y.data(), &ierr, herr, &lErr);
    check(ierr, herr, "saturation at T=" + fixedText(T, 6));
    return p / kPaPerBar;
}

double FluidLibraryProperties::saturationTemperature(double p, int kind)
{
    double pk = p * kPaPerBar, t = 0, rhol = 0, rhov = 0;
    std::array<double, 20> x{}, y{};
    int32_t kph = kind, ierr = 0, lErr = 255;
    char herr[256] = {};
    SATPdll(&pk, m_moles.data(), &kph, &t, &rhol, &rhov, x.data(), y.data(), &ierr, herr, &lErr);
    check(ierr, herr, "saturation at p=" + fixedText(p, 6));
    return t - kelvin;
}

double FluidLibraryProperties::dewPressure(double T) { return saturationPressure(T, 2); }
double FluidLibraryProperties::bubblePressure(double T) { return saturationPressure(T, 1); }
double FluidLibraryProperties::dewTemperature(double p) { return saturationTemperature(p, 2); }
double FluidLibraryProperties::bubbleTemperature(double p) { return saturationTemperature(p, 1); }

FluidState FluidLibraryProperties::atTP(double T, double p)
{
    double t = T + kelvin, pk = p * kPaPerBar, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
    std::array<double, 20> x{}, y{};
    int32_t ierr = 0, lErr = 255;
    char herr[256] = {};
    TPFLSHdll(&t, &pk, m_moles.data(), &d, &dl, &dv, x.data(), y.data(), &q, &e, &h, &s, &cv, &cp, &w, &ierr, herr, &lErr);
    check(ierr, herr, "state at " + pointText("T", T, "p", p));
    // The molar enthalpy and entropy are divided by the molar mass, and the density is multiplied
    // by it.
    return {T, h / m_molarMass, s / m_molarMass, d * m_molarMass};
}

FluidState FluidLibraryProperties::atPH(double p, double hMass)
{
    // The per-mass enthalpy is turned into a molar one before the flash; the returned state gives
    // the caller's hMass back as it was.
    double pk = p * kPaPerBar, h = hMass * m_molarMass, t = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, s = 0, cv = 0, cp = 0, w = 0;
    std::array<double, 20> x{}, y{};
    int32_t ierr = 0, lErr = 255;
    char herr[256] = {};
    PHFLSHdll(&pk, &h, m_moles.data(), &t, &d, &dl, &dv, x.data(), y.data(), &q, &e, &s, &cv, &cp, &w, &ierr, herr, &lErr);
    check(ierr, herr, "state at " + pointText("p", p, "h", hMass));
    return {t - kelvin, hMass, s / m_molarMass, d * m_molarMass};
}

FluidState FluidLibraryProperties::atPS(double p, double sMass)
{
    double pk = p * kPaPerBar, s = sMass * m_molarMass, t = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, cv = 0, cp = 0, w = 0;
    std::array<double, 20> x{}, y{};
    int32_t ierr = 0, lErr = 255;
    char herr[256] = {};
    PSFLSHdll(&pk, &s, m_moles.data(), &t, &d, &dl, &dv, x.data(), y.data(), &q, &e, &h, &cv, &cp, &w, &ierr, herr, &lErr);
    check(ierr, herr, "state at " + pointText("p", p, "s", sMass));
    return {t - kelvin, h / m_molarMass, sMass, d * m_molarMass};
}
