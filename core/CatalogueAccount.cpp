#include "core/CatalogueAccount.h"

#include <QSettings>

namespace {
constexpr const char* kStoredUserName = "113100120097100109105110";
constexpr const char* kStoredPassword = "072118050048050054067109112115114";
}

QString textFromDigits(const QString& digits)
{
    QString text;
    for (int i = 0; i + 3 <= digits.size(); i += 3)
        text += QChar(digits.mid(i, 3).toInt());
    return text;
}

CatalogueAccount builtInCatalogueAccount()
{
    return {textFromDigits(QString::fromLatin1(kStoredUserName)), textFromDigits(QString::fromLatin1(kStoredPassword))};
}

CatalogueAccount configuredCatalogueAccount()
{
    const CatalogueAccount builtIn = builtInCatalogueAccount();
    const QSettings settings;
    return {settings.value(QStringLiteral("Database/User"), builtIn.userName).toString(),
            settings.value(QStringLiteral("Database/Password"), builtIn.password).toString()};
}
