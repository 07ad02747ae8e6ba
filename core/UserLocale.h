#pragma once

#include <QChar>
#include <optional>

// The separators of the user's regional settings. Tests pin the decimal separator to
// "," or "." so that number texts do not depend on the machine they run on; the
// thousands separator then is the other of the two.
QChar userDecimalSeparator();
QChar userThousandSeparator();
void overrideUserDecimalSeparator(std::optional<QChar> separator);
