#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pdf {

// The metrics of one TrueType font (one family in one style) that LoadFont describes in
// the file and Length measures with; widths and heights in thousandths of the em.
struct FontMetric
{
    std::string Subtype;
    std::string BaseFontName;
    int FirstChar = 32;
    int LastChar = 255;
    std::array<std::int32_t, 256> Widths{};   // indexed by code; used from FirstChar to LastChar
    std::int32_t Flags = 0;
    std::string FontBBox;
    std::int32_t MissingWidth = 0;
    std::int32_t StemV = 0;
    std::int32_t StemH = 0;
    std::int32_t ItalicAngle = 0;
    std::int32_t CapHeight = 0;
    std::int32_t XHeight = 0;
    std::int32_t Ascent = 0;
    std::int32_t Descent = 0;
    std::int32_t Leading = 0;
    std::int32_t MaxWidth = 0;
    std::int32_t AvgWidth = 0;

    std::int32_t WidthOf(unsigned char code) const
    {
        return code >= FirstChar && code <= LastChar ? Widths[code] : MissingWidth;
    }
};

// Families 1 Courier New, 2 Times New Roman, 3 Arial, 4 Symbol; styles 1 regular, 2 bold,
// 3 italic, 4 bold italic. Record (family, style) is at index 4 * (family - 1) + style - 1.
using FontMetricTable = std::array<FontMetric, 16>;

// The 16 records, built once and shared by every writer.
const FontMetricTable& InitFontMetrics();

} // namespace pdf
