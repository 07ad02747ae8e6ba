/*
 * Formats numbers without the locale. formatSignificant cuts a value to a fixed count of
 * significant digits with to_chars and rebuilds a plain decimal from the mantissa and exponent. It
 * then rounds at the requested decimals through roundsUp and incrementDigits, and strips redundant
 * zeros.
 */
#include "pdf/PdfNumberFormat.h"

#include "pdf/PdfErrors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pdf {
namespace {

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // A carry out of the first digit adds a new leading one, so 999 becomes 1000.
    digits.insert(digits.begin(), '1');
}

bool roundsUp(const std::string& kept, const std::string& dropped)
{
    // Decides on the dropped digits alone: above half rounds up, below half keeps, and exactly
    // half goes to even. With kept 12, a dropped 5 keeps 12, while a dropped 51 gives 13.
    if (dropped.empty() || dropped[0] < '5')
        return false;
    if (dropped[0] > '5' || dropped.find_first_not_of('0', 1) != std::string::npos)
        return true;
    // An exact half goes to the even neighbour.
    return !kept.empty() && (kept.back() - '0') % 2 == 1;
}

std::string formatSignificant(double value, int significantDigits, int decimals)
{
    if (!std::isfinite(value))
        throw PdfOverflowError("number is not finite");

    char buffer[64];
    // The precision counts digits after the point, so significantDigits - 1 yields
    // significantDigits digits in the mantissa.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string scientific(buffer, result.ptr);

    const bool negative = scientific.front() == '-';
    const auto exponentAt = scientific.find('e');
    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
        if (scientific[i] != '.')
            mantissa += scientific[i];
    }
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);

    // Place the decimal point: the value is 0.mantissa x 10^(exponent + 1).
    const long pointAt = exponent + 1;
    std::string integerPart;
    std::string fraction;
    // For 0.00123 at 15 digits, the mantissa is 123 followed by twelve zeros and the exponent is
    // -3, so pointAt is -2 and the fraction is 00 plus the mantissa; at 4 decimals the result is
    // 0.0012.
    if (pointAt <= 0) {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + mantissa;
    } else if (static_cast<std::size_t>(pointAt) >= mantissa.size()) {
        integerPart = mantissa + std::string(static_cast<std::size_t>(pointAt) - mantissa.size(), '0');
    } else {
        integerPart = mantissa.substr(0, static_cast<std::size_t>(pointAt));
        fraction = mantissa.substr(static_cast<std::size_t>(pointAt));
    }

    const auto kept = static_cast<std::size_t>(decimals);
    if (fraction.size() > kept) {
        std::string digits = integerPart + fraction.substr(0, kept);
        if (roundsUp(digits, fraction.substr(kept)))
            incrementDigits(digits);
        // Splitting from the end keeps exactly kept fraction digits, so a carry that lengthened
        // digits lands in the integer part.
        integerPart = digits.substr(0, digits.size() - kept);
        fraction = digits.substr(digits.size() - kept);
    }

    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const auto firstSignificant = integerPart.find_first_not_of('0');
    integerPart = firstSignificant == std::string::npos ? "0" : integerPart.substr(firstSignificant);

    // A negative value that rounds to zero loses its sign, so -0.001 at 2 decimals gives 0.
    const bool isZero = integerPart == "0" && fraction.empty();
    std::string text = (negative && !isZero) ? "-" : "";
    text += integerPart;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

} // namespace

std::string IntegerText(std::int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatNumber(float value, int decimals)
{
    // The float widens to double, and 7 digits keep only what a float holds.
    return formatSignificant(value, 7, decimals);
}

std::string FormatNumber(double value, int decimals)
{
    return formatSignificant(value, 15, decimals);
}

} // namespace pdf
