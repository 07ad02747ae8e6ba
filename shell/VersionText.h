#pragma once

#include <QString>

// The program's version as major.minor.revision, each a plain decimal number (the
// application version "1.00.012" reads "1.0.12"; a missing part reads 0).
QString programVersionText();
