#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A forward walk over the rows a query yields: EOF, MoveNext and column values by
// name (compared without regard to case). A database null reads as a null QVariant.
class Recordset
{
public:
    explicit Recordset(QSqlQuery query);

    // True once the walk has passed the last row (at once for a query without rows).
    bool isEOF() const { return eof_; }
    void MoveNext();

    // The value of the named column in the current row; a name that is not a column,
    // or a read past the last row, raises DatabaseException.
    QVariant value(const QString& columnName) const;
    QVariant operator[](const QString& columnName) const { return value(columnName); }

private:
    QSqlQuery query_;
    bool eof_ = true;
};
