/*
 * Builds a selection window's results list: the columns come from the output definitions and the
 * rows from the selected compressors, grouped and sorted. build resets the caller's clsOutputs,
 * loads the definitions and relabels units for English units. It then makes one name column plus
 * one column for each output shown for the unit system and economizer mode. Support rows are
 * stable-sorted by their group text, and each compressor found in the selection gets a heading row
 * when its group changes, followed by its own row. A red-status compressor's cells all take the
 * input's red text; otherwise each cell comes from cellText, which applies the column's rule,
 * converts to English units when asked, and formats the number.
 */
#include "windows/common/results/ResultsListBuilder.h"

#include "core/Numbers.h"
#include "engine/clsSelections.h"
#include "model/clsCompressor.h"
#include "model/clsConvert.h"
#include "model/clsOutputs.h"
#include "windows/common/inputs/PressureUnits.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

// The width of the name column and of each result column, copied into the column entries.
constexpr int NameColumnWidth = 1500;
constexpr int ResultColumnWidth = 1250;

// A variable the compressor lacks, or whose value is not a number, reads as 0.
double variable(const clsCompressor& compressor, const QString& name)
{
    const clsVariable* item = compressor.Variables().Item(name);
    if (!item)
        return 0.0;
    try {
        return item->value().toDouble();
    } catch (const std::exception&) {
        return 0.0;
    }
}

bool hasEconomizer(const clsCompressor& compressor)
{
    // The economizer counts as present when the sum of its three factors is not zero; for example,
    // factors 0.2, 0 and 0 mean present.
    const clsEconomizer& eco = compressor.Economizer();
    return eco.KForo() + eco.KPerdita() + eco.Sez() != 0.0;
}

// The unit texts a column shows in English units, by column key (lower case).
QString englishUnit(const QString& key, const QString& degreeSign)
{
    static const QSet<QString> tons{"q0", "qeco", "pra"};
    static const QSet<QString> btu{"q0btu", "qecobtu"};
    static const QSet<QString> pounds{"mbase", "meco"};
    static const QSet<QString> psia{"peco", "p9", "pliq"};
    static const QSet<QString> temperatures{"tsca", "t31", "t3", "tsat"};
    // Keys are compared lower-cased, so "Q0" and "q0" get the same unit. A key in none of the sets
    // gives "", which leaves the column's unit unchanged.
    const QString k = key.toLower();
    if (tons.contains(k))
        return QStringLiteral("Tons");
    if (btu.contains(k))
        return QStringLiteral("Btu");
    if (pounds.contains(k))
        return QStringLiteral("lb/h");
    if (psia.contains(k))
        return QStringLiteral("psia");
    if (temperatures.contains(k))
        return degreeSign + QStringLiteral("F");
    return QString();
}

// The number a column takes from the compressor, its English conversion and its format.
struct CellRule
{
    // Reads the number from the compressor, before any English conversion.
    std::function<double(const clsCompressor&)> number;
    std::function<double(double)> english; // null: none
    // The format used unless a rule names another one.
    QString format = QStringLiteral("#0.0");
};

double converted(double value, int kind)
{
    // A new converter set to English units is made on every call; kind chooses the conversion.
    clsConvert convert;
    convert.Initialize(1);
    return convert.ConvertValue(value, kind);
}

double capacityWithEconomizer(const clsCompressor& c)
{
    return variable(c, QStringLiteral("qeco")) + variable(c, QStringLiteral("Q0"));
}

CellRule cellRule(const QString& key)
{
    // Rules are chosen by the lower-cased key. An unknown key reads the variable of that name,
    // with no conversion and the "#0.0" format. The lambdas capture by value, so each rule stays
    // usable after this call returns.
    const QString k = key.toLower();
    const auto named = [](const QString& name) {
        return [name](const clsCompressor& c) { return variable(c, name); };
    };
    const auto byKind = [](int kind) { return [kind](double v) { return converted(v, kind); }; };
    // Btu/h is derived from tons rounded through the "#.#" format, not directly from kW.
    const auto btu = [](double v) {
        return converted(roundThroughFormat(converted(v, ConvertKind::KilowattsToTons), QStringLiteral("#.#")), ConvertKind::TonsToBtuPerHour);
    };
    if (k == QLatin1String("q0"))
        return {named(QStringLiteral("Q0")), byKind(ConvertKind::KilowattsToTons)};
    if (k == QLatin1String("qeco"))
        return {capacityWithEconomizer, byKind(ConvertKind::KilowattsToTons)};
    if (k == QLatin1String("pra"))
        return {named(QStringLiteral("Pra")), byKind(ConvertKind::KilowattsToTons)};
    if (k == QLatin1String("q0btu"))
        return {named(QStringLiteral("Q0")), btu, QStringLiteral("#,#")};
    if (k == QLatin1String("qecobtu")) {
        // Unlike qeco, which adds whatever it reads and treats a missing variable as 0, this
        // column gives 0 unless both qeco and Q0 exist.
        const auto both = [](const clsCompressor& c) {
            const bool present = c.Variables().Exist(QStringLiteral("qeco")) && c.Variables().Exist(QStringLiteral("Q0"));
            return present ? capacityWithEconomizer(c) : 0.0;
        };
        return {both, btu, QStringLiteral("#,#")};
    }
    // These read the variable by the key as given, not by its lower-cased form.
    if (k == QLatin1String("mbase") || k == QLatin1String("meco"))
        return {named(key), byKind(ConvertKind::KilogramsToPounds)};
    if (k == QLatin1String("peco") || k == QLatin1String("p9") || k == QLatin1String("pliq"))
        return {named(key), psiaFromBar};
    if (k == QLatin1String("tsca") || k == QLatin1String("t31") || k == QLatin1String("t3") || k == QLatin1String("tsat"))
        return {named(key), byKind(ConvertKind::CelsiusToFahrenheit)};
    if (k == QLatin1String("cop") || k == QLatin1String("copeco"))
        return {named(key), nullptr, QStringLiteral("#0.00")};
    if (k == QLatin1String("eer") || k == QLatin1String("ikw/ton"))
        return {named(key), nullptr, QStringLiteral("#0.000")};
    // Fla comes from the compressor's own Fla() rather than from a variable.
    if (k == QLatin1String("@fla"))
        return {[](const clsCompressor& c) { return c.Fla(); }, nullptr};
    // The leading "@" is dropped, so "@Lra1" reads the lower-cased variable "lra1".
    if (k == QLatin1String("@lra1") || k == QLatin1String("@lra2"))
        return {named(k.mid(1)), nullptr};
    return {named(key), nullptr};
}

bool isEconomizerColumn(const QString& key)
{
    // cellText blanks these columns when the compressor has no economizer.
    static const QSet<QString> keys{"qeco", "qecobtu", "ptaeco", "copeco", "caeco", "meco", "peco"};
    return keys.contains(key.toLower());
}

// English units: the absorbed power per ton of refrigeration, kept on the compressor.
void setPowerPerTon(clsCompressor& compressor)
{
    // The variable is created at 0 when it is missing. When Q0 converts to 0 tons, the division is
    // skipped and the earlier value stays; for example, 30 for Pta over 10 tons gives 3. build
    // calls this before filling cells, so the ikw/ton column can read the value.
    const QString name = QStringLiteral("ikw/ton");
    clsVariables& variables = compressor.Variables();
    if (!variables.Exist(name))
        variables.add(name, 0.0);
    const double tons = converted(variable(compressor, QStringLiteral("Q0")), ConvertKind::KilowattsToTons);
    if (tons != 0.0)
        variables.Item(name)->setValue(variable(compressor, QStringLiteral("Pta")) / tons);
}

bool economizerUnfinished(const clsCompressor& compressor)
{
    // Only an EcoOK that reads exactly -1 counts; a missing or unreadable EcoOK counts as
    // finished.
    const clsVariable* ecoOk = compressor.Variables().Item(QStringLiteral("EcoOK"));
    if (!ecoOk)
        return false;
    try {
        return ecoOk->value().toDouble() == -1.0; // True
    } catch (const std::exception&) {
        return false;
    }
}

QString sortText(const SupportRow& row, int groupBy)
{
    // groupBy 1 sorts by the first sub-item, 2 by the second, and so on. A value of 0, below 0, or
    // beyond the row's sub-items sorts by the row key.
    if (groupBy >= 1 && groupBy <= row.subItems.size())
        return row.subItems.at(groupBy - 1);
    return row.key;
}

QString subItem(const SupportRow& row, int index)
{
    // An index past the end gives "", so rows with few sub-items still get a group and a label.
    return index < row.subItems.size() ? row.subItems.at(index) : QString();
}

} // namespace

bool ResultsListBuilder::isShown(int visibility, int measureUnit, int economizerMode)
{
    switch (visibility) {
    case OutputVisibility::WithEconomizer:
        return economizerMode != 0;
    case OutputVisibility::WithoutEconomizer:
        return economizerMode == 0;
    case OutputVisibility::EnglishUnits:
        return measureUnit == 1;
    case OutputVisibility::EnglishUnitsWithEconomizer:
        return measureUnit == 1 && economizerMode != 0;
    // An unknown visibility value always shows the column.
    default:
        return true;
    }
}

QString ResultsListBuilder::statusIcon(const clsCompressor& compressor)
{
    QString icon = QStringLiteral("ledgreen");
    if (compressor.Messages().Attention().Count() > 0)
        icon = QStringLiteral("ledorange");
    // Red outranks orange: errors or an unfinished economizer give red even when there are
    // attention messages.
    if (compressor.Messages().Error().Count() > 0 || economizerUnfinished(compressor))
        icon = QStringLiteral("ledred");
    return icon;
}

QString ResultsListBuilder::cellText(const QString& key, clsCompressor& compressor, int measureUnit)
{
    const CellRule rule = cellRule(key);
    // A failing step keeps the number reached before it.
    double number = 0.0;
    try {
        number = rule.number(compressor);
        if (measureUnit == 1 && rule.english)
            number = rule.english(number);
    } catch (const std::exception&) {
    }
    // This test comes after conversion, so an economizer column shows "-" for a compressor without
    // an economizer, whatever its variables hold.
    if (!hasEconomizer(compressor) && isEconomizerColumn(key))
        number = 0.0;
    // Zero shows "-", except in the pra column, which shows "0"; for example, a missing Q0 gives
    // "-".
    if (number == 0.0)
        return key.compare(QStringLiteral("pra"), Qt::CaseInsensitive) == 0 ? QStringLiteral("0") : QStringLiteral("-");
    return formatNumber(number, rule.format);
}

ResultsList ResultsListBuilder::build(const ResultsListInput& input, clsSelections* selection, clsOutputs& resultColumns)
{
    // The caller's column set is replaced on every build, so its outputs match the list that is
    // returned.
    resultColumns = clsOutputs();
    ResultsList list;
    // Definitions that fail to load are reported back instead of stopping the build.
    list.faultyDefinitions = resultColumns.addDefinitions(input.columnDefinitions);
    if (input.measureUnit == 1) {
        for (clsOutput* column : resultColumns) {
            const QString unit = englishUnit(column->Key(), input.degreeSign);
            if (!unit.isEmpty())
                column->setUmDescription(unit);
        }
    }

    // The name column comes first, so result columns start at index 1, and resultCount leaves the
    // name column out.
    list.columns.push_back({input.nameColumnText, input.nameColumnText, QString(), NameColumnWidth, false});
    for (const clsOutput* column : resultColumns) {
        if (!isShown(column->Visibility(), input.measureUnit, input.economizerMode))
            continue;
        // Each header is the name followed by the unit in brackets, such as Q0(Tons) in English
        // units.
        list.columns.push_back({column->Key(), column->Name() + '(' + column->UmDescription() + ')',
                                column->Description(), ResultColumnWidth, true});
    }
    const int resultCount = static_cast<int>(list.columns.size()) - 1;

    std::vector<SupportRow> rows = input.supportRows;
    // The stable sort keeps the input order among rows with equal group text, and the comparison
    // is case-sensitive.
    std::stable_sort(rows.begin(), rows.end(), [&](const SupportRow& a, const SupportRow& b) {
        return QString::compare(sortText(a, input.groupBy), sortText(b, input.groupBy), Qt::CaseSensitive) < 0;
    });

    QString previousGroup;
    for (const SupportRow& row : rows) {
        // A row whose key is not in the selection is skipped and gets no heading, as is every row
        // when there is no selection.
        clsCompressor* compressor = selection ? selection->Item(row.key) : nullptr;
        if (!compressor)
            continue;
        const bool bySeries = input.groupBy == 1;
        // With groupBy 1, the heading comes from sub-item index 2 and the label from index 1; any
        // other groupBy swaps them.
        const QString group = bySeries ? subItem(row, 2) : subItem(row, 1);
        const QString text = bySeries ? subItem(row, 1) : subItem(row, 2);
        // A heading is added whenever the group differs from the previous row's group, so rows
        // share one heading only when they are adjacent. Because previousGroup starts empty, an
        // empty first group gets no heading.
        if (group != previousGroup) {
            list.rows.push_back({QStringLiteral("@") + group, group, {}, QStringLiteral("ledblue"), 0, {}});
            previousGroup = group;
        }
        ResultsRow compressorRow{row.key, text,
                                 {compressor->Refrigerant(), compressor->Serie(), compressor->Model()},
                                 statusIcon(*compressor), 1, {}};
        // A red row gets the red text in every result column and skips the computation, so its
        // ikw/ton is not updated.
        if (compressorRow.icon == QStringLiteral("ledred")) {
            for (int i = 0; i < resultCount; ++i)
                compressorRow.cells << input.redCellText;
        } else {
            if (input.measureUnit == 1)
                setPowerPerTon(*compressor);
            // Cells are filled in column order from index 1, so they line up with the headers.
            for (int i = 1; i <= resultCount; ++i)
                compressorRow.cells << cellText(list.columns[static_cast<size_t>(i)].key, *compressor, input.measureUnit);
        }
        list.rows.push_back(std::move(compressorRow));
    }
    return list;
}
