#pragma once

#include <QString>

#include <cstdint>

// The series and market a calculation hands the engine for the chosen series key: with
// the VJ markets, "VJ5" is series "VJ" in market 1 and "VJ6" in market 2; any other key
// is the series itself in market 0 (no market filter).
struct SeriesMarket
{
    QString series;
    std::uint8_t market = 0;
};

SeriesMarket seriesAndMarket(const QString& seriesKey, bool vjMarkets);
