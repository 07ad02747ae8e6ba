#pragma once

#include "model/clsRefprop.h"

#include <QString>

#include <memory>

// The one refrigerant-property object the program shares. A read that finds it empty makes
// a fresh, never set-up object; a replaced object lives on while someone still holds it.
std::shared_ptr<clsRefprop> oSharedRefprop();
void setSharedRefprop(std::shared_ptr<clsRefprop> refprop);

// Replaces the shared object by one set up for the refrigerant, in unit system 0, with the
// fluid files of the "Fluids" folder. When the set-up fails the shared object is emptied
// again before the fault is passed on, so that the next request tries anew.
void CreateRefprop(const QString& vRefrigerant);

// The shared object, set up anew only when the refrigerant differs (ignoring case) from
// the one it holds.
std::shared_ptr<clsRefprop> GetRefprop(const QString& vRefrigerant);
