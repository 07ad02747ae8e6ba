#pragma once

#include "tools/catalogue/RangeDescription.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

// Committed SQL files of data/ in an in-memory database: by default the schema and the catalogue.
class CatalogueDatabase {
public:
    explicit CatalogueDatabase(const std::vector<std::string>& files = {"schema.sql", "catalogue.sql"});
    ~CatalogueDatabase();
    CatalogueDatabase(const CatalogueDatabase&) = delete;
    CatalogueDatabase& operator=(const CatalogueDatabase&) = delete;

    // Every row of the query, each column as text ("" for Null); parameters bound as text.
    std::vector<std::vector<std::string>> rows(const std::string& sql, const std::vector<std::string>& parameters = {}) const;
    // The ten (or nine) coefficients of one polynomial row; empty when the row is missing.
    std::vector<double> polynomial(const std::string& id, int type, double field) const;

private:
    sqlite3* m_db = nullptr;
};

// A number of the catalogue or of the generator's report, read as the program reads them: "." as
// the decimal point whatever the locale the test runs under. A text that is no such number throws,
// which fails the test that reads it.
double catalogueNumber(std::string_view text);

std::string readFile(const std::string& path);
std::string dataPath(const std::string& name); // a file below data/
std::string sampleRangePath();              // the generator's description of the sample range

// Empty when a committed file of data/ holds exactly what the generator wrote; else where the two
// first differ and how to bring the committed one up to date.
std::string differenceFromGenerated(const std::string& committedName, const std::string& generatedPath);

// The sample range, read once.
const RangeDescription& sampleRange();
