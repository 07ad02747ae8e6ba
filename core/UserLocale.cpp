#include "core/UserLocale.h"

#include <QString>
#include <QStringDecoder>

#include <langinfo.h>
#include <locale.h>

namespace {

std::optional<NumberSeparators>& overridden()
{
    static std::optional<NumberSeparators> separators;
    return separators;
}

const NumberSeparators& userSeparators()
{
    if (overridden())
        return *overridden();
    static const NumberSeparators environment = numberSeparatorsOf("");
    return environment;
}

QChar otherOf(QChar decimal)
{
    return decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// A separator of the locale data as one character, or none when it is empty, longer or not
// printable. The data are in the locale's own character set: UTF-8 on today's desktops, one of the
// Latin-1 sets on an older one ("fr_FR" writes its no-break space as the single byte 0xA0).
QChar separatorCharacter(const char* bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text.size() == 1 && text.front().isPrint() ? text.front() : QChar();
}

} // namespace

NumberSeparators numberSeparatorsOf(const char* localeName)
{
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return {QLatin1Char('.'), QLatin1Char(',')};
    NumberSeparators separators{separatorCharacter(nl_langinfo_l(DECIMAL_POINT, numeric)),
                                separatorCharacter(nl_langinfo_l(THOUSANDS_SEP, numeric))};
    freelocale(numeric);
    if (separators.decimal.isNull())
        separators.decimal = QLatin1Char('.');
    if (separators.thousand.isNull())
        separators.thousand = otherOf(separators.decimal);
    return separators;
}

QChar userDecimalSeparator()
{
    return userSeparators().decimal;
}

QChar userThousandSeparator()
{
    return userSeparators().thousand;
}

void overrideUserDecimalSeparator(std::optional<QChar> separator)
{
    overrideUserSeparators(separator ? std::optional(NumberSeparators{*separator, otherOf(*separator)}) : std::nullopt);
}

void overrideUserSeparators(std::optional<NumberSeparators> separators)
{
    overridden() = separators;
}
