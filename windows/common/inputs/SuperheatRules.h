#pragma once

#include <QString>

#include <vector>

// Keeps the superheat entry of a selection window inside the bounds of its superheat mode,
// unit system and refrigerant, and clamps it while the mouse wheel steps it.
//
// The window passes the refrigerant key, its unit system (0 SI, 1 English), the superheat
// mode (the key of cmbSh read as a number: 0 a difference above the dew temperature, any
// other an absolute suction temperature), the evaporating dew temperature (txtTED) and the
// superheat (txtSH), all in its unit system; it gets the value to show and whether it was
// replaced (to decide on the message).

// One row of the bounds table. Bounds and default are offsets from the evaporating dew
// temperature in the absolute mode and plain values in the difference mode.
struct SuperheatBounds {
    QString refrigerant; // lower case; empty for every refrigerant without a row of its own
    int measureUnit = 0;
    bool absolute = false;
    double lower = 0;
    double upper = 0;
    double defaultValue = 0;
};

// The table of the standard window: R290 has wider bounds than the other refrigerants.
std::vector<SuperheatBounds> standardSuperheatBounds();

struct SuperheatCheck {
    double value = 0;
    bool replaced = false;
};

class SuperheatRules {
public:
    explicit SuperheatRules(std::vector<SuperheatBounds> table);

    // The superheat kept (inside the bounds, which are allowed values) or replaced by its
    // case's default: gestioneSH.
    SuperheatCheck check(const QString& refrigerant, int measureUnit, int mode, double evaporatingDew,
                         double superheat) const;

    // The wheel's clamp, the same in both unit systems and for every refrigerant: 0 to 20 in
    // the difference mode, TED to TED + 20 in the absolute one. No message.
    static double wheelClamp(int mode, double evaporatingDew, double superheat);

private:
    const SuperheatBounds* boundsFor(const QString& refrigerant, int measureUnit, bool absolute) const;

    std::vector<SuperheatBounds> m_table;
};
