/*
 * Calls the library routines the way an outside program would. Each std::string becomes a
 * fixed-length, blank-padded char buffer, and every argument, lengths included, is passed by
 * address. After each call the routine's status goes into ierr and its trimmed message into herr,
 * so both always describe only the latest call. Results return as Saturation or Flash records: the
 * input fields hold the given values and the others hold what the routine wrote.
 */
#include "RoutineCaller.h"

#include <cstring>

namespace fluids::test {

namespace {
// Length of every error-text buffer; it is passed by address to each routine.
int32_t lherr = 255;

// The buffer has no terminating zero and is blank-padded to length. Longer text is cut, so "DEF"
// fills a buffer of 3 exactly.
std::vector<char> buffer(const std::string& text, size_t length)
{
    std::vector<char> b(length, ' ');
    std::memcpy(b.data(), text.data(), std::min(text.size(), length));
    return b;
}
} // namespace

// Reads exactly 255 characters and trims trailing blanks. An all-blank buffer gives npos, which
// plus one wraps to 0 and erases everything, leaving "".
void RoutineCaller::readError(const char* b)
{
    herr.assign(b, 255);
    herr.erase(herr.find_last_not_of(' ') + 1);
}

int32_t RoutineCaller::setUp(const std::string& files, int32_t nc, const std::string& mixture)
{
    // The lengths 10000, 255 and 3 passed below must match these buffer sizes. The reference is
    // always "DEF" here.
    auto hf = buffer(files, 10000), hm = buffer(mixture, 255), hr = buffer("DEF", 3), he = buffer("", 255);
    int32_t l1 = 10000, l2 = 255, l3 = 3;
    SETUPdll(&nc, hf.data(), hm.data(), hr.data(), &ierr, he.data(), &l1, &l2, &l3, &lherr);
    readError(he.data());
    return ierr;
}

int32_t RoutineCaller::setReference(const std::string& code, int32_t mode)
{
    auto hr = buffer(code, 3), he = buffer("", 255);
    // Zero-filled composition and reference values handed to SETREFdll.
    std::array<double, 20> x0{};
    double h0 = 0, s0 = 0, t0 = 0, p0 = 0;
    int32_t l3 = 3;
    SETREFdll(hr.data(), &mode, x0.data(), &h0, &s0, &t0, &p0, &ierr, he.data(), &l3, &lherr);
    readError(he.data());
    return ierr;
}

// z is taken by value, and its copy's data goes to the routine. r.T keeps the input so the record
// holds both the given and computed values.
RoutineCaller::Saturation RoutineCaller::satT(double T, std::array<double, 20> z, int32_t kph)
{
    Saturation r;
    r.T = T;
    auto he = buffer("", 255);
    SATTdll(&T, z.data(), &kph, &r.p, &r.rhoL, &r.rhoV, r.x.data(), r.y.data(), &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

RoutineCaller::Saturation RoutineCaller::satP(double p, std::array<double, 20> z, int32_t kph)
{
    Saturation r;
    r.p = p;
    auto he = buffer("", 255);
    // The same argument order as SATTdll, with p given and T returned.
    SATPdll(&p, z.data(), &kph, &r.T, &r.rhoL, &r.rhoV, r.x.data(), r.y.data(), &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

RoutineCaller::Flash RoutineCaller::tp(double T, double p, std::array<double, 20> z)
{
    Flash r;
    r.T = T;
    r.p = p;
    auto he = buffer("", 255);
    // TP outputs, in the routine's order: densities, phase compositions, q, e, h, s, cv, cp and w.
    TPFLSHdll(&T, &p, z.data(), &r.D, &r.Dl, &r.Dv, r.x.data(), r.y.data(), &r.q, &r.e, &r.h, &r.s, &r.cv, &r.cp, &r.w,
              &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

RoutineCaller::Flash RoutineCaller::ph(double p, double h, std::array<double, 20> z)
{
    Flash r;
    r.p = p;
    r.h = h;
    auto he = buffer("", 255);
    // PH returns T and takes h as input, so h is missing from the output list and s takes its
    // place.
    PHFLSHdll(&p, &h, z.data(), &r.T, &r.D, &r.Dl, &r.Dv, r.x.data(), r.y.data(), &r.q, &r.e, &r.s, &r.cv, &r.cp, &r.w,
              &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

RoutineCaller::Flash RoutineCaller::ps(double p, double s, std::array<double, 20> z)
{
    Flash r;
    r.p = p;
    r.s = s;
    auto he = buffer("", 255);
    PSFLSHdll(&p, &s, z.data(), &r.T, &r.D, &r.Dl, &r.Dv, r.x.data(), r.y.data(), &r.q, &r.e, &r.h, &r.cv, &r.cp, &r.w,
              &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

RoutineCaller::Flash RoutineCaller::ts(double T, double s, std::array<double, 20> z, int32_t kr)
{
    Flash r;
    r.T = T;
    r.s = s;
    auto he = buffer("", 255);
    // TS also takes the root flag kr and returns p.
    TSFLSHdll(&T, &s, z.data(), &kr, &r.p, &r.D, &r.Dl, &r.Dv, r.x.data(), r.y.data(), &r.q, &r.e, &r.h, &r.cv, &r.cp,
              &r.w, &ierr, he.data(), &lherr);
    readError(he.data());
    return r;
}

} // namespace fluids::test
