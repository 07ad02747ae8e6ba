/*
 * Opens one clsDatabase on demand from a stored connection string, reports a failed open through a
 * message box, and closes the connection on request.
 */
#include "model/ClsConnectDb.h"

#include "core/MessageSink.h"
#include "core/clsDatabase.h"

ClsConnectDb::ClsConnectDb() = default;
ClsConnectDb::~ClsConnectDb() = default;

bool ClsConnectDb::Initialize(const QString& vConnectionString)
{
    if (!vConnectionString.trimmed().isEmpty())
        connectionString_ = vConnectionString;
    return OpenConnection();
}

bool ClsConnectDb::OpenConnection()
{
    // An existing connection is kept even when Initialize was given a new string; the new string
    // takes effect only after CloseConnection.
    if (connection_)
        return true;
    connection_ = std::make_unique<clsDatabase>();
    if (connection_->Connect(connectionString_))
        return true;
    // Without error details the message reads "0: ".
    const DatabaseError* error = connection_->Error();
    MsgBox(QString::number(error ? error->Number : 0) + QStringLiteral(": ") + (error ? error->Description : QString()),
           MessageIcon::Critical, MessageButtons::Ok);
    // The failed object is dropped so that the next call tries a fresh connection.
    connection_.reset();
    return false;
}

Variant ClsConnectDb::Version() const
{
    if (!connection_)
        return Variant();
    Recordset version = connection_->Execute(QStringLiteral("SELECT sqlite_version() AS Version"));
    return Variant(version.value(QStringLiteral("Version")).toString());
}

bool ClsConnectDb::CloseConnection()
{
    if (connection_) {
        connection_->CloseConnection();
        connection_.reset();
    }
    return false;
}
