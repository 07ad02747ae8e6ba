#include "model/DecimalProduct.h"

#include "core/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value); // "-d.dddddddddddddde+xx"
    const char* p = buffer;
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
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value))
        throw NumberOverflow("Overflow");
    return value;
}

} // namespace

double decimalProduct(double value, std::initializer_list<double> factors)
{
    Decimal product = fifteenDigits(value);
    for (double factor : factors)
        product = multiply(product, fifteenDigits(factor));
    return nearestDouble(product);
}
