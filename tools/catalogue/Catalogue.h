#pragma once

#include "tools/catalogue/MotorModel.h"

#include <optional>
#include <string>
#include <vector>

// The catalogue's rows as the generator produces them, table by table.

struct CompressorRow {
    std::string refrigerant, series, model, sequence;
    double fla = 0, fla2 = 0;
    std::string vi; // empty: Null
    std::string polynomialId;
    bool inverter = false;
    std::vector<double> inverterQ0{0, 0, 0}, inverterPta{0, 0, 0}, inverterCa{0, 0, 0};
    bool fullSmallMotor = false, smallMotorStandard = false;
    int startMode = 0;
    double ctsca = 0, kForo = 0, kPerdita = 0, sez = 0;
    double oilCoolingLimit = 0, oilCoolingLimitEconomized = 0, value1 = 0;
    std::string dischargePolynomialId; // "-" without correlation
    int motorFull = 0, motorSmall = 0;
    std::string limitId, limitEconomizedId;
    int market = 0;
};

struct PolynomialRow {
    std::string id;
    int type = 0;
    double field = 0;
    std::vector<double> c; // 10, or 9 for type 3
};

struct MotorRow {
    int id = 0;
    MotorData data;
};

struct LimitRow {
    std::string id;
    int type = 0;
    std::string points;
};

struct FluidRow {
    std::string refrigerant, file;
    double massFraction = 0;
};

// How closely one fitted correlation reproduces the physical model on its grid.
struct FitRecord {
    std::string what;   // polynomial id, type and field, or motor id
    double worst = 0;   // relative (fraction) for capacity, power and frequency corrections; K or A otherwise
    bool relative = true;
};

struct Catalogue {
    std::vector<std::pair<std::string, std::string>> refrigerants; // id, description
    std::vector<FluidRow> fluids;
    std::vector<CompressorRow> compressors;
    std::vector<PolynomialRow> polynomials;
    std::vector<MotorRow> motors;
    std::vector<LimitRow> limits;
    std::vector<FitRecord> fits;
};
