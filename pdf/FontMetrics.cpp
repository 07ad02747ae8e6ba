/*
 * Builds the sixteen shared font metric records from a constant descriptor array and a parallel
 * array of width tables, both in the family-and-style order that the table's index formula
 * expects. InitFontMetrics builds the table on its first call and returns that same object on
 * every later call.
 */
#include "pdf/FontMetrics.h"

#include "pdf/FontWidthTables.h"

namespace pdf {
namespace {

// The fixed values of one record, filled by the aggregate initialisers below in this member order.
struct Descriptor
{
    const char* BaseFontName;
    int FirstChar;
    std::int32_t Flags;
    const char* FontBBox;
    std::int32_t MissingWidth, StemV, StemH, ItalicAngle, CapHeight, XHeight, Ascent, Descent, Leading, MaxWidth,
        AvgWidth;
};

// The flags: Serif 2 and Nonsymbolic 32 (Courier New, Times New Roman), Nonsymbolic (Arial),
// Serif and Symbolic 4 (Symbol); plus 64 for italic and 16384 for bold (not the ForceBold
// flag). Courier New's flags do not set FixedPitch.
constexpr Descriptor Descriptors[16] = {
    {"CourierNew", 32, 34, "[-250 -300 720 1000]", 600, 109, 109, 0, 833, 417, 833, -300, 133, 600, 600},
    {"CourierNew,Bold", 32, 16418, "[-250 -300 720 1000]", 600, 191, 191, 0, 833, 417, 833, -300, 133, 600, 600},
    {"CourierNew,Italic", 32, 98, "[-250 -300 720 1000]", 600, 109, 109, -11, 833, 417, 833, -300, 133, 600, 600},
    {"CourierNew,BoldItalic", 32, 16482, "[-250 -300 720 1000]", 600, 191, 191, -11, 833, 417, 833, -300, 133, 600, 600},
    {"TimesNewRoman", 32, 34, "[-250 -216 1200 1000]", 333, 73, 73, 0, 891, 446, 891, -216, 149, 1000, 401},
    {"TimesNewRoman,Bold", 32, 16418, "[-250 -216 1201 1000]", 333, 136, 136, 0, 891, 446, 891, -216, 149, 1001, 401},
    {"TimesNewRoman,Italic", 32, 98, "[-250 -216 1200 1000]", 389, 73, 73, -11, 891, 446, 891, -216, 149, 1000, 402},
    {"TimesNewRoman,BoldItalic", 32, 16482, "[-250 -216 1200 1000]", 333, 131, 131, -11, 891, 446, 891, -216, 149, 1000, 412},
    {"Arial", 32, 32, "[-250 -221 1190 1000]", 272, 80, 80, 0, 905, 453, 905, -212, 150, 992, 441},
    {"Arial,Bold", 32, 16416, "[-250 -212 1120 1000]", 311, 153, 153, 0, 905, 453, 905, -212, 150, 933, 479},
    {"Arial,Italic", 32, 96, "[-250 -212 1134 1000]", 259, 80, 80, -11, 905, 453, 905, -212, 150, 945, 441},
    {"Arial,BoldItalic", 32, 16480, "[-250 -212 1120 1000]", 311, 153, 153, -11, 905, 453, 905, -212, 150, 933, 479},
    {"Symbol", 30, 6, "[-250 -220 1246 1005]", 332, 109, 109, 0, 1005, 503, 1005, -220, 225, 1038, 601},
    {"Symbol,Bold", 30, 16390, "[-250 -220 1246 1005]", 332, 191, 191, 0, 1005, 503, 1005, -220, 225, 1038, 600},
    {"Symbol,Italic", 30, 70, "[-250 -220 1246 1005]", 332, 109, 109, -11, 1005, 503, 1005, -220, 225, 1038, 600},
    {"Symbol,BoldItalic", 30, 16454, "[-250 -220 1246 1005]", 332, 191, 191, -11, 1005, 503, 1005, -220, 225, 1038, 600},
};

// The width table of each record; nullptr for Courier New's 600 throughout.
const std::array<std::int16_t, 256>* widthTable(std::size_t index)
{
    using namespace font_widths;
    // Must stay index for index with Descriptors; a nullptr entry makes buildTable write 600 for
    // every code.
    static const std::array<std::int16_t, 256>* const Tables[16] = {
        nullptr,        nullptr,            nullptr,              nullptr,
        &TimesNewRoman, &TimesNewRomanBold, &TimesNewRomanItalic, &TimesNewRomanBoldItalic,
        &Arial,         &ArialBold,         &Arial,               &ArialBold,
        &Symbol,        &Symbol,            &Symbol,              &Symbol,
    };
    // index is not checked; buildTable only ever passes 0 to 15.
    return Tables[index];
}

FontMetricTable buildTable()
{
    FontMetricTable table;
    // i runs over the 16 records, matching both Descriptors and the width tables.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Descriptor& d = Descriptors[i];
        FontMetric& metric = table[i];
        // Every record is described as TrueType, whatever its family.
        metric.Subtype = "TrueType";
        metric.BaseFontName = d.BaseFontName;
        metric.FirstChar = d.FirstChar;
        // Every record ends at code 255; only the first code differs, 30 for Symbol and 32 for the
        // others.
        metric.LastChar = 255;
        const auto* widths = widthTable(i);
        // Codes below FirstChar keep the array's initial zero, and WidthOf answers MissingWidth
        // for them instead. For example, Times New Roman code 65 takes TimesNewRoman[65], while
        // Courier New code 65 gets 600.
        for (int code = d.FirstChar; code <= 255; ++code)
            metric.Widths[static_cast<std::size_t>(code)] = widths ? (*widths)[static_cast<std::size_t>(code)] : 600;
        metric.Flags = d.Flags;
        metric.FontBBox = d.FontBBox;
        metric.MissingWidth = d.MissingWidth;
        metric.StemV = d.StemV;
        metric.StemH = d.StemH;
        metric.ItalicAngle = d.ItalicAngle;
        metric.CapHeight = d.CapHeight;
        metric.XHeight = d.XHeight;
        metric.Ascent = d.Ascent;
        metric.Descent = d.Descent;
        metric.Leading = d.Leading;
        metric.MaxWidth = d.MaxWidth;
        metric.AvgWidth = d.AvgWidth;
    }
    return table;
}

} // namespace

const FontMetricTable& InitFontMetrics()
{
    // A function-local static is initialised once, on first use, even with concurrent callers, so
    // every caller shares this one table.
    static const FontMetricTable table = buildTable();
    return table;
}

} // namespace pdf
