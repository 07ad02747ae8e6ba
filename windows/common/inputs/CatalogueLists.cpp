/*
 * Reads a selection window's refrigerant, series and model lists from tCompressors, filtered by
 * whether inverter compressors are wanted, with every value bound to a placeholder. Each list goes
 * through readPairs, which turns a column of each row into a "key|text" pair, and the caller joins
 * the pairs with ";". A failed query is shown once and gives nothing. With markets split, VJ
 * becomes two market keys in the series list, and models() maps such a key back to its series and
 * market through seriesMarket().
 */
#include "windows/common/inputs/CatalogueLists.h"

#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/clsDatabase.h"

#include <QStringList>

namespace {

const QString vjMarketPairs = QStringLiteral("VJ5|VJ European market;VJ6|VJ Far East market");

QString pair(const QString& code)
{
    return code + QLatin1Char('|') + code;
}

// The first key of a key/text list.
QString firstKey(const QString& list)
{
    // Example: "VJ5|VJ European market;VJ6|VJ Far East market" gives "VJ5"; an empty list gives
    // "".
    return list.section(QLatin1Char(';'), 0, 0).section(QLatin1Char('|'), 0, 0);
}

// Runs a list query and joins one pair per row; a failing query shows its text once.
template <typename Pairs>
std::optional<QStringList> readPairs(clsDatabase& database, const QString& sql, const QVariantList& values,
                                     const QString& column, Pairs pairsOf)
{
    try {
        QStringList pairs;
        for (Recordset rows = database.Execute(sql, values); !rows.isEOF(); rows.MoveNext())
            pairs << pairsOf(rows.value(column).toString());
        return pairs;
    } catch (const DatabaseException& e) {
        // The error is shown here and swallowed, so callers only have to check for nullopt.
        MsgBox(e.description(), MessageIcon::Critical);
        return std::nullopt;
    }
}

} // namespace

CatalogueLists::CatalogueLists(clsDatabase& database, bool inverterCatalogue, bool vjMarkets)
    : database_(database), inverterCatalogue_(inverterCatalogue), vjMarkets_(vjMarkets)
{
}

SeriesMarket CatalogueLists::seriesMarket(const QString& seriesKey)
{
    if (seriesKey == QLatin1String("VJ5"))
        return {QStringLiteral("VJ"), 1};
    if (seriesKey == QLatin1String("VJ6"))
        return {QStringLiteral("VJ"), 2};
    return {seriesKey, 0};
}

std::optional<QString> CatalogueLists::refrigerants() const
{
    const std::optional<QStringList> pairs = readPairs(
        database_,
        QStringLiteral("SELECT DISTINCT fRefrigerantID FROM tCompressors WHERE (fHasInverter <> 0) = ? "
                       "ORDER BY fRefrigerantID"),
        {inverterCatalogue_}, QStringLiteral("fRefrigerantID"), pair);
    if (!pairs)
        return std::nullopt;
    return pairs->join(QLatin1Char(';'));
}

std::optional<SeriesList> CatalogueLists::series(const QString& refrigerant) const
{
    const bool split = vjMarkets_;
    const std::optional<QStringList> pairs = readPairs(
        database_,
        QStringLiteral("SELECT DISTINCT fSerieID FROM tCompressors WHERE (fHasInverter <> 0) = ? "
                       "AND fRefrigerantID = ? ORDER BY fSerieID"),
        {inverterCatalogue_, refrigerant}, QStringLiteral("fSerieID"), [split](const QString& series) {
            // One VJ row becomes the two market pairs; every other series, and VJ when markets are
            // not split, is its own key and text.
            return split && series == QLatin1String("VJ") ? vjMarketPairs : pair(series);
        });
    if (!pairs)
        return std::nullopt;
    SeriesList list;
    list.list = pairs->join(QLatin1Char(';'));
    list.firstSeries = firstKey(list.list);
    return list;
}

std::optional<QString> CatalogueLists::models(const QString& refrigerant, const QString& seriesKey) const
{
    QString sql = QStringLiteral("SELECT fModelID FROM tCompressors WHERE (fHasInverter <> 0) = ? "
                                 "AND fRefrigerantID = ? AND fSerieID = ?");
    QVariantList values{inverterCatalogue_, refrigerant};
    if (vjMarkets_) {
        const SeriesMarket market = seriesMarket(seriesKey);
        // A row is kept only when fMarket has no bit outside the market. For VJ5 (market 1),
        // fMarket 1 passes, fMarket 0 passes because 0 & 1 is 0, and fMarket 2 fails because 2 & 1
        // is 0 and not 2.
        sql += QStringLiteral(" AND (fMarket & ?) = fMarket");
        // The values are bound in placeholder order: the key's series for fSerieID, then its
        // market.
        values << market.series << market.market;
    } else {
        values << seriesKey;
    }
    sql += QStringLiteral(" ORDER BY fSequence, fModelID");
    const std::optional<QStringList> pairs =
        readPairs(database_, sql, values, QStringLiteral("fModelID"), pair);
    if (!pairs)
        return std::nullopt;
    // The all-models entry always comes first, even when no row matched.
    return (QStringList{QStringLiteral("*|ALL")} + *pairs).join(QLatin1Char(';'));
}
