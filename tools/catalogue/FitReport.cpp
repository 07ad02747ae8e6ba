/*
 * Writes one line per fit record; relative deviations are multiplied by 100 into percent.
 */
#include "tools/catalogue/FitReport.h"

#include "tools/catalogue/NumberText.h"

std::string fitReport(const Catalogue& catalogue)
{
    std::string out;
    for (const FitRecord& f : catalogue.fits)
        out += f.what + "\t" + (f.relative ? fixedText(f.worst * 100, 4) + " %" : fixedText(f.worst, 4)) + "\n";
    return out;
}
