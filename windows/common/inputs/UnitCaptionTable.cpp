/*
 * Builds the unit caption of each input control for one unit system and looks one up again.
 * build() adds one clsVariables entry per row of the entries table, in table order, and stores
 * only the caption text, picked by the row's UnitText kind and the converter's unit names.
 * captionFor() first tries the control's own name, then its name plus the mode key. It returns the
 * stored text behind a blank.
 */
#include "windows/common/inputs/UnitCaptionTable.h"

#include "core/ModuleApplication.h"
#include "core/clsApplication.h"
#include "model/clsConvert.h"

namespace {

// What an entry shows, before the degree sign and the converter's unit names are known.
enum class UnitText { Temperature, Pressure, Difference, EconomizerCapacity };

struct CaptionEntry {
    const char* name;
    UnitText unit;
};

// Names ending in _K0, _K1 or _K2 are per-mode variants, which captionFor reaches through a
// control name plus its key.
constexpr CaptionEntry entries[] = {
    {"txtted", UnitText::Temperature},   {"txttem", UnitText::Temperature},
    {"txtpe", UnitText::Pressure},       {"txttcd", UnitText::Temperature},
    {"txttcm", UnitText::Temperature},   {"txtpc", UnitText::Pressure},
    {"txtSC", UnitText::Difference},     {"cmbSH_K0", UnitText::Difference},
    {"cmbSH_K1", UnitText::Temperature}, {"cmbEco_K1", UnitText::Difference},
    {"cmbEco_K2", UnitText::EconomizerCapacity}, {"cmboilcooling", UnitText::Temperature},
};

} // namespace

QString UnitCaptionTable::dictionaryDegree()
{
    return oApplication().DictionaryRead(QStringLiteral("general.variable03"));
}

clsVariables UnitCaptionTable::build(int measureUnit, const DegreeText& degree)
{
    clsVariables captions;
    // Any unit system other than 0 or 1 returns the empty list, so captionFor then finds no entry
    // for any control.
    if (measureUnit != 0 && measureUnit != 1)
        return captions;
    const bool english = measureUnit == 1;
    clsConvert convert;
    convert.Initialize(measureUnit);
    for (const CaptionEntry& entry : entries) {
        QString text;
        switch (entry.unit) {
        // degree() is called again for each temperature entry, not once per build.
        case UnitText::Temperature: text = degree() + convert.Tunits(); break;
        case UnitText::Pressure:
            // In SI the converter's pressure unit gets " abs" appended to mark it absolute;
            // English shows the converter's unit as it is.
            text = english ? convert.Punits() : convert.Punits() + QStringLiteral(" abs");
            break;
        // An SI temperature difference shows plain "K" with no degree sign; English shows the same
        // degree-plus-unit text as an absolute temperature.
        case UnitText::Difference: text = english ? degree() + convert.Tunits() : QStringLiteral("K"); break;
        case UnitText::EconomizerCapacity: text = english ? QStringLiteral("Tons") : QStringLiteral("kW"); break;
        }
        // Only the caption text is filled; the value and the other string stay empty.
        captions.add(QLatin1String(entry.name), Variant(), QString(), text);
    }
    return captions;
}

std::optional<QString> UnitCaptionTable::captionFor(const clsVariables& captions, const QString& controlName,
                                                    const QString& key)
{
    // Example: control cmbSH with key "1" has no entry of its own, so the second lookup finds
    // cmbSH_K1.
    const clsVariable* entry = captions.Item(controlName);
    // A mode list without a key is read as its mode 0 by the conversions and the run: so is its caption.
    if (entry == nullptr)
        entry = captions.Item(controlName + QStringLiteral("_K") + (key.isEmpty() ? QStringLiteral("0") : key));
    if (entry == nullptr)
        return std::nullopt;
    // Every caption found starts with one blank.
    return QStringLiteral(" ") + entry->UnitMeasuretext();
}
