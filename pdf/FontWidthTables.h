#pragma once

#include <array>
#include <cstdint>

// Advance widths (thousandths of the em) by character code, 0 below a font's first code;
// generated into FontWidthTables.cpp by scripts/generate-font-widths.sh. Courier New needs
// no table: every width is 600.
namespace pdf::font_widths {

extern const std::array<std::int16_t, 256> TimesNewRoman;
extern const std::array<std::int16_t, 256> TimesNewRomanBold;
extern const std::array<std::int16_t, 256> TimesNewRomanItalic;
extern const std::array<std::int16_t, 256> TimesNewRomanBoldItalic;
// Arial regular and italic share these widths, as do bold and bold italic.
extern const std::array<std::int16_t, 256> Arial;
extern const std::array<std::int16_t, 256> ArialBold;
// All four Symbol styles share these widths.
extern const std::array<std::int16_t, 256> Symbol;

} // namespace pdf::font_widths
