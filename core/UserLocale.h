#pragma once

#include <QChar>
#include <optional>

// The decimal separator of the user's regional settings. Tests pin it to "," or "."
// so that number texts do not depend on the machine they run on.
QChar userDecimalSeparator();
void overrideUserDecimalSeparator(std::optional<QChar> separator);
