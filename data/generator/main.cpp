// Writes the sample catalogue from the range description and the physics.
// Usage: generate_catalogue <range.json> <fluid folder> <catalogue.sql> [<fit report>]
#include "data/generator/CatalogueBuilder.h"
#include "data/generator/FitReport.h"
#include "data/generator/SqlWriter.h"

#include <cstdio>
#include <exception>
#include <fstream>

namespace {

// The text goes to a ".partial" file beside the target, and the target is touched only by the
// rename, after the stream reported no error.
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
    // Exit status 2 means wrong usage, 1 means a failure while building or writing, and 0 means
    // success.
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: generate_catalogue <range.json> <fluid folder> <catalogue.sql> [<fit report>]\n");
        return 2;
    }
    try {
        const Catalogue catalogue = buildCatalogue(loadRangeDescription(argv[1]), argv[2]);
        // The fit report is written only when a fifth argument is given, and only after the
        // catalogue file was written.
        if (!writeFile(argv[3], catalogueSql(catalogue)) || (argc == 5 && !writeFile(argv[4], fitReport(catalogue)))) {
            std::fprintf(stderr, "generate_catalogue: cannot write the output\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate_catalogue: %s\n", e.what());
        return 1;
    }
    return 0;
}
