/*
 * Maps a series key to the engine's series and market. Only the exact, case-sensitive "VJ5" and
 * "VJ6" change, and only with vjMarkets set.
 */
#include "windows/common/inputs/SeriesMarket.h"

SeriesMarket seriesAndMarket(const QString& seriesKey, bool vjMarkets)
{
    if (vjMarkets && seriesKey == QLatin1String("VJ5"))
        return {QStringLiteral("VJ"), 1};
    if (vjMarkets && seriesKey == QLatin1String("VJ6"))
        return {QStringLiteral("VJ"), 2};
    return {seriesKey, 0};
}
