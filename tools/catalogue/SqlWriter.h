#pragma once

#include "tools/catalogue/Catalogue.h"

#include <string>

// The catalogue as SQL statements for the database build: one INSERT per row, in the order of
// the rows, numbers in a fixed format so that the same catalogue always gives the same text.
std::string catalogueSql(const Catalogue& catalogue);

// A text as an SQL literal: in single quotes, quotes inside doubled.
std::string quoted(const std::string& text);
