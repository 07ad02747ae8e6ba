#pragma once

#include "core/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <unordered_map>

// The error of the last open that failed: the provider's number and text, and for the
// user's message the file the failure concerns and the provider's texts one by one.
struct DatabaseError
{
    int Number = 0;
    QString Description;
    QString File;
    QStringList Details;
};

// The one connection to the catalogue. The catalogue file (Data Source) is opened
// read-only and never created; the account named in the connection string is checked
// against the workgroup file (Jet OLEDB:System database).
class clsDatabase
{
public:
    clsDatabase();
    ~clsDatabase();
    clsDatabase(const clsDatabase&) = delete;
    clsDatabase& operator=(const clsDatabase&) = delete;

    // The connection, or nullptr before the first Connect and after CloseConnection.
    const QSqlDatabase* DataSource() const;

    QString ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& connectionString) { connectionString_ = connectionString; }

    // A blank argument keeps the stored connection string. An open connection stays
    // open even when a new string is given; the new string serves the next open.
    bool Connect(const QString& vConnectionString = QString());

    // Runs one SQL text; errors (bad SQL, missing table, no connection) are raised as
    // DatabaseException with the driver's text.
    Recordset Execute(const QString& vCommandText);
    // The same with "?" placeholders bound in order: key values never change the statement.
    Recordset Execute(const QString& vCommandText, const QVariantList& boundValues);

    bool CloseConnection();

    const DatabaseError* Error() const { return error_ ? &*error_ : nullptr; }

private:
    bool isOpen() const;
    void open();
    void fail(const QString& description, const QString& file, const QStringList& details, int number = -1);

    QString connectionString_;
    QString connectionName_;
    std::optional<QSqlDatabase> connection_;
    std::optional<DatabaseError> error_;
    // Statements with bound values, prepared once per text while the connection is open:
    // a selection asks the same few queries for every compressor, and parsing them was
    // most of a query's cost. One that a walk still uses is not shared.
    std::unordered_map<QString, std::shared_ptr<QSqlQuery>> statements_;
};
