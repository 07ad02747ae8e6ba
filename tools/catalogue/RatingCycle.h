#pragma once

#include "tools/catalogue/Polygon.h"
#include "tools/catalogue/RefrigerantProperties.h"

#include <map>
#include <utility>

// The refrigerant states of the catalogue's rating conditions at one operating point:
// evaporating and condensing dew temperatures, 10 K suction superheat, 5 K liquid subcooling.
struct RatingStates {
    double pe = 0;       // bar
    double pc = 0;       // bar
    double hSuction = 0; // kJ/kg
    double sSuction = 0; // kJ/(kg K)
    double rhoSuction = 0; // kg/m3
    double hLiquid = 0;  // kJ/kg
    double hIsentropic = 0; // kJ/kg, discharge after isentropic compression
};

// The states depend only on the refrigerant and the point, so every model of every series
// shares them: computed once per point.
class RatingCycle {
public:
    static constexpr double superheat = 10;
    static constexpr double subcooling = 5;

    explicit RatingCycle(RefrigerantProperties& fluid) : m_fluid(fluid) {}

    const RatingStates& at(Point point);
    RefrigerantProperties& fluid() { return m_fluid; }

private:
    RefrigerantProperties& m_fluid;
    std::map<std::pair<double, double>, RatingStates> m_states;
};
