/*
 * Provides helpers shared by the catalogue tests: reading committed files below the data folder,
 * reading numbers with a point as the decimal separator, comparing a committed file with the
 * generator's output, and loading committed SQL scripts into an in-memory SQLite database.
 * CatalogueDatabase holds one connection from construction to destruction. Its rows runs any query
 * and returns every value as text, and polynomial builds on rows to read one coefficient row as
 * numbers through catalogueNumber. sampleRange loads the range description once per process.
 */
#include "tests/data/CatalogueFixture.h"

#include "core/Numbers.h"
#include "tools/catalogue/NumberText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

double catalogueNumber(std::string_view text)
{
    // readCNotation gives no value for text that is not such a number; the exception fails
    // whichever test read it.
    const std::optional<double> number = readCNotation(text);
    if (!number)
        throw std::runtime_error("\"" + std::string(text) + "\" is no number in C notation");
    return *number;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps line endings as stored, so the comparison sees the exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string dataPath(const std::string& name)
{
    return std::string(QUENDRIX_DATA_DIR) + "/" + name;
}

std::string sampleRangePath()
{
    return QUENDRIX_SAMPLE_RANGE;
}

std::string differenceFromGenerated(const std::string& committedName, const std::string& generatedPath)
{
    const std::string committed = readFile(dataPath(committedName));
    const std::string generated = readFile(generatedPath);
    // Identical files give an empty string, which callers take as agreement.
    if (committed == generated)
        return {};
    std::istringstream a(committed), b(generated);
    std::string lineA, lineB;
    int line = 1;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            break;
        if (moreA != moreB || lineA != lineB)
            break;
        ++line;
    }
    return "data/" + committedName + " differs from the generator's output at line " + std::to_string(line) +
           ":\n  committed: " + lineA + "\n  generated: " + lineB +
           "\nRegenerate it (build the target update_catalogue) and commit the result.";
}

const RangeDescription& sampleRange()
{
    // A function-local static is built on the first call and shared by every later call; if
    // loading throws, the next call tries again.
    static const RangeDescription description = loadRangeDescription(sampleRangePath());
    return description;
}

CatalogueDatabase::CatalogueDatabase(const std::vector<std::string>& files)
{
    // ":memory:" gives a private database that disappears when closed, so no test touches a file.
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory database");
    for (const std::string& file : files) {
        char* message = nullptr;
        // Each file runs as one script, in list order, so the schema must come before the data
        // that fills it; the first failing statement throws with the file name and SQLite's
        // message.
        if (sqlite3_exec(m_db, readFile(dataPath(file)).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "error";
            // SQLite allocated the message, so it is copied into text before sqlite3_free releases
            // it.
            sqlite3_free(message);
            throw std::runtime_error(file + ": " + text);
        }
    }
}

CatalogueDatabase::~CatalogueDatabase()
{
    sqlite3_close(m_db);
}

std::vector<std::vector<std::string>> CatalogueDatabase::rows(const std::string& sql,
                                                              const std::vector<std::string>& parameters) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // Binding positions start at 1 in SQLite; SQLITE_TRANSIENT makes SQLite copy each string
    // before the call returns.
    for (size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(statement, int(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::vector<std::string>> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            // A Null column yields a null pointer, which is stored as an empty string.
            row.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<double> CatalogueDatabase::polynomial(const std::string& id, int type, double field) const
{
    const auto found = rows("SELECT fC1, fC2, fC3, fC4, fC5, fC6, fC7, fC8, fC9, fC10 FROM tPolynomials "
                            "WHERE fPolynomialID = ? AND fType = ? AND fField = ?",
                            {id, std::to_string(type), numberText(field)});
    // Only the first matching row is used. Each of its columns must read as a number, so a Null
    // coefficient, stored as an empty string, throws.
    if (found.empty())
        return {};
    std::vector<double> c;
    for (const std::string& v : found.front())
        c.push_back(catalogueNumber(v));
    return c;
}
