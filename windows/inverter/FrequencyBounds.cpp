#include "windows/inverter/FrequencyBounds.h"

#include "controls/FieldNumber.h"
#include "core/UserLocale.h"

#include <cmath>

namespace {

// The longest number at the start of the text, blanks anywhere in it skipped; "" for none.
QByteArray leadingNumber(const QString& text)
{
    QString compact = text;
    // Blanks are removed first, so "6 5 Hz" reads as 65.
    compact.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    const QChar decimal = userDecimalSeparator();
    QByteArray number;
    qsizetype i = 0;
    // Past the end this yields a null QChar, which matches no digit or sign, so scanning stops
    // without explicit bounds checks.
    const auto at = [&](qsizetype k) { return k < compact.size() ? compact.at(k) : QChar(); };
    const auto digits = [&] {
        qsizetype count = 0;
        for (; at(i).isDigit(); ++i, ++count)
            number.append(static_cast<char>(at(i).unicode()));
        return count;
    };
    if (at(i) == QLatin1Char('-') || at(i) == QLatin1Char('+'))
        number.append(static_cast<char>(compact.at(i++).unicode()));
    // Digits on both sides of the point are counted: "-." or "." alone gives an empty result,
    // while "-.5x" gives "-.5".
    qsizetype mantissa = digits();
    if (at(i) == QLatin1Char('.') || at(i) == decimal) {
        ++i;
        number.append('.');
        mantissa += digits();
    }
    if (mantissa == 0)
        return {};
    // Remembered so that a bare exponent can be cut off again.
    const qsizetype withoutExponent = number.size();
    if (at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E')) {
        number.append('e');
        ++i;
        if (at(i) == QLatin1Char('-') || at(i) == QLatin1Char('+'))
            number.append(static_cast<char>(compact.at(i++).unicode()));
        // "5e" or "5E+" is 5: an exponent needs its digits.
        if (digits() == 0)
            number.truncate(withoutExponent);
    }
    return number;
}

} // namespace

double FrequencyBounds::read(const QString& text)
{
    double hertz = 0;
    if (const std::optional<double> field = readFieldNumber(text)) {
        hertz = *field;
    } else {
        const QByteArray number = leadingNumber(text);
        bool ok = false;
        // An empty array fails to parse, leaving hertz at 0.
        const double leading = number.toDouble(&ok);
        if (ok)
            hertz = leading;
    }
    // Infinite or NaN results from either parser become 0.
    return std::isfinite(hertz) ? hertz : 0;
}

float FrequencyBounds::clamp(double hertz)
{
    // The negated test also sends NaN to the lowest bound.
    if (!(hertz >= Lowest))
        return static_cast<float>(Lowest);
    if (hertz > Highest)
        return static_cast<float>(Highest);
    // Inside the bounds, narrowing only rounds the value to the nearest float.
    return static_cast<float>(hertz);
}
