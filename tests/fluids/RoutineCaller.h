/*
 * Declares RoutineCaller, a test helper that wraps the library routines behind std::string and
 * fixed 20-slot composition arrays. It keeps the status and message of the latest call in ierr and
 * herr.
 */
#pragma once

#include "fluids/routines.h"

#include <array>
#include <string>
#include <vector>

namespace fluids::test {

// Calls the routines the way the program does: fixed text buffers, every argument by address.
struct RoutineCaller {
    // -1 until the first call, so a status is never mistaken for success before any routine has
    // run.
    int32_t ierr = -1;
    std::string herr;

    int32_t setUp(const std::string& files, int32_t nc, const std::string& mixture = "hmx.bnc");
    int32_t setReference(const std::string& code, int32_t mode);

    struct Saturation {
        double T = 0, p = 0, rhoL = 0, rhoV = 0;
        std::array<double, 20> x{}, y{};
    };
    Saturation satT(double T, std::array<double, 20> z, int32_t kph);
    Saturation satP(double p, std::array<double, 20> z, int32_t kph);

    struct Flash {
        double T = 0, p = 0, D = 0, Dl = 0, Dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
        std::array<double, 20> x{}, y{};
    };
    Flash tp(double T, double p, std::array<double, 20> z);
    Flash ph(double p, double h, std::array<double, 20> z);
    Flash ps(double p, double s, std::array<double, 20> z);
    // kr is passed to TSFLSHdll as is and defaults to 1.
    Flash ts(double T, double s, std::array<double, 20> z, int32_t kr = 1);

private:
    void readError(const char* buffer);
};

} // namespace fluids::test
