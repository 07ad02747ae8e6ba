#pragma once

#include "model/Variant.h"

#include <QString>

#include <memory>

class clsDatabase;

// A catalogue connection of its own, outside the program's shared one. No running path
// of the program uses it.
class ClsConnectDb
{
public:
    ClsConnectDb();
    ~ClsConnectDb();
    ClsConnectDb(const ClsConnectDb&) = delete;
    ClsConnectDb& operator=(const ClsConnectDb&) = delete;

    QString ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& value) { connectionString_ = value; }

    // The open connection, or nullptr.
    clsDatabase* DbConnection() const { return connection_.get(); }

    // A non-blank argument replaces the connection string. An existing connection is
    // kept; otherwise one is opened, and a failure is shown to the user and yields false.
    bool Initialize(const QString& vConnectionString = QString());

    // The database library's version text; Empty without a connection.
    Variant Version() const;

    // Closes and drops the connection. Always false.
    bool CloseConnection();

private:
    bool OpenConnection();

    QString connectionString_;
    std::unique_ptr<clsDatabase> connection_;
};
