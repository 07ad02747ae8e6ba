#pragma once

// The fluid-property routines the program calls, with the property library's traditional
// arguments: every argument by address, in this order; numbers in K, kPa, mol/L, J/mol,
// J/(mol K), m/s and g/mol; compositions point to the first of 20 mole fractions; texts are
// character buffers (read up to their length or a NUL, trailing blanks ignored) whose lengths
// follow at the end of the list.
//
// Status: every routine with ierr sets it to 0 on success. On any failure (not set up, fluid
// file missing or unreadable, input not finite or outside the fluid's range, no convergence)
// ierr is non-zero, herr holds a readable text (blank-padded to its length) and every numeric
// output is NaN, never a number left over from an earlier call.
//
// The set-up is one for the process: the routines compute for the fluid of the latest
// successful SETUPdll. Mixture compositions are normalised to sum 1; XMOLEdll normalises
// the mass fractions it is given.
//
// Quality q is the molar vapour fraction in the two-phase region; single-phase states report
// -998 (liquid), 998 (vapour) and 999 (above the critical temperature). In the two-phase
// region cv, cp and w are -9999990 (undefined); rho, u, h and s are the molar averages.
//
// TPFLSHdll on the saturation line of a pure fluid: when p equals the saturation pressure at
// T within 1e-9 relative, the result is the saturated liquid (q = 0).
//
// SETUPdll and SETREFdll accept the reference state "DEF" only: each fluid's own default,
// stored in its fluid file (IIR for the refrigerants: h = 200 kJ/kg, s = 1 kJ/(kg K) for the
// saturated liquid at 0 C; propane keeps its published constants, which give the same state to
// about 1e-8). A mixture (mode 2) keeps its components' own reference states at its
// composition: its h and s are those of the components in their IIR states, mixed (s includes
// the entropy of mixing). The blend's own bubble liquid at 0 C is therefore not at 200 and 1:
// R407C has about 200.85 kJ/kg and 1.1010 kJ/(kg K), R404A 198.51 and 1.0642, R410A 201.21
// and 1.0707, R507A 198.37 and 1.0531. Differences of h and s, all the program uses, are
// unaffected.
//
// A mixture's components need a pair entry in the mixture file for every two of them; a
// missing pair is refused at set-up. Its bubble and dew curves are traced once per composition
// (about 20 ms); later calls start from them.
//
// TSFLSHdll's root flag: 1 asks for the lower-density root; for the fluids here entropy falls
// monotonically with density at constant T, so each T and s has one state.

#include <cstdint>

#ifdef __cplusplus
extern "C" {
#endif

void SETUPdll(int32_t* nc, char* hfiles, char* hfmix, char* hrf, int32_t* ierr, char* herr,
              int32_t* lhfiles, int32_t* lhfmix, int32_t* lhrf, int32_t* lherr);
void XMOLEdll(double* xkg, double* xmol, double* wmix);
void WMOLdll(double* x, double* wmm);
void SETREFdll(char* hrf, int32_t* ixflag, double* x0, double* h0, double* s0, double* t0, double* p0,
               int32_t* ierr, char* herr, int32_t* lhrf, int32_t* lherr);
// kph: 1 bubble point (x is the liquid composition), 2 dew point (x is the vapour composition).
void SATTdll(double* t, double* x, int32_t* kph, double* p, double* rhol, double* rhov, double* xliq, double* xvap,
             int32_t* ierr, char* herr, int32_t* lherr);
void SATPdll(double* p, double* x, int32_t* kph, double* t, double* rhol, double* rhov, double* xliq, double* xvap,
             int32_t* ierr, char* herr, int32_t* lherr);
void TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv, double* x, double* y, double* q,
               double* e, double* h, double* s, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr);
void PHFLSHdll(double* p, double* h, double* z, double* t, double* d, double* dl, double* dv, double* x, double* y,
               double* q, double* e, double* s, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr);
void PSFLSHdll(double* p, double* s, double* z, double* t, double* d, double* dl, double* dv, double* x, double* y,
               double* q, double* e, double* h, double* cv, double* cp, double* w, int32_t* ierr, char* herr, int32_t* lherr);
void TSFLSHdll(double* t, double* s, double* z, int32_t* kr, double* p, double* d, double* dl, double* dv, double* x,
               double* y, double* q, double* e, double* h, double* cv, double* cp, double* w, int32_t* ierr, char* herr,
               int32_t* lherr);

#ifdef __cplusplus
}
#endif
