#pragma once

#include <QString>

#include <optional>

class clsDatabase;

// The key/text lists of a selection window's three catalogue lists, read from tCompressors
// with bound values (a key holding quotes is just a key).
//
// The window passes the chosen refrigerant and series keys; it gets each list as
// "key|text;key|text", or nothing when the query failed (its text has then been shown once
// and the window leaves that list as it was). The standard window offers the compressors
// without inverter and splits series VJ into its two markets; the inverter window offers the
// inverter compressors with no market split.
struct SeriesList {
    QString list;
    QString firstSeries; // the first key of the list ("" when it is empty)
};

// A series key's series and market: "VJ5" is VJ in market 1, "VJ6" VJ in market 2 (exact
// comparison); any other key is its own series in market 0.
struct SeriesMarket {
    QString series;
    int market = 0;
};

class CatalogueLists
{
public:
    CatalogueLists(clsDatabase& database, bool inverterCatalogue, bool vjMarkets);

    // Refrigerant codes, ordered by code.
    std::optional<QString> refrigerants() const;
    // Series of a refrigerant, ordered by code, VJ given as "VJ5|VJ European market;VJ6|VJ Far
    // East market" where markets are split.
    std::optional<SeriesList> series(const QString& refrigerant) const;
    // "*|ALL" and the models of a refrigerant and series key, ordered by fSequence and code;
    // with markets split, a row of market m only when its fMarket has no bit outside m.
    std::optional<QString> models(const QString& refrigerant, const QString& seriesKey) const;

    static SeriesMarket seriesMarket(const QString& seriesKey);

private:
    clsDatabase& database_;
    bool inverterCatalogue_;
    bool vjMarkets_;
};
