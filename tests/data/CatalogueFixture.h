#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// The committed catalogue (schema and catalogue.sql) in an in-memory database.
class CatalogueDatabase {
public:
    CatalogueDatabase();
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

std::string readFile(const std::string& path);
std::string dataPath(const std::string& name); // a file below data/
