#include "tools/catalogue/FitReport.h"

#include <cstdio>

std::string fitReport(const Catalogue& catalogue)
{
    std::string out;
    char buffer[64];
    for (const FitRecord& f : catalogue.fits) {
        if (f.relative)
            std::snprintf(buffer, sizeof buffer, "\t%.4f %%\n", f.worst * 100);
        else
            std::snprintf(buffer, sizeof buffer, "\t%.4f\n", f.worst);
        out += f.what + buffer;
    }
    return out;
}
