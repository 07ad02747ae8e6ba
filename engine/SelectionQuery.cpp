/*
 * Builds a parameterised catalogue query. Each condition's text and its bound values are appended
 * together, so placeholders and values stay in the same order.
 */
#include "engine/SelectionQuery.h"

#include <QStringList>

SelectionQuery BuildSelectionSQL(const QString& Serie, const QString& Models, const QString& Refrigerant,
                                 bool inverter, std::uint8_t Market)
{
    SelectionQuery query;
    QString condition = QStringLiteral("fRefrigerantID=? and (fHasInverter<>0)=? and fSerieID=?");
    query.values << Refrigerant << (inverter ? 1 : 0) << Serie;

    if (Market != 0) {
        // Keeps rows whose market bits all lie within Market. For example, Market 3 accepts
        // fMarket 0, 1, 2 or 3.
        condition += QStringLiteral(" and ((fMarket & ?)=fMarket)");
        query.values << static_cast<int>(Market);
    }

    if (Models != QStringLiteral("*")) {
        // Split keeps empty items, so "A;;B" binds A, an empty text and B to three placeholders.
        const QStringList items = Models.isEmpty() ? QStringList() : Models.split(QLatin1Char(';'));
        if (!items.isEmpty()) {
            QStringList placeholders;
            for (const QString& item : items) {
                placeholders << QStringLiteral("?");
                query.values << item;
            }
            condition += QStringLiteral(" and fModelID in(") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }

    query.text = QStringLiteral("Select * from tCompressors Where ") + condition
        + QStringLiteral(" ORDER BY tCompressors.fRefrigerantID, tCompressors.fSerieID, "
                         "tCompressors.fSequence, tCompressors.fModelID");
    return query;
}
