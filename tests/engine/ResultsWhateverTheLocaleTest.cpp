#include "tests/engine/EngineCatalogue.h"
#include "tests/support/ExactValueText.h"
#include "tests/support/RealLocale.h"

#include "engine/clsSelections.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The engine gives the same bits whatever locale the process runs under: every selection of
// the program's sample catalogue (each series with each of its refrigerants, without
// economizer and with a 5 K economizer approach, oil cooling calculated) once under "C" and
// once as a German desktop sets the C library and the user's regional settings.
class ResultsWhateverTheLocale : public EngineCatalogue
{
protected:
    ResultsWhateverTheLocale() : EngineCatalogue(Catalogue::Sample) {}

    struct Series
    {
        QString refrigerant;
        QString serie;
    };

    static std::vector<Series> catalogueSeries()
    {
        std::vector<Series> series;
        Recordset rows = oDatabase().Execute(QStringLiteral(
            "Select distinct fRefrigerantID, fSerieID from tCompressors order by fRefrigerantID, fSerieID"));
        for (; !rows.isEOF(); rows.MoveNext())
            series.push_back({rows.value(QStringLiteral("fRefrigerantID")).toString(),
                              rows.value(QStringLiteral("fSerieID")).toString()});
        return series;
    }

    static void writeMessages(QStringList& lines, const char* category, const clsMessages& messages)
    {
        for (const clsMessage* m : messages)
            lines << QStringLiteral("  %1: %2 | %3 | %4").arg(QLatin1String(category), m->Name(), m->Detail(), m->Description());
    }

    // Every run's compressors with every variable and message, one line each.
    std::vector<QString> runEverySelection()
    {
        // Nothing loaded under the other locale is kept.
        setSharedRefprop(nullptr);
        QStringList lines;
        for (const Series& s : series) {
            for (int ecoMode : {0, 1}) {
                auto c = conditions();
                c->setOilCoolingCalculateMode(1);
                c->setOilCooling(70);
                c->setEcoCalculateMode(ecoMode);
                c->setEco(ecoMode == 0 ? 0 : 5);
                clsSelections selections;
                selections.Selection(c, s.serie, QStringLiteral("*"), s.refrigerant);
                lines << QStringLiteral("== %1 %2 economizer mode %3").arg(s.refrigerant, s.serie).arg(ecoMode);
                for (const clsCompressor* compressor : selections) {
                    lines << QStringLiteral("compressor ") + compressor->Key();
                    for (const clsVariable* v : compressor->Variables())
                        lines << QStringLiteral("  %1 = %2").arg(v->Name(), exactValueText(v->value()));
                    writeMessages(lines, "error", compressor->Messages().Error());
                    writeMessages(lines, "attention", compressor->Messages().Attention());
                    writeMessages(lines, "information", compressor->Messages().Information());
                }
            }
        }
        setSharedRefprop(nullptr);
        return {lines.begin(), lines.end()};
    }

    const std::vector<Series> series = catalogueSeries();
};

// A message writes its numbers with the user's decimal separator: a German user reads the
// "C" run's text with a comma between the digits.
QString withDecimalComma(QString text)
{
    static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
    return text.replace(decimalPoint, QStringLiteral("\\1,\\2"));
}

TEST_F(ResultsWhateverTheLocale, SampleCatalogueUnderGermanLocaleAsUnderC)
{
    ASSERT_FALSE(series.empty());
    std::vector<QString> c;
    {
        const RealLocale locale("C");
        ASSERT_TRUE(locale.active());
        c = runEverySelection();
    }
    std::vector<QString> german;
    {
        const RealLocale locale("de_DE.UTF-8");
        ASSERT_TRUE(locale.active());
        german = runEverySelection();
    }
    EXPECT_EQ(german.size(), c.size());
    int differences = 0;
    for (size_t i = 0; i < std::min(c.size(), german.size()); ++i) {
        const bool message = c[i].startsWith(QLatin1String("  error: ")) || c[i].startsWith(QLatin1String("  attention: "))
                             || c[i].startsWith(QLatin1String("  information: "));
        const QString expected = message ? withDecimalComma(c[i]) : c[i];
        if (german[i] != expected && ++differences <= 20)
            ADD_FAILURE() << "line " << i << "\n  under C:     " << c[i].toStdString()
                          << "\n  under de_DE: " << german[i].toStdString();
    }
    EXPECT_EQ(differences, 0) << "of " << c.size() << " lines";
    EXPECT_GT(c.size(), 1000u);
}

} // namespace
