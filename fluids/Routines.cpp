// The routine interface: thin wrappers that keep the current fluid, check and normalise the
// inputs, and turn every failure into ierr, herr and NaN outputs.

#include "fluids/routines.h"

#include "fluids/FluidError.h"
#include "fluids/FluidSetup.h"
#include "fluids/RecentAnswers.h"
#include "fluids/UpperVectorState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace {

using namespace fluids;

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The one fluid all routines share. SETUPdll replaces it, and other routines read it, through
// fluid() where an empty one must become NotSetUp.
std::unique_ptr<Fluid>& current()
{
    static std::unique_ptr<Fluid> fluid;
    return fluid;
}

// Reads a fixed-length, blank-padded text. It stops at the first NUL within the length and drops
// trailing blanks, so "DEF   " with length 6 gives "DEF". A null pointer or a non-positive length
// gives the empty text.
std::string readText(const char* buffer, const int32_t* length)
{
    if (!buffer || !length || *length <= 0)
        return {};
    const size_t n = strnlen(buffer, size_t(*length));
    std::string s(buffer, n);
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// Blanks all length bytes, then copies the text over them, cut to fit, and writes no NUL: "abc"
// into length 5 leaves "abc  ".
void writeText(char* buffer, const int32_t* length, const std::string& text)
{
    if (!buffer || !length || *length <= 0)
        return;
    const size_t n = size_t(*length);
    std::memset(buffer, ' ', n);
    std::memcpy(buffer, text.data(), std::min(n, text.size()));
}

void succeed(int32_t* ierr, char* herr, int32_t* lherr)
{
    *ierr = 0;
    // A successful call leaves herr all blanks.
    writeText(herr, lherr, "");
}

void fail(int32_t* ierr, char* herr, int32_t* lherr, int code, const std::string& text)
{
    *ierr = code;
    writeText(herr, lherr, text);
}

// Throws rather than returning null, so inside guarded a call before a successful SETUPdll ends as
// ierr NotSetUp.
Fluid& fluid()
{
    if (!current())
        throw FluidError(FluidStatus::NotSetUp, "no fluid is set up (SETUPdll has not succeeded)");
    return *current();
}

// The composition of the call: nc mole fractions, non-negative, normalised to sum 1.
Composition composition(const double* z, const Fluid& f)
{
    // Entries past nc stay zero, and copyComposition hands back the whole array.
    Composition c{};
    const int nc = f.componentCount();
    // A pure fluid's composition is always 1; z is not read at all.
    if (nc == 1) {
        c[0] = 1;
        return c;
    }
    double sum = 0;
    for (int i = 0; i < nc; ++i) {
        if (!std::isfinite(z[i]) || z[i] < 0)
            throw FluidError(FluidStatus::BadComposition, "mole fraction " + std::to_string(i + 1) + " is not a non-negative number");
        sum += z[i];
    }
    // Example: {2, 6} normalises to {0.25, 0.75}, while {0, 0} passes the loop and is refused
    // here.
    if (!(sum > 0))
        throw FluidError(FluidStatus::BadComposition, "the mole fractions sum to zero");
    for (int i = 0; i < nc; ++i)
        c[i] = z[i] / sum;
    return c;
}

void copyComposition(double* out, const Composition& c)
{
    // Copies every entry of the array, the zeros past nc included, so out must have room for the
    // whole Composition.
    std::copy(c.begin(), c.end(), out);
}

// Success only with numbers: an equation that breaks down at a state must not hand back
// infinities or NaN as if they were its answer.
void requireFiniteResult(std::span<const double> values)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        throw FluidError(FluidStatus::ResultNotFinite, "the equation gives no finite result at this state");
}

void requireFiniteResult(std::initializer_list<double> values)
{
    requireFiniteResult(std::span<const double>(values.begin(), values.size()));
}

void fillNaN(double* out)
{
    std::fill(out, out + maxComponents, NaN);
}

// Runs body with clean vector registers (see UpperVectorState.h); a FluidError or any other
// exception becomes a status and a text.
template <class Body, class OnFailure>
void guarded(int32_t* ierr, char* herr, int32_t* lherr, Body body, OnFailure onFailure)
{
    clearUpperVectorState();
    try {
        body();
        // Reached only when body returned normally; the return keeps onFailure from running.
        succeed(ierr, herr, lherr);
        return;
    } catch (const FluidError& e) {
        fail(ierr, herr, lherr, int(e.status()), e.what());
    } catch (const std::exception& e) {
        // Any other std::exception is reported as NoConvergence with its own text.
        fail(ierr, herr, lherr, int(FluidStatus::NoConvergence), e.what());
    }
    // Runs after either kind of failure, to replace the outputs with NaN.
    onFailure();
}

// Points at the caller's outputs. Each flash routine points the slots of its two inputs at locals,
// so write() never overwrites what the caller passed in.
struct FlashOutputs {
    double* t;
    double* p;
    double* d;
    double* dl;
    double* dv;
    double* x;
    double* y;
    double* q;
    double* e;
    double* h;
    double* s;
    double* cv;
    double* cp;
    double* w;

    void write(const FlashResult& r) const
    {
        // All checks come before the first store, so a non-finite result leaves the outputs
        // untouched until onFailure writes NaN.
        requireFiniteResult({r.T, r.p, r.rho, r.rhoL, r.rhoV, r.q, r.u, r.h, r.s, r.cv, r.cp, r.w});
        requireFiniteResult(r.x);
        requireFiniteResult(r.y);
        *t = r.T;
        *p = r.p;
        *d = r.rho;
        *dl = r.rhoL;
        *dv = r.rhoV;
        copyComposition(x, r.x);
        copyComposition(y, r.y);
        *q = r.q;
        *e = r.u;
        *h = r.h;
        *s = r.s;
        *cv = r.cv;
        *cp = r.cp;
        *w = r.w;
    }
    void writeNaN() const
    {
        for (double* v : {t, p, d, dl, dv, q, e, h, s, cv, cp, w})
            *v = NaN;
        fillNaN(x);
        fillNaN(y);
    }
};

SaturationKind saturationKind(const int32_t* kph)
{
    if (*kph != 1 && *kph != 2)
        throw FluidError(FluidStatus::StateOutOfRange, "phase flag " + std::to_string(*kph) + " is neither 1 (bubble point) nor 2 (dew point)");
    return SaturationKind(*kph);
}

} // namespace

extern "C" {

void SETUPdll(int32_t* nc, char* hfiles, char* hfmix, char* hrf, int32_t* ierr, char* herr, int32_t* lhfiles,
              int32_t* lhfmix, int32_t* lhrf, int32_t* lherr)
{
    guarded(ierr, herr, lherr, [&] {
        // The old fluid is dropped first, so after a failed setup no fluid remains and later calls
        // fail with NotSetUp instead of using the previous one.
        current().reset();
        const std::string reference = readText(hrf, lhrf);
        // A blank reference is accepted here as well as "DEF".
        if (!reference.empty() && reference != "DEF")
            throw FluidError(FluidStatus::UnsupportedReference, "reference state \"" + reference + "\" is not available; only \"DEF\"");
        // From here on every routine goes through the answer memory of rememberRecentAnswers.
        current() = rememberRecentAnswers(setUpFluid(*nc, readText(hfiles, lhfiles), readText(hfmix, lhfmix)));
    }, [] {});
}

// Not guarded, so there is no status. The outputs stay NaN when no fluid is set up or the amounts
// do not sum to a positive finite number. It computes x_i = (w_i/M_i)/sum(w_j/M_j) and wmix = sum
// w / sum(w/M). For example, w {0.5, 0.5} with M {20, 40} gives 0.025 + 0.0125 = 0.0375, so x is
// {2/3, 1/3} and wmix is about 26.67.
void XMOLEdll(double* xkg, double* xmol, double* wmix)
{
    fillNaN(xmol);
    *wmix = NaN;
    if (!current())
        return;
    const Fluid& f = *current();
    const int nc = f.componentCount();
    double molesPerGram = 0;
    for (int i = 0; i < nc; ++i)
        molesPerGram += xkg[i] / f.componentMolarMass(i);
    if (!(molesPerGram > 0) || !std::isfinite(molesPerGram))
        return;
    // Once the sum is usable, entries past nc become 0 instead of NaN.
    std::fill(xmol, xmol + maxComponents, 0.0);
    double massSum = 0;
    for (int i = 0; i < nc; ++i) {
        xmol[i] = xkg[i] / f.componentMolarMass(i) / molesPerGram;
        massSum += xkg[i];
    }
    *wmix = massSum / molesPerGram;
}

void WMOLdll(double* x, double* wmm)
{
    *wmm = NaN;
    if (current())
        *wmm = current()->molarMass(std::span<const double>(x, size_t(current()->componentCount())));
}

void SETREFdll(char* hrf, int32_t* ixflag, double* x0, double* h0, double* s0, double* t0, double* p0, int32_t* ierr,
               char* herr, int32_t* lhrf, int32_t* lherr)
{
    (void)x0;
    (void)h0;
    (void)s0;
    (void)t0;
    (void)p0;
    guarded(ierr, herr, lherr, [&] {
        // Called only to check that a fluid is set up.
        fluid();
        const std::string code = readText(hrf, lhrf);
        // Unlike SETUPdll, a blank code is refused. Since x0 to p0 are ignored, a successful call
        // changes nothing.
        if (code != "DEF")
            throw FluidError(FluidStatus::UnsupportedReference, "reference state \"" + code + "\" is not available; only \"DEF\"");
        if (*ixflag != 1 && *ixflag != 2)
            throw FluidError(FluidStatus::UnsupportedReference, "reference-state mode " + std::to_string(*ixflag) + " is neither 1 nor 2");
    }, [] {});
}

void SATTdll(double* t, double* x, int32_t* kph, double* p, double* rhol, double* rhov, double* xliq, double* xvap,
             int32_t* ierr, char* herr, int32_t* lherr)
{
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition z = composition(x, f);
        // The span covers only the nc normalised fractions.
        const SaturationResult r = f.saturationAtT(*t, std::span<const double>(z.data(), size_t(f.componentCount())), saturationKind(kph));
        // Checked before any output is written, so on failure onFailure alone sets them.
        requireFiniteResult({r.T, r.p, r.rhoL, r.rhoV});
        requireFiniteResult(r.x);
        requireFiniteResult(r.y);
        *p = r.p;
        *rhol = r.rhoL;
        *rhov = r.rhoV;
        copyComposition(xliq, r.x);
        copyComposition(xvap, r.y);
    }, [&] {
        *p = *rhol = *rhov = NaN;
        fillNaN(xliq);
        fillNaN(xvap);
    });
}

void SATPdll(double* p, double* x, int32_t* kph, double* t, double* rhol, double* rhov, double* xliq, double* xvap,
             int32_t* ierr, char* herr, int32_t* lherr)
{
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition z = composition(x, f);
        const SaturationResult r = f.saturationAtP(*p, std::span<const double>(z.data(), size_t(f.componentCount())), saturationKind(kph));
        requireFiniteResult({r.T, r.p, r.rhoL, r.rhoV});
        requireFiniteResult(r.x);
        requireFiniteResult(r.y);
        *t = r.T;
        *rhol = r.rhoL;
        *rhov = r.rhoV;
        copyComposition(xliq, r.x);
        copyComposition(xvap, r.y);
    }, [&] {
        *t = *rhol = *rhov = NaN;
        fillNaN(xliq);
        fillNaN(xvap);
    });
}

void TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv, double* x, double* y, double* q,
               double* e, double* h, double* s, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr)
{
    // TPFLSH's t and p are inputs, so the result's T and p go to these locals.
    double tOut = 0, pOut = 0;
    const FlashOutputs out{&tOut, &pOut, d, dl, dv, x, y, q, e, h, s, cv, cp, w};
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition c = composition(z, f);
        out.write(f.flashTP(*t, *p, std::span<const double>(c.data(), size_t(f.componentCount()))));
    }, [&] { out.writeNaN(); });
}

void PHFLSHdll(double* p, double* h, double* z, double* t, double* d, double* dl, double* dv, double* x, double* y,
               double* q, double* e, double* s, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr)
{
    double pOut = 0, hOut = 0;
    // Here t is an output, while p and h are inputs.
    const FlashOutputs out{t, &pOut, d, dl, dv, x, y, q, e, &hOut, s, cv, cp, w};
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition c = composition(z, f);
        out.write(f.flashPH(*p, *h, std::span<const double>(c.data(), size_t(f.componentCount()))));
    }, [&] { out.writeNaN(); });
}

void PSFLSHdll(double* p, double* s, double* z, double* t, double* d, double* dl, double* dv, double* x, double* y,
               double* q, double* e, double* h, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr)
{
    double pOut = 0, sOut = 0;
    const FlashOutputs out{t, &pOut, d, dl, dv, x, y, q, e, h, &sOut, cv, cp, w};
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition c = composition(z, f);
        out.write(f.flashPS(*p, *s, std::span<const double>(c.data(), size_t(f.componentCount()))));
    }, [&] { out.writeNaN(); });
}

void TSFLSHdll(double* t, double* s, double* z, int32_t* kr, double* p, double* d, double* dl, double* dv, double* x,
               double* y, double* q, double* e, double* h, double* cv, double* cp, double* w, int32_t* ierr, char* herr,
               int32_t* lherr)
{
    double tOut = 0, sOut = 0;
    const FlashOutputs out{&tOut, p, d, dl, dv, x, y, q, e, h, &sOut, cv, cp, w};
    guarded(ierr, herr, lherr, [&] {
        Fluid& f = fluid();
        const Composition c = composition(z, f);
        // kr = 2 passes false for lowerDensityRoot; every other value, not only 1, passes true.
        out.write(f.flashTS(*t, *s, std::span<const double>(c.data(), size_t(f.componentCount())), *kr != 2));
    }, [&] { out.writeNaN(); });
}

} // extern "C"
