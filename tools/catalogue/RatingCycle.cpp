/*
 * Computes the rating-cycle states for an operating point once, keyed by its exact (x, y) pair,
 * and returns a reference into a std::map, which stays valid as more points are added.
 */
#include "tools/catalogue/RatingCycle.h"

const RatingStates& RatingCycle::at(Point point)
{
    const auto key = std::make_pair(point.x, point.y);
    const auto found = m_states.find(key);
    if (found != m_states.end())
        return found->second;
    RatingStates s;
    // x is the evaporating and y the condensing dew temperature, in C.
    s.pe = m_fluid.dewPressure(point.x);
    s.pc = m_fluid.dewPressure(point.y);
    const FluidState suction = m_fluid.atTP(point.x + superheat, s.pe);
    s.hSuction = suction.h;
    s.sSuction = suction.s;
    s.rhoSuction = suction.rho;
    // The liquid state lies 5 K below the bubble temperature at the condensing pressure.
    s.hLiquid = m_fluid.atTP(m_fluid.bubbleTemperature(s.pc) - subcooling, s.pc).h;
    s.hIsentropic = m_fluid.atPS(s.pc, s.sSuction).h;
    return m_states.emplace(key, s).first->second;
}
