/*
 * Converts between doubles, integers and the texts a user reads and types. Integer conversion
 * rounds half to even under a rounding mode that is set only for the call. Every text output first
 * becomes a decimal form of 15 significant digits and a power of ten, built with std::to_chars so
 * the C library's locale never enters. numberToText and formatNumber lay those digits out with
 * UserLocale's separators; formatNumber first rounds them half away from zero. textToNumber turns
 * the user's text into C notation for readCNotation, which wraps std::from_chars and turns
 * underflow into a signed zero. convertedNumberText and roundThroughFormat chain these steps.
 */
#include "core/Numbers.h"

#include "core/UserLocale.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Switches to round-to-nearest, ties to even, and restores the caller's mode afterwards, so 2.5 ->
// 2 and 3.5 -> 4 whatever mode was set; nearbyint, unlike rint, raises no inexact flag.
double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        throw NumberOverflow("Overflow");
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

template <typename Int>
Int toInteger(double value)
{
    const double rounded = roundHalfEven(value);
    // The range test runs on the rounded value: 32767.4 fits an int16, but 32767.5 rounds to 32768
    // and overflows. For toByte, -0.4 rounds to -0.0, which is not below 0 and yields 0.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min())
        || rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw NumberOverflow("Overflow");
    return static_cast<Int>(rounded);
}

// The value as decimal digits and a power of ten: value = 0.d1d2d3... * 10^exponent,
// with 15 significant digits and trailing zeros removed.
struct DecimalDigits
{
    bool negative = false;
    QString digits; // empty for zero
    int exponent = 0;
};

DecimalDigits decimalDigits(double value)
{
    DecimalDigits result;
    if (value == 0.0)
        return result;
    // to_chars, unlike printf, writes "." whatever the C library's locale.
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits. Example: 123.45 ->
    // "1.23450000000000e+02" -> digits "12345", exponent 2 + 1 = 3, since 0.12345 * 10^3 = 123.45.
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    // buffer looks like "-1.23456789012345e+02"
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const int e = text.indexOf('e');
    QString mantissa = text.left(e);
    result.negative = mantissa.startsWith('-');
    if (result.negative)
        mantissa.remove(0, 1);
    mantissa.remove('.');
    while (mantissa.endsWith('0'))
        mantissa.chop(1);
    result.digits = mantissa;
    result.exponent = text.mid(e + 1).toInt() + 1;
    return result;
}

// Rounds the decimal digits half away from zero to the given number of decimals.
DecimalDigits roundDigits(DecimalDigits number, int decimals)
{
    // keep counts the digits before the cut. Example: 0.25 with one decimal has exponent 0 and
    // keep 1, and the '5' at the cut rounds "2" up to "3". 0.5 with no decimals gives keep 0 and
    // an empty kept text, which the carry below turns into "1" with exponent 1.
    const int keep = number.exponent + decimals; // significant digits kept
    if (number.digits.isEmpty() || number.digits.size() <= keep)
        return number;
    // Even the first significant digit lies past the digit that decides the rounding, so the value
    // becomes zero: 0.0004 with two decimals has exponent -3 and keep -1. The sign stays;
    // formatNumber drops it when no digits remain.
    if (keep < 0) {
        number.digits.clear();
        return number;
    }
    const bool roundUp = number.digits.at(keep).digitValue() >= 5;
    QString kept = number.digits.left(keep);
    if (roundUp) {
        int i = kept.size() - 1;
        // Carry: trailing 9s become 0. When every kept digit was 9 (0.996 to two decimals keeps
        // "99"), a leading 1 is added and the exponent grows, giving "100", chopped to "1" with
        // exponent 1, which is 1.00.
        while (i >= 0 && kept.at(i) == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.prepend('1');
            ++number.exponent;
        } else {
            kept[i] = QChar('0' + kept.at(i).digitValue() + 1);
        }
    }
    while (kept.endsWith('0'))
        kept.chop(1);
    number.digits = kept;
    return number;
}

// Positions before the first stored digit or after the last stand for zeros dropped from the
// digits, so 1200 (digits "12", exponent 4) is written as "1200".
QString digitAt(const DecimalDigits& number, int position) // position 0 is the first significant digit
{
    return position >= 0 && position < number.digits.size() ? QString(number.digits.at(position)) : QStringLiteral("0");
}

// Whether a decimal text that from_chars found out of range is too small rather than too
// large: such a text reads as zero, as it always has.
bool belowSmallestDouble(std::string_view text)
{
    // Finds the decimal power of the first nonzero digit and adds the exponent. Example:
    // "0.00123e-400" has its first digit three places after the point (-3); with -400 that gives
    // -403 < 0, so too small. "12e400" gives 1 + 400, so too large. A text with no nonzero digit
    // counts as too small.
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return true;
    const std::size_t integerDigitsEnd = point == std::string_view::npos ? mantissa.size() : point;
    // The power of ten of the first significant digit, before the exponent.
    long long magnitude = firstDigit < integerDigitsEnd ? static_cast<long long>(integerDigitsEnd - firstDigit) - 1
                                                        : -static_cast<long long>(firstDigit - integerDigitsEnd);
    if (e != std::string_view::npos) {
        std::string_view exponent = text.substr(e + 1);
        const bool negative = exponent.starts_with('-');
        if (negative || exponent.starts_with('+'))
            exponent.remove_prefix(1);
        long long power = 0;
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc())
            return negative; // an exponent too long for any type: its sign decides
        magnitude += negative ? -power : power;
    }
    return magnitude < 0;
}

} // namespace

std::int16_t toInt16(double value) { return toInteger<std::int16_t>(value); }
std::int32_t toInt32(double value) { return toInteger<std::int32_t>(value); }
std::uint8_t toByte(double value) { return toInteger<std::uint8_t>(value); }

QString numberToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const DecimalDigits number = decimalDigits(value);
    if (number.digits.isEmpty())
        return QStringLiteral("0");
    const QChar separator = userDecimalSeparator();
    QString text = number.negative ? QStringLiteral("-") : QString();
    const int exponent = number.exponent - 1; // scientific exponent
    // Example: 0.00012 (digits "12", exponent -3, scientific exponent -4) stays in fixed form as
    // "0.00012", while 0.00001 has scientific exponent -5 and is written "1E-05".
    if (exponent >= 15 || exponent < -4) {
        text += number.digits.at(0);
        if (number.digits.size() > 1)
            text += separator + number.digits.mid(1);
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QString::number(std::abs(exponent)).rightJustified(2, '0');
        return text;
    }
    // The whole part is empty: a zero, the separator and -exponent zeros come before the digits.
    if (number.exponent <= 0) {
        text += QStringLiteral("0") + separator + QString(-number.exponent, '0') + number.digits;
        return text;
    }
    // The whole digits come first, padded with zeros past the stored digits; any digits left over
    // form the fraction.
    for (int i = 0; i < number.exponent; ++i)
        text += digitAt(number, i);
    if (number.digits.size() > number.exponent)
        text += separator + number.digits.mid(number.exponent);
    return text;
}

QString convertedNumberText(double value)
{
    constexpr int SignificantDigits = 12;
    if (!std::isfinite(value))
        return numberToText(value);
    char buffer[64];
    // Keeps 12 significant digits (11 after the point). Reading that text back gives the nearest
    // double, which numberToText writes without a tail of 9s; if the read fails, the unshortened
    // value is written.
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    SignificantDigits - 1).ptr;
    return numberToText(readCNotation(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).value_or(value));
}

std::optional<double> textToNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Either minus sign becomes ASCII '-', the only one from_chars reads.
    for (QChar& c : t) {
        if (isMinusSign(c))
            c = QLatin1Char('-');
    }
    const QChar separator = userDecimalSeparator();
    // With a decimal separator other than '.', a '.' in the text is refused rather than read as a
    // point, and the separator becomes '.' for from_chars. Group separators never read: they fail
    // the character test below.
    if (separator != '.') {
        if (t.contains('.'))
            return std::nullopt;
        t.replace(separator, '.');
    }
    // from_chars takes no "+" sign; a second sign after it stays and is refused.
    if (t.startsWith('+') && !t.startsWith(QStringLiteral("+-")) && !t.startsWith(QStringLiteral("++")))
        t.remove(0, 1);
    const QByteArray bytes = t.toLatin1();
    // Only what a decimal number holds: from_chars would also read "inf", "nan" and hex digits.
    for (char c : bytes) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    return readCNotation(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<double> readCNotation(std::string_view text)
{
    double value = 0;
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    // A partial read, such as "1.5x", is refused; an empty text passes this test but fails on the
    // error code below.
    if (read.ptr != last)
        return std::nullopt;
    if (read.ec == std::errc::result_out_of_range)
        return belowSmallestDouble(text) ? std::optional(text.starts_with('-') ? -0.0 : 0.0) : std::nullopt;
    if (read.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isMinusSign(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

bool readsAsNumber(const QString& text)
{
    return textToNumber(text).has_value();
}

QString formatNumber(double value, const QString& format)
{
    // The format is split at its point: the characters after it count the decimals ("#0.00" -> 2),
    // and the part before it decides the leading zero and the grouping.
    const int point = format.indexOf('.');
    const QString integerPattern = point < 0 ? format : format.left(point);
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size()) - point - 1;
    const bool keepLeadingZero = integerPattern.endsWith('0');
    const bool grouped = integerPattern.contains(',');
    const DecimalDigits number = roundDigits(decimalDigits(value), decimals);

    QString integerPart;
    for (int i = 0; i < number.exponent; ++i) {
        // A group separator goes before each digit that has a multiple of three digits to its
        // right: 1234567 (exponent 7) with "#,#" gives "1,234,567" with the user's separator.
        if (grouped && i > 0 && (number.exponent - i) % 3 == 0)
            integerPart += userThousandSeparator();
        integerPart += digitAt(number, i);
    }
    if (integerPart.isEmpty() && keepLeadingZero)
        integerPart = QStringLiteral("0");
    QString fraction;
    // Fraction digits sit at positions from exponent onwards. For 0.001 (exponent -2) these
    // positions start negative, and digitAt yields zeros there.
    for (int i = 0; i < decimals; ++i)
        fraction += digitAt(number, number.exponent + i);

    // A value that rounded to zero loses its sign, so -0.004 with "#0.00" is written "0.00", not
    // "-0.00".
    QString text = number.negative && !number.digits.isEmpty() ? QStringLiteral("-") : QString();
    text += integerPart;
    if (decimals > 0)
        text += userDecimalSeparator() + fraction;
    return text;
}

double roundThroughFormat(double value, const QString& format)
{
    // Reads the formatted text back; a text that does not read, such as the empty text that "#"
    // gives for 0.3, yields 0.0.
    return textToNumber(formatNumber(value, format)).value_or(0.0);
}
