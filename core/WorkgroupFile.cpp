/*
 * Creates and checks account files held in SQLite, each access through its own uniquely named,
 * scoped Qt connection. create writes a fresh table with one account: a random 16-byte salt and
 * its PBKDF2 hash, both as hex text. checkAccount finds the file ignoring case, opens it
 * read-only, looks up the name and recomputes the hash from the stored salt and round count to
 * compare. Both report failure as text rather than by exception.
 */
#include "core/WorkgroupFile.h"

#include "core/ProgramFolder.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kHashBytes = 32;
constexpr qlonglong kMaxHashIterations = 1'000'000;

// A scoped connection of its own, so that the workgroup file never shares state with
// the catalogue connection.
class ScopedConnection
{
public:
    ScopedConnection(const QString& path, bool readOnly)
    {
        // A process-wide atomic counter gives each connection a distinct name, so concurrent or
        // nested scopes never replace each other's entry in Qt's connection registry.
        static QAtomicInteger<int> counter;
        name_ = QStringLiteral("workgroup-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened_ = db.open();
        if (!opened_)
            error_ = db.lastError().text();
    }
    ~ScopedConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool opened() const { return opened_; }
    QString error() const { return error_; }
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool opened_ = false;
    QString error_;
};

// The same text answers an unknown name and a wrong password, so the reply does not tell which of
// the two failed.
const QString kInvalidAccount = QStringLiteral("Not a valid account name or password.");

} // namespace

QByteArray WorkgroupFile::passwordHash(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kHashBytes);
}

QString WorkgroupFile::checkAccount(const QString& workgroupPath, const QString& userName, const QString& password)
{
    const QString path = findPathIgnoringCase(workgroupPath);
    if (path.isEmpty())
        return QStringLiteral("The workgroup information file '%1' is missing.").arg(workgroupPath);
    ScopedConnection connection(path, true);
    if (!connection.opened())
        return QStringLiteral("The workgroup information file '%1' cannot be opened: %2").arg(workgroupPath, connection.error());
    QSqlQuery query(connection.database());
    // The name is bound, not spliced into the SQL, so any text is matched literally; the column's
    // NOCASE collation makes the lookup ignore case.
    query.prepare(QStringLiteral("SELECT fSalt, fHash, fIterations FROM tAccounts WHERE fUserName = ?"));
    query.addBindValue(userName);
    if (!query.exec())
        return QStringLiteral("The workgroup information file '%1' is damaged: %2").arg(workgroupPath, query.lastError().text());
    if (!query.next())
        return kInvalidAccount;
    const QByteArray salt = QByteArray::fromHex(query.value(0).toByteArray());
    const QByteArray stored = QByteArray::fromHex(query.value(1).toByteArray());
    const qlonglong iterations = query.value(2).toLongLong();
    // The build writes far fewer rounds; more could keep the check busy for hours.
    if (iterations > kMaxHashIterations)
        return QStringLiteral("The workgroup information file '%1' is damaged: an account asks for %2 hash rounds.")
            .arg(workgroupPath)
            .arg(iterations);
    // The length test also keeps the fixed 32-byte loop below within stored; a round count of zero
    // or less is refused before PBKDF2 runs.
    if (iterations <= 0 || stored.size() != kHashBytes)
        return kInvalidAccount;
    const QByteArray computed = passwordHash(password, salt, int(iterations));
    // Compare every byte, so the time taken says nothing about where they differ.
    unsigned char difference = 0;
    for (int i = 0; i < kHashBytes; ++i)
        difference |= static_cast<unsigned char>(computed[i] ^ stored[i]);
    return difference == 0 ? QString() : kInvalidAccount;
}

QString WorkgroupFile::create(const QString& workgroupPath, const QString& userName, const QString& password, int iterations)
{
    // An existing file is deleted first, so CREATE TABLE starts from an empty database instead of
    // failing on an old table.
    QFile::remove(workgroupPath);
    ScopedConnection connection(workgroupPath, false);
    if (!connection.opened())
        return connection.error();
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("CREATE TABLE tAccounts (fUserName TEXT COLLATE NOCASE PRIMARY KEY, "
                                   "fSalt TEXT NOT NULL, fHash TEXT NOT NULL, fIterations INTEGER NOT NULL)")))
        return query.lastError().text();
    QByteArray salt(16, '\0');
    for (auto& byte : salt)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    query.prepare(QStringLiteral("INSERT INTO tAccounts VALUES (?, ?, ?, ?)"));
    query.addBindValue(userName);
    // Salt and hash are stored as hex text, which checkAccount decodes with fromHex.
    query.addBindValue(QString::fromLatin1(salt.toHex()));
    query.addBindValue(QString::fromLatin1(passwordHash(password, salt, iterations).toHex()));
    query.addBindValue(iterations);
    if (!query.exec())
        return query.lastError().text();
    return QString();
}
