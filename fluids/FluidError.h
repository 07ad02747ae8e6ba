#pragma once

#include <stdexcept>
#include <string>

namespace fluids {

// Status codes the routines hand back in ierr; 0 is success.
enum class FluidStatus : int {
    NotSetUp = 101,
    FileNotFound = 102,
    FileUnreadable = 103,
    MixtureDataMissing = 104,
    BadComposition = 105,
    UnsupportedReference = 106,
    InputNotFinite = 201,
    TemperatureOutOfRange = 202,
    PressureOutOfRange = 203,
    StateOutOfRange = 204,
    NoConvergence = 301,
    ResultNotFinite = 302,
};

// Thrown by the models and algorithms; the routines turn it into ierr and herr.
class FluidError : public std::runtime_error {
public:
    FluidError(FluidStatus status, const std::string& text) : std::runtime_error(text), m_status(status) {}
    FluidStatus status() const { return m_status; }

private:
    FluidStatus m_status;
};

} // namespace fluids
