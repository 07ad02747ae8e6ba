/*
 * Parses field text as a number. readFieldNumber tries the plain parse of textToNumber first. Only
 * when that fails and the text holds the locale's group separator does it strip separators
 * standing between whole groups of three digits and parse again. fieldNumberOf applies the same
 * test to a stored value.
 */
#include "controls/FieldNumber.h"

#include "core/Numbers.h"
#include "core/UserLocale.h"

namespace {

bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// The text without its group separators, or nullopt when they stand where no group ends.
std::optional<QString> withoutGroupSeparators(const QString& text, QChar decimal, QChar group)
{
    QString sign;
    QString rest = text;
    // A leading sign is set aside so the first group is measured on digits alone; it is put back
    // in front of the joined groups.
    if (isMinusSign(rest.front()) || rest.front() == QLatin1Char('+')) {
        sign = rest.left(1);
        rest.remove(0, 1);
    }
    const int point = static_cast<int>(rest.indexOf(decimal));
    const QString integerPart = point < 0 ? rest : rest.left(point);
    const QString fraction = point < 0 ? QString() : rest.mid(point);
    if (fraction.contains(group))
        return std::nullopt;
    const QStringList groups = integerPart.split(group);
    // The first group may hold one to three digits and every later one exactly three: "12,345"
    // becomes "12345", while "1,23" or ",123" gives nullopt.
    if (groups.front().size() > 3 || !isDigits(groups.front()))
        return std::nullopt;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3 || !isDigits(groups.at(i)))
            return std::nullopt;
    }
    return sign + groups.join(QString()) + fraction;
}

} // namespace

std::optional<double> readFieldNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const auto plain = textToNumber(trimmed))
        return plain;
    const QChar decimal = userDecimalSeparator();
    const QChar group = userThousandSeparator();
    // Without a group separator the plain parse has already had its only chance.
    if (!trimmed.contains(group))
        return std::nullopt;
    const auto ungrouped = withoutGroupSeparators(trimmed, decimal, group);
    return ungrouped ? textToNumber(*ungrouped) : std::nullopt;
}

std::optional<double> fieldNumberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return readFieldNumber(value.toString());
    default:
        return std::nullopt;
    }
}
