/*
 * Counts calls to five fluid library routines by standing in for them under the linker's --wrap
 * option. Each __wrap_ function adds one to a counter shared within this file and forwards every
 * argument unchanged to its __real_ counterpart, which the linker binds to the library's routine.
 * propertyCallCount only reads the counter, so a caller takes the difference of two readings
 * around the work it measures.
 */
#include "bench/engine/PropertyCallCount.h"

#include "fluids/routines.h"

namespace {

// Starts at zero and is only ever increased, so the difference of two readings is the number of
// calls made in between.
std::int64_t calls = 0;

} // namespace

std::int64_t propertyCallCount()
{
    return calls;
}

// The linker sends every call of a routine here (--wrap) and __real_ to the library.
extern "C" {

// Only declared here; the linker resolves each __real_ name to the library routine of the same
// name, so these parameter lists follow the library's.
void __real_SATTdll(double*, double*, int32_t*, double*, double*, double*, double*, double*, int32_t*, char*,
                    int32_t*);
void __real_SATPdll(double*, double*, int32_t*, double*, double*, double*, double*, double*, int32_t*, char*,
                    int32_t*);
void __real_TPFLSHdll(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, int32_t*, char*, int32_t*);
void __real_PHFLSHdll(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, int32_t*, char*, int32_t*);
void __real_PSFLSHdll(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, int32_t*, char*, int32_t*);

void __wrap_SATTdll(double* t, double* x, int32_t* kph, double* p, double* rhol, double* rhov, double* xliq,
                    double* xvap, int32_t* ierr, char* herr, int32_t* lherr)
{
    // The counter rises before the call, so a call that reports an error through ierr is still
    // counted.
    ++calls;
    __real_SATTdll(t, x, kph, p, rhol, rhov, xliq, xvap, ierr, herr, lherr);
}

void __wrap_SATPdll(double* p, double* x, int32_t* kph, double* t, double* rhol, double* rhov, double* xliq,
                    double* xvap, int32_t* ierr, char* herr, int32_t* lherr)
{
    ++calls;
    __real_SATPdll(p, x, kph, t, rhol, rhov, xliq, xvap, ierr, herr, lherr);
}

void __wrap_TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv, double* x, double* y,
                      double* q, double* e, double* h, double* s, double* cv, double* cp, double* w, int32_t* ierr,
                      char* herr, int32_t* lherr)
{
    ++calls;
    __real_TPFLSHdll(t, p, z, d, dl, dv, x, y, q, e, h, s, cv, cp, w, ierr, herr, lherr);
}

void __wrap_PHFLSHdll(double* p, double* h, double* z, double* t, double* d, double* dl, double* dv, double* x,
                      double* y, double* q, double* e, double* s, double* cv, double* cp, double* w, int32_t* ierr,
                      char* herr, int32_t* lherr)
{
    ++calls;
    __real_PHFLSHdll(p, h, z, t, d, dl, dv, x, y, q, e, s, cv, cp, w, ierr, herr, lherr);
}

void __wrap_PSFLSHdll(double* p, double* s, double* z, double* t, double* d, double* dl, double* dv, double* x,
                      double* y, double* q, double* e, double* h, double* cv, double* cp, double* w, int32_t* ierr,
                      char* herr, int32_t* lherr)
{
    // As in each wrapper, every pointer goes through untouched, so the library writes its outputs
    // straight into the caller's variables.
    ++calls;
    __real_PSFLSHdll(p, s, z, t, d, dl, dv, x, y, q, e, h, cv, cp, w, ierr, herr, lherr);
}

} // extern "C"
