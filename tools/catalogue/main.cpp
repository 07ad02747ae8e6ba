// Writes the sample catalogue from the range description and the physics, and the models'
// technical-data sheets.
// Usage: generate_catalogue <range.json> <fluid folder> <catalogue.sql> <catalog-sheets.sql> [<fit report>]
#include "tools/catalogue/CatalogueBuilder.h"
#include "tools/catalogue/FitReport.h"
#include "tools/catalogue/SqlWriter.h"
#include "tools/catalogue/TechnicalSheets.h"

#include <cstdio>
#include <exception>
#include <fstream>

namespace {

bool writeFile(const char* path, const std::string& text)
{
    const std::string partial = std::string(path) + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << text;
        if (!out)
            return false;
    }
    return std::rename(partial.c_str(), path) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: generate_catalogue <range.json> <fluid folder> <catalogue.sql> "
                             "<catalog-sheets.sql> [<fit report>]\n");
        return 2;
    }
    try {
        const RangeDescription range = loadRangeDescription(argv[1]);
        // The sheets first: they need no physics, so a fault in them shows at once.
        const std::string sheets = catalogSheetsSql(range);
        const Catalogue catalogue = buildCatalogue(range, argv[2]);
        if (!writeFile(argv[3], catalogueSql(catalogue)) || !writeFile(argv[4], sheets) ||
            (argc == 6 && !writeFile(argv[5], fitReport(catalogue)))) {
            std::fprintf(stderr, "generate_catalogue: cannot write the output\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate_catalogue: %s\n", e.what());
        return 1;
    }
    return 0;
}
