/*
 * Holds every unit name the converter knows, grouped by property letter, each with the rule that
 * takes a value in that unit to the property's base unit. On the first lookup the rows are
 * flattened into a hash keyed by letter and name, so each alias of a row maps to its own copy of
 * the row's rule. findUnitRule is the only way in: callers pass an upper-cased letter and unit
 * name and get the rule or nullptr.
 */
#include "model/clsConvertUnits.h"

#include <QHash>

#include <initializer_list>

namespace {

// 5/9 as the tables have always used it: multiplied and divided as this double.
constexpr double fiveNinths = 0.5555555555555556;
// The imperial rows are built on these few constants, so changing one moves every row that uses
// it; poundMass, for example, feeds btuPerPound, poundPerCubicFoot, the lb viscosities and the LB
// and GRAIN masses.
constexpr double poundMass = 0.45359237;                // kg
constexpr double foot = 0.3048;                         // m
constexpr double poundForce = 4.4482216152605005;       // N
constexpr double psi = 0.006894757293168363;            // MPa
constexpr double btuPerPound = 1.0543502644888891 / poundMass;
// The divisor is foot³ (0.3048³ m³), which makes this kg/m³ per lb/ft³; the same number turns
// lbmol/ft³ into mol/L, so the LBMOL rows use it without the molar mass.
constexpr double poundPerCubicFoot = poundMass / 0.028316846592; // kg/m^3 per lb/ft^3
constexpr double slugPerCubicFoot = 515.3788183931965;
constexpr double poundPerGallon = 119.82642731689664;
// This is both the ATM factor and the offset that PSIG adds, so 0 psig goes to 0.101325 MPa
// absolute.
constexpr double atmosphere = 0.101325;                 // MPa

// base = v × f; KPA with f = 0.001 turns 250 kPa into 0.25 MPa.
constexpr UnitRule scaled(double f) { return {UnitRule::Form::Scaled, f, UnitRule::MolarMass::Unused, 0, 0}; }
// The factor is multiplied by the molar mass in g/mol: 1 J/g with a molar mass of 18 gives 18
// J/mol.
constexpr UnitRule timesMolarMass(double f) { return {UnitRule::Form::Scaled, f, UnitRule::MolarMass::Times, 0, 0}; }
constexpr UnitRule perMolarMass(double f) { return {UnitRule::Form::Scaled, f, UnitRule::MolarMass::Per, 0, 0}; }
// base = (v + before) × f + after; the F row gives (32 + 459.67) × 5/9 ≈ 273.15 K.
constexpr UnitRule affine(double before, double f, double after)
{
    return {UnitRule::Form::Scaled, f, UnitRule::MolarMass::Unused, before, after};
}
// k / v is its own inverse, so one rule serves both directions: 22 400 cm³/mol with k = 1000 gives
// about 0.0446 mol/L.
constexpr UnitRule reciprocal(double k) { return {UnitRule::Form::Reciprocal, k, UnitRule::MolarMass::Unused, 0, 0}; }
constexpr UnitRule reciprocalPerMolarMass(double k)
{
    return {UnitRule::Form::Reciprocal, k, UnitRule::MolarMass::Per, 0, 0};
}

// The names of a row are aliases sharing one rule under one letter; the same name may appear under
// another letter because every key includes the letter.
struct TableRow
{
    const char* letter;
    std::initializer_list<const char*> names;
    UnitRule rule;
};

// Base units: T kelvin, P MPa, D mol/L, H J/mol, S J/(mol K), W m/s, U Pa s,
// K mW/(m K), N N/m, M kg.
const TableRow tableRows[] = {
    {"T", {"K"}, scaled(1)},
    {"T", {"C"}, affine(273.15, 1, 0)},
    {"T", {"R"}, scaled(fiveNinths)},
    {"T", {"F"}, affine(459.67, fiveNinths, 0)},

    {"P", {"PA"}, scaled(0.000001)},
    {"P", {"KPA"}, scaled(0.001)},
    {"P", {"MPA"}, scaled(1)},
    {"P", {"GPA"}, scaled(1000)},
    {"P", {"BAR"}, scaled(0.1)},
    {"P", {"KBAR"}, scaled(100)},
    {"P", {"ATM"}, scaled(atmosphere)},
    {"P", {"KG/CM^2", "KGF/CM^2", "ATA", "AT", "ATMA"}, scaled(9.80665 / 100)},
    {"P", {"PSIA", "PSI"}, scaled(psi)},
    {"P", {"PSF"}, scaled(psi / 144)},
    {"P", {"TORR", "MMHG"}, scaled(0.00013332236842105263)},
    {"P", {"CMHG"}, scaled(0.0013332236842105263)},
    {"P", {"INHG"}, scaled(0.0033863881578947365)},
    {"P", {"INH2O"}, scaled(0.000249082)},
    {"P", {"PSIG"}, affine(0, psi, atmosphere)},

    {"D", {"MOL/L", "MOL/DM^3", "KMOL/M^3"}, scaled(1)},
    {"D", {"MOL/CC", "MOL/CM^3"}, scaled(1000)},
    {"D", {"MOL/M^3"}, scaled(0.001)},
    {"D", {"KG/M^3", "G/L", "G/DM^3"}, perMolarMass(1)},
    {"D", {"KG/L", "KG/DM^3", "G/CM^3", "G/CC", "G/ML"}, perMolarMass(1000)},
    {"D", {"LB/FT^3", "LBM/FT^3"}, perMolarMass(poundPerCubicFoot)},
    {"D", {"LBMOL/FT^3"}, scaled(poundPerCubicFoot)},
    {"D", {"SLUG/FT^3"}, perMolarMass(slugPerCubicFoot)},
    {"D", {"LB/GAL"}, perMolarMass(poundPerGallon)},
    {"D", {"L/MOL", "DM^3/MOL", "M^3/KMOL"}, reciprocal(1)},
    {"D", {"CC/MOL", "CM^3/MOL", "ML/MOL"}, reciprocal(1000)},
    {"D", {"M^3/MOL"}, reciprocal(0.001)},
    {"D", {"M^3/KG"}, reciprocalPerMolarMass(1)},
    {"D", {"L/KG", "DM^3/KG", "CM^3/G", "CC/G", "ML/G"}, reciprocalPerMolarMass(1000)},
    {"D", {"FT^3/LB", "FT^3/LBM"}, reciprocalPerMolarMass(poundPerCubicFoot)},
    {"D", {"FT^3/LBMOL"}, reciprocal(poundPerCubicFoot)},
    {"D", {"FT^3/SLUG"}, reciprocalPerMolarMass(slugPerCubicFoot)},

    {"H", {"KJ/KMOL", "J/MOL"}, scaled(1)},
    {"H", {"KJ/MOL"}, scaled(1000)},
    {"H", {"MJ/MOL"}, scaled(1000000)},
    {"H", {"J/G", "KJ/KG"}, timesMolarMass(1)},
    {"H", {"M^2/S^2"}, timesMolarMass(0.001)},
    {"H", {"FT^2/S^2"}, timesMolarMass(foot * foot / 1000)},
    {"H", {"KCAL/KMOL", "CAL/MOL"}, scaled(4.184)},
    {"H", {"KCAL/KG", "CAL/G"}, timesMolarMass(4.184)},
    {"H", {"BTU/LB", "BTU/LBM"}, timesMolarMass(btuPerPound)},
    {"H", {"BTU/LBMOL"}, scaled(btuPerPound)},

    {"S", {"KJ/KMOL-K", "J/MOL-K"}, scaled(1)},
    {"S", {"KJ/MOL-K"}, scaled(1000)},
    {"S", {"J/G-K", "KJ/KG-K"}, timesMolarMass(1)},
    {"S", {"J/KG-K"}, timesMolarMass(0.001)},
    {"S", {"BTU/LB-R", "BTU/LBM-R"}, timesMolarMass(btuPerPound / fiveNinths)},
    {"S", {"BTU/LBMOL-R"}, scaled(btuPerPound / fiveNinths)},
    {"S", {"CAL/G-C", "CAL/G-K", "KCAL/KG-K", "KCAL/KG-C"}, timesMolarMass(4.184)},
    {"S", {"CAL/MOL-C", "CAL/MOL-K"}, scaled(4.184)},
    {"S", {"FT-LBF/LBMOL-R"}, scaled(1.3558179483314003 / poundMass / fiveNinths / 1000)},

    {"W", {"M/S"}, scaled(1)},
    {"W", {"CM/S"}, scaled(0.01)},
    {"W", {"KM/H"}, scaled(1000.0 / 3600)},
    {"W", {"FT/S"}, scaled(foot)},
    {"W", {"IN/S"}, scaled(0.0254)},
    {"W", {"MPH", "MILE/H"}, scaled(1609.344 / 3600)},
    {"W", {"KNOT"}, scaled(0.5144444444)},
    {"W", {"MACH"}, scaled(346.18754370724093)},

    {"U", {"KG/M-S", "PA-S"}, scaled(1)},
    {"U", {"MPA-S", "CENTIPOISE"}, scaled(0.001)},
    {"U", {"UPA-S"}, scaled(0.000001)},
    {"U", {"POISE", "G/CM-S"}, scaled(0.1)},
    {"U", {"MPOISE", "MILLIPOISE"}, scaled(0.0001)},
    {"U", {"UPOISE", "MICROPOISE"}, scaled(0.0000001)},
    {"U", {"LB/FT-S", "LBM/FT-S"}, scaled(poundMass / foot)},
    {"U", {"LBF-S/FT^2"}, scaled(poundForce / (foot * foot))},
    {"U", {"LB/FT-H", "LBM/FT-H"}, scaled(poundMass / foot / 3600)},

    {"K", {"MW/M-K"}, scaled(1)},
    {"K", {"W/M-K", "KG-M/S^3-K"}, scaled(1000)},
    {"K", {"G-CM/S^3-K"}, scaled(0.01)},
    {"K", {"CAL/S-CM-K"}, scaled(418400)},
    {"K", {"KCAL/HR-M-K"}, scaled(418400000.0 / 100 / 3600)},
    {"K", {"LB-FT/S^3-F", "LBM-FT/S^3-F"}, scaled(138.254954376 / fiveNinths)},
    {"K", {"LBF/S-F"}, scaled(4448.221615260501 / fiveNinths)},
    {"K", {"BTU/H-FT-F"}, scaled(1729.5772055263933)},

    {"N", {"N/M"}, scaled(1)},
    {"N", {"MN/M", "DYN/CM", "DYNE/CM"}, scaled(0.001)},
    {"N", {"LBF/FT"}, scaled(14.59390293720637)},

    {"M", {"KG"}, scaled(1)},
    {"M", {"G"}, scaled(0.001)},
    {"M", {"MG"}, scaled(0.000001)},
    {"M", {"LB", "LBM"}, scaled(poundMass)},
    {"M", {"GRAIN"}, scaled(poundMass / 7000)},
    {"M", {"SLUG"}, scaled(poundForce / foot)},
    {"M", {"TON"}, scaled(907.18474)},
    {"M", {"TONNE"}, scaled(1000)},
};

// For example "P|KPA"; the bar keeps the letter apart from the start of the name.
QString tableKey(const QString& letter, const QString& unitName)
{
    return letter + QLatin1Char('|') + unitName;
}

QHash<QString, UnitRule> buildTable()
{
    QHash<QString, UnitRule> table;
    // QHash::insert replaces an existing key, so a later row with the same letter and name would
    // win.
    for (const TableRow& row : tableRows) {
        for (const char* name : row.names)
            table.insert(tableKey(QLatin1String(row.letter), QLatin1String(name)), row.rule);
    }
    return table;
}

} // namespace

const UnitRule* findUnitRule(const QString& letter, const QString& unitName)
{
    // Built on the first call only; C++ makes this local static's initialization happen once even
    // across threads, and the hash is not changed afterwards, so returned pointers stay valid.
    static const QHash<QString, UnitRule> table = buildTable();
    // The match is exact and case-sensitive: "kpa" is not found, which is why callers upper-case
    // first.
    const auto found = table.constFind(tableKey(letter, unitName));
    return found == table.constEnd() ? nullptr : &found.value();
}
