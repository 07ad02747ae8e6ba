#pragma once

// A pressure between bar (absolute) and psia through the converters' public unit pair, the
// way the condition fields convert theirs.
double psiaFromBar(double bar);
double barFromPsia(double psia);
