#include "model/DecimalProduct.h"

#include "core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// "-d.dddddddddddddde+xx": the value at 15 significant digits, as printf's "%.14e" writes it
// (exactly as, without its cost). The value is finite.
struct FifteenDigitText
{
    explicit FifteenDigitText(double value)
    {
        end = std::to_chars(chars, chars + sizeof chars - 1, value, std::chars_format::scientific, 14).ptr;
        *end = '\0';
    }
    char chars[32];
    char* end;
};

// The double nearest to a decimal text, correctly rounded; what is too large overflows.
double nearestDouble(const char* first, const char* last)
{
    const std::optional<double> value = readCNotation(std::string_view(first, static_cast<std::size_t>(last - first)));
    if (!value)
        throw NumberOverflow("Overflow");
    return *value;
}

// digits (most significant first) × 10^exponent
struct Decimal
{
    bool negative = false;
    std::vector<int> digits;
    int exponent = 0;
};

Decimal fifteenDigits(double value)
{
    if (!std::isfinite(value))
        throw NumberOverflow("Overflow");
    Decimal result;
    if (value == 0.0)
        return result;
    const FifteenDigitText text(value);
    const char* p = text.chars;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits.push_back(*p - '0');
    }
    result.exponent = std::atoi(p + 1) - 14;
    return result;
}

Decimal multiply(const Decimal& a, const Decimal& b)
{
    Decimal product;
    if (a.digits.empty() || b.digits.empty())
        return product;
    std::vector<int> sum(a.digits.size() + b.digits.size(), 0);
    for (size_t i = a.digits.size(); i-- > 0;) {
        for (size_t j = b.digits.size(); j-- > 0;) {
            sum[i + j + 1] += a.digits[i] * b.digits[j];
            for (size_t k = i + j + 1; k > 0 && sum[k] >= 10; --k) {
                sum[k - 1] += sum[k] / 10;
                sum[k] %= 10;
            }
        }
    }
    product.negative = a.negative != b.negative;
    product.digits = std::move(sum);
    product.exponent = a.exponent + b.exponent;
    return product;
}

double nearestDouble(const Decimal& number)
{
    if (number.digits.empty())
        return 0.0;
    std::string text = number.negative ? "-" : "";
    for (int digit : number.digits)
        text += static_cast<char>('0' + digit);
    text += 'e' + std::to_string(number.exponent);
    return nearestDouble(text.data(), text.data() + text.size());
}

} // namespace

double decimalProduct(double value, std::initializer_list<double> factors)
{
    // A factor of exactly 1 is 1 at 15 digits too and leaves the product as it is; without
    // other factors the value's own 15-digit text is the product (the catalogue's usual case).
    bool onlyOnes = true;
    for (double factor : factors)
        onlyOnes = onlyOnes && factor == 1.0;
    if (onlyOnes) {
        if (!std::isfinite(value))
            throw NumberOverflow("Overflow");
        if (value == 0.0)
            return 0.0;
        const FifteenDigitText text(value);
        return nearestDouble(text.chars, text.end);
    }
    Decimal product = fifteenDigits(value);
    for (double factor : factors)
        product = multiply(product, fifteenDigits(factor));
    return nearestDouble(product);
}
