// Writes every result of the sample catalogue's selections to standard output, so that two
// builds can be compared digit for digit: every series with each of its refrigerants
// without economizer, in economizer mode 1 (approach 5 K), and each model with an
// economizer port in mode 2 (a capacity target a third of the way to the bound).
#include "bench/engine/CatalogueSelections.h"
#include "engine/clsSelections.h"

#include <cstdio>
#include <exception>

namespace {

QString valueText(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return QStringLiteral("(empty)");
    case Variant::Type::Null: return QStringLiteral("(null)");
    case Variant::Type::Number: return QString::asprintf("%.17g", value.toDouble());
    case Variant::Type::Boolean:
    case Variant::Type::Text: return value.toText();
    }
    return {};
}

void writeMessages(const char* category, const clsMessages& messages)
{
    for (const clsMessage* m : messages)
        std::printf("  %s: %s | %s | %s\n", category, qPrintable(m->Name()), qPrintable(m->Detail()),
                    qPrintable(m->Description()));
}

void writeSelection(const char* heading, const clsSelections& selections)
{
    std::printf("== %s\n", heading);
    for (const clsCompressor* c : selections) {
        std::printf("compressor %s\n", qPrintable(c->Key()));
        for (const clsVariable* v : c->Variables())
            std::printf("  %s = %s\n", qPrintable(v->Name()), qPrintable(valueText(v->value())));
        writeMessages("error", c->Messages().Error());
        writeMessages("attention", c->Messages().Attention());
        writeMessages("information", c->Messages().Information());
    }
}

} // namespace

int main()
{
    try {
        for (const CatalogueSeries& s : catalogueSeries()) {
            const QString what = s.refrigerant + QLatin1Char(' ') + s.serie;
            clsSelections plain;
            plain.Selection(selectionConditions(), s.serie, QStringLiteral("*"), s.refrigerant);
            writeSelection(qPrintable(what + QStringLiteral(" without economizer")), plain);

            clsSelections approach;
            approach.Selection(selectionConditions(1, economizerApproach), s.serie, QStringLiteral("*"), s.refrigerant);
            writeSelection(qPrintable(what + QStringLiteral(" economizer approach")), approach);

            for (const clsCompressor* c : plain) {
                const auto target = economizerCapacityTarget(*c);
                if (!hasEconomizerPort(*c) || !target)
                    continue;
                clsSelections capacity;
                capacity.Selection(selectionConditions(2, *target), s.serie, c->Model(), s.refrigerant);
                writeSelection(qPrintable(what + QLatin1Char(' ') + c->Model() + QStringLiteral(" economizer capacity")),
                               capacity);
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
