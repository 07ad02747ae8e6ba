/*
 * Wraps a shared QSqlQuery as a forward-only cursor whose eof_ flag guards every read and every
 * step.
 */
#include "core/Recordset.h"

#include "core/DatabaseException.h"

Recordset::Recordset(std::shared_ptr<QSqlQuery> query) : query_(std::move(query)), columns_(query_->record())
{
    // The constructor already moves to the first row, so the first value() needs no MoveNext; a
    // statement that is not a SELECT starts at EOF.
    eof_ = !(query_->isSelect() && query_->next());
}

Recordset::~Recordset()
{
    if (query_)
        query_->finish();
}

void Recordset::MoveNext()
{
    if (eof_)
        throw DatabaseException("Either BOF or EOF is True, or the current record has been deleted.");
    eof_ = !query_->next();
}

QVariant Recordset::value(const QString& columnName) const
{
    if (eof_)
        throw DatabaseException("Either BOF or EOF is True, or the current record has been deleted.");
    const int index = columns_.indexOf(columnName);
    if (index < 0)
        throw DatabaseException("Item cannot be found in the collection corresponding to the requested name or ordinal: "
                                + columnName);
    const QVariant v = query_->value(index);
    return v.isNull() ? QVariant() : v;
}
