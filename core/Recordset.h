#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

// A forward walk over the rows a query yields: EOF, MoveNext and column values by
// name (compared without regard to case). A database null reads as a null QVariant.
class Recordset
{
public:
    // query has been executed; it may be one of the connection's kept statements, which
    // the walk releases (finishes) when it ends.
    explicit Recordset(std::shared_ptr<QSqlQuery> query);
    ~Recordset();
    Recordset(Recordset&&) = default;
    Recordset& operator=(Recordset&&) = delete;

    // True once the walk has passed the last row (at once for a query without rows).
    bool isEOF() const { return eof_; }
    void MoveNext();

    // The value of the named column in the current row; a name that is not a column,
    // or a read past the last row, raises DatabaseException.
    QVariant value(const QString& columnName) const;
    QVariant operator[](const QString& columnName) const { return value(columnName); }

private:
    std::shared_ptr<QSqlQuery> query_;
    // The columns, taken once: the query's record() copies every value of the row.
    QSqlRecord columns_;
    bool eof_ = true;
};
