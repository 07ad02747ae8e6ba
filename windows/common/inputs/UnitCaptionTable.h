#pragma once

#include "model/clsVariables.h"

#include <QString>

#include <functional>
#include <optional>

// The unit texts of a selection window's input pane for one unit system (0 SI, 1 English),
// and the caption each input control shows.
//
// The window calls build() with its new unit system and keeps the result as UnitCaptions;
// then, for every AdvanceText of PicInput, captionFor() with the control's name and key gives
// the unit caption to set (" " and the entry's text), or nothing when the control keeps its
// own. Entries, in order: txtted, txttem, txtpe, txttcd, txttcm, txtpc, txtSC, cmbSH_K0,
// cmbSH_K1, cmbEco_K1, cmbEco_K2, cmboilcooling. Another unit system gives no entries.
class UnitCaptionTable
{
public:
    // The degree sign, asked again for every entry that uses it.
    using DegreeText = std::function<QString()>;

    // The dictionary text of "general.variable03".
    static QString dictionaryDegree();

    static clsVariables build(int measureUnit, const DegreeText& degree = dictionaryDegree);

    // The entry named like the control, else the one named control + "_K" + key, an empty key
    // counting as "0" (names compared without regard to case).
    static std::optional<QString> captionFor(const clsVariables& captions, const QString& controlName,
                                             const QString& key);
};
