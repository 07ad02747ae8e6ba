#pragma once

#include "tools/catalogue/RangeDescription.h"

#include <string>
#include <vector>

// The technical-data sheet of every model: one "catalog" parameter set per series and model that
// gives the technical tab's picture box its Tag, lines of a label and a value. Labels are
// dictionary keys in braces; values hold the range's data and the placeholders that the window
// fills from the loaded compressor's motor.

struct SheetLine {
    std::string labelKey; // dictionary key, e.g. catalog.weight
    std::string value;
};

// Throws std::runtime_error naming series, model and field when a text would break the set's
// syntax.
std::vector<SheetLine> technicalSheet(const SeriesDescription& series, const ModelDescription& model);

// The sets of every model in range order, head ids from firstCatalogSetId up.
constexpr int firstCatalogSetId = 1000;
std::string catalogSheetsSql(const RangeDescription& range);
