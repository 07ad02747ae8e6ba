#pragma once

#include <stdexcept>

// An economizer search that cannot come to an end: its pass limit, or the pressure
// iteration of the cycle, ran out. The search reports it as a target that cannot be met.
class EconomizerStop : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
