/*
 * Keeps one named SQLite connection to the catalogue and runs queries on it. Connect stores a
 * non-blank connection string and calls open only when no connection is open. open reads the data
 * source and the workgroup from the string, checks the account, opens the file read-only and
 * probes it; each failure is recorded through fail and leaves the connection closed. Execute needs
 * an open connection and returns a forward-only Recordset. Statements with bound values are kept
 * prepared in statements_, keyed by their text, and CloseConnection drops them before it removes
 * the named connection.
 */
#include "core/clsDatabase.h"

#include "core/ConnectionString.h"
#include "core/DatabaseException.h"
#include "core/ProgramFolder.h"
#include "core/WorkgroupFile.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The driver's texts one by one, without the empty ones.
QStringList providerTexts(const QSqlError& error)
{
    // The database text comes first, then the driver text; each is trimmed, and one that is blank
    // after trimming is skipped, so the list holds zero, one or two entries.
    QStringList texts;
    for (const QString& text : {error.databaseText(), error.driverText()}) {
        if (!text.trimmed().isEmpty())
            texts.append(text.trimmed());
    }
    return texts;
}

} // namespace

clsDatabase::clsDatabase()
{
    // The counter is shared by all instances and is incremented atomically, so each object gets
    // its own name (catalogue-0, catalogue-1, …) and two objects never share one registered
    // connection.
    static QAtomicInteger<int> counter;
    connectionName_ = QStringLiteral("catalogue-%1").arg(counter.fetchAndAddRelaxed(1));
}

clsDatabase::~clsDatabase()
{
    CloseConnection();
}

const QSqlDatabase* clsDatabase::DataSource() const
{
    return connection_ ? &*connection_ : nullptr;
}

bool clsDatabase::isOpen() const
{
    // After a failed open, connection_ still exists but is closed, so both tests are needed.
    return connection_ && connection_->isOpen();
}

bool clsDatabase::Connect(const QString& vConnectionString)
{
    // A blank or whitespace-only argument leaves the stored string as it is.
    if (!vConnectionString.trimmed().isEmpty())
        connectionString_ = vConnectionString;
    if (!isOpen())
        open();
    // The result is the state after the attempt; on false, Error() describes the failure.
    return isOpen();
}

void clsDatabase::fail(const QString& description, const QString& file, const QStringList& details, int number)
{
    error_ = DatabaseError{number, description, file, details};
    if (connection_)
        connection_->close();
}

void clsDatabase::open()
{
    // Dropping the old connection and its statements first frees connectionName_, so the add below
    // can reuse it.
    CloseConnection();
    connection_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);

    const ::ConnectionString parts(connectionString_);
    const QString dataSource = parts.value(QStringLiteral("Data Source"));
    const QString workgroup = parts.value(QStringLiteral("Jet OLEDB:System database"));

    // findPathIgnoringCase yields an empty path when no file matches; an empty Data Source takes
    // the same way out.
    const QString dataPath = findPathIgnoringCase(dataSource);
    if (dataSource.isEmpty() || dataPath.isEmpty())
        return fail(QStringLiteral("Could not find file '%1'.").arg(dataSource), dataSource, {QStringLiteral("The file does not exist.")});

    // An empty text means the account was accepted; any other text is the refusal, used as both
    // the description and the only detail.
    if (const QString refused = WorkgroupFile::checkAccount(workgroup, parts.value(QStringLiteral("User ID")),
                                                            parts.value(QStringLiteral("Password")));
        !refused.isEmpty())
        return fail(refused, workgroup, {refused});

    connection_->setDatabaseName(dataPath);
    connection_->setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!connection_->open()) {
        const QSqlError error = connection_->lastError();
        // toInt gives 0 when the native code is empty or not a number.
        return fail(error.text(), dataPath, providerTexts(error), error.nativeErrorCode().toInt());
    }

    // SQLite opens any file lazily; a first read tells whether it is a database at all.
    QSqlQuery probe(*connection_);
    // sqlite_master exists in every SQLite database, so a failure here means the file cannot be
    // read as one, not that the catalogue is empty.
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError error = probe.lastError();
        // The fixed detail comes first, so the user's message leads with the plain reason,
        // followed by the driver's texts.
        return fail(QStringLiteral("The file '%1' is not a catalogue database: %2").arg(dataSource, error.text()), dataPath,
                    QStringList{QStringLiteral("It is not a catalogue database.")} + providerTexts(error),
                    error.nativeErrorCode().toInt());
    }
}

Recordset clsDatabase::Execute(const QString& vCommandText)
{
    return Execute(vCommandText, {});
}

Recordset clsDatabase::Execute(const QString& vCommandText, const QVariantList& boundValues)
{
    // This is checked before connection_ is used, because it may be absent, or closed after a
    // failed open.
    if (!isOpen())
        throw DatabaseException(QStringLiteral("Operation is not allowed when the object is closed."));
    // A forward-only query lets the driver hand rows over one by one instead of caching them for
    // moving backwards.
    auto fresh = [&] {
        auto query = std::make_shared<QSqlQuery>(*connection_);
        query->setForwardOnly(true);
        return query;
    };
    std::shared_ptr<QSqlQuery> query;
    bool ok = false;
    // Without bound values, a fresh query runs the text directly and is never kept.
    if (boundValues.isEmpty()) {
        query = fresh();
        ok = query->exec(vCommandText);
    } else {
        // operator[] inserts an empty pointer for a new text, so kept stays empty until a
        // successful prepare stores a query.
        std::shared_ptr<QSqlQuery>& kept = statements_[vCommandText];
        // A use_count of 1 means only the map holds the query and no earlier Recordset still walks
        // its rows, so it can be rebound and run again. Otherwise a fresh query serves this call
        // and is not stored.
        if (kept && kept.use_count() == 1) {
            query = kept;
            ok = true;
        } else {
            query = fresh();
            ok = query->prepare(vCommandText);
            // A failed prepare is never kept, so the next call with that text prepares it again.
            if (ok && !kept)
                kept = query;
        }
        if (ok) {
            for (int i = 0; i < boundValues.size(); ++i)
                query->bindValue(i, boundValues[i]);
            ok = query->exec();
        }
    }
    // A failed prepare and a failed exec both end here, with the query's own error text and native
    // number.
    if (!ok)
        throw DatabaseException(query->lastError().text(), query->lastError().nativeErrorCode().toInt());
    // The Recordset shares the query, which raises its use_count, so a kept statement is not
    // reused while the caller still reads it.
    return Recordset(std::move(query));
}

bool clsDatabase::CloseConnection()
{
    // The statements belong to this connection, so they go before it does.
    statements_.clear();
    if (connection_) {
        connection_->close();
        // The QSqlDatabase copy is released before removeDatabase, which expects no object still
        // to refer to the connection.
        connection_.reset();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    return false;
}
