#pragma once

// A pressure from bar (absolute) to psia through the converters' public unit pair, the
// way the condition fields convert theirs.
double psiaFromBar(double bar);
