#pragma once

#include "windows/common/inputs/SuperheatRules.h"

#include <QString>

#include <vector>

// What tells one selection window from the other. The shared window base builds its input
// pane from `inputDesign` and asks the flags where the two windows behave differently; every
// member not listed here is the same for both. The standard window's values are the defaults.

// How an input field holds its content.
enum class InputKind {
    List,   // locked, shows its button; a key/text list in Tag1, the chosen key in Key
    Value,  // a number in TextValue shown as "#0.00"
    Button, // the calculate button (lnkCalculate)
};

// One control of the input pane at design, in twips.
struct InputFieldDesign {
    QString name;
    InputKind kind = InputKind::Value;
    int left = 0;
    int top = 0;
    int width = 0;
    int tabIndex = 0;
    QString tag;            // "R": stretched to the pane width by the layout
    bool enabled = true;
    bool visible = true;
    QString helpKey;        // dictionary key of the help text, "" for none
    QString helpCaptionKey; // dictionary key of the help pane's caption for it, "" for none
    QString caption;        // "" when the field shows no caption
    QString unitCaption;    // "" when the field shows no unit caption
    QString designKey;      // a list's key at design ("" for none)
    double designValue = 0; // a value field's number at design
    bool hasDesignValue = false;
    QString designList;     // a list's key/text list at design ("" for none)
};

struct SelectionWindowPolicy {
    int kind = 0;                             // the window kind the main window's factory makes
    QString formName = QStringLiteral("frmSelection"); // form of the parameter sets and dictionary keys
    std::vector<InputFieldDesign> inputDesign;
    bool inverterCatalogue = false;           // lists offer the catalogue's inverter rows instead
    bool vjMarkets = true;                    // series VJ offered as its two market variants
    bool meanFieldsForR407C = true;           // mean temperatures shown for R407C
    bool helpOnFocus = true;                  // a field getting the focus shows its help
    bool retranslateStepCapacity = true;      // translation re-reads the capacity step's list
    bool writeUnitOnActivate = true;          // activation writes the unit system to the main window
    std::vector<SuperheatBounds> superheat;
    QString redCellText = QStringLiteral("  ");    // the result cells of a row in error
    bool replaceVI = false;                   // technical data fill "@cps.VI"
    bool reportLabelsIndented = true;         // report labels after four blanks, else followed by them
};

// The input table of the standard window, in tab order.
std::vector<InputFieldDesign> standardInputDesign();

// The standard window's policy: the defaults above with its input table and superheat bounds.
SelectionWindowPolicy standardSelectionPolicy();

// The design row named `name` (compared without regard to case), or nullptr.
const InputFieldDesign* findInputDesign(const SelectionWindowPolicy& policy, const QString& name);
