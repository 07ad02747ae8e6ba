#pragma once

#include <QByteArray>
#include <QString>

// The workgroup file holds the catalogue's accounts: a user name and a salted, slow
// hash of its password (PBKDF2-HMAC-SHA256), never the password itself.
// Table tAccounts(fUserName TEXT COLLATE NOCASE PRIMARY KEY, fSalt TEXT, fHash TEXT, fIterations INTEGER),
// salt and hash as hexadecimal text.
namespace WorkgroupFile {

QByteArray passwordHash(const QString& password, const QByteArray& salt, int iterations);

// Empty when the account is valid, else the text a user is shown.
QString checkAccount(const QString& workgroupPath, const QString& userName, const QString& password);

// Writes a new workgroup file with one account (used by the build and by test fixtures).
// Yields an empty text on success, else what failed.
QString create(const QString& workgroupPath, const QString& userName, const QString& password, int iterations);

} // namespace WorkgroupFile
