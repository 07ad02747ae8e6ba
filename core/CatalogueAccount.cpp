/*
 * Builds the account and the provider connection string with which the program opens its
 * catalogue. The built-in account comes from the digit strings through textFromDigits, and
 * configuredCatalogueAccount lets the settings override each part. catalogueConnectionString
 * passes every value through ConnectionString::written, so that each value reads back unchanged,
 * and it refuses when a value cannot be written.
 */
#include "core/CatalogueAccount.h"

#include "core/ConnectionString.h"

#include <QSettings>

namespace {
constexpr const char* kStoredUserName = "113100120097100109105110";
constexpr const char* kStoredPassword = "072118050048050054067109112115114";
}

QString textFromDigits(const QString& digits)
{
    QString text;
    // Only whole groups of three digits are read: "06506" gives "A" and drops the trailing two
    // digits. A group that is not a number gives code 0.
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
    // Each setting falls back on its own, so a stored user name alone is paired with the built-in
    // password.
    return {settings.value(QStringLiteral("Database/User"), builtIn.userName).toString(),
            settings.value(QStringLiteral("Database/Password"), builtIn.password).toString()};
}

QString catalogueConnectionString(const QString& folder, const CatalogueAccount& account, QString& refusal)
{
    const struct {
        const char* key;
        QString value;
        const char* what;
    } parts[] = {
        {"Password", account.password, "password"},
        {"User ID", account.userName, "user name"},
        {"Data Source", folder + QStringLiteral("/db.mdb"), "program folder"},
        {"Persist Security Info", QStringLiteral("True"), ""},
        {"Jet OLEDB:System database", folder + QStringLiteral("/db"), "program folder"},
    };
    QString text = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0");
    // The parts follow the provider in this order. The first value that cannot be written stops
    // the build, and its what names it in refusal; the constant "True" is always plain, so its
    // empty what never reaches refusal.
    for (const auto& part : parts) {
        const std::optional<QString> written = ConnectionString::written(part.value);
        if (!written) {
            refusal = QStringLiteral("The catalogue's %1 holds both kinds of quote (\" and ') and cannot be passed to the catalogue.")
                          .arg(QLatin1String(part.what));
            return {};
        }
        text += QLatin1Char(';') + QLatin1String(part.key) + QLatin1Char('=') + *written;
    }
    refusal.clear();
    return text;
}
