/*
 * Sets how a limit is drawn from a fixed table looked up by limit type, with a default row for
 * types the table lacks. Fields left as keep do not touch the limit's current value.
 */
#include "model/LimitStyles.h"

#include "model/clsLimit.h"

#include <optional>

namespace {

struct LimitStyle
{
    std::int32_t type;
    std::int32_t drawStyle;
    std::int32_t color; // 0x00BBGGRR
    std::int32_t drawWidth;
    std::optional<const char*> description;
    std::optional<const char*> caption;
    std::optional<bool> visible;
};

constexpr std::nullopt_t keep = std::nullopt;

const LimitStyle styles[] = {
    {-1, 1, 255, 2, "Over limit", keep, keep},
    {0, 0, 0, 3, "Application limit", keep, keep},
    {1, 0, 33535, 2, "Iniection limit", keep, keep},
    {2, 0, 16745092, 2, "Oil cooling limit", keep, keep},
    {3, 0, 16711935, 2, "Motor Small limit", keep, keep},
    {4, 2, 8421504, 2, keep, "25%", keep},
    {5, 4, 8421504, 2, keep, "50%", keep},
    {6, 2, 8421504, 2, keep, "75%", keep},
    {7, 0, 49152, 2, "Oil Filter", keep, keep},
    {8, 4, 65535, 2, "H only", keep, false},
    {9, 4, 65280, 2, "H suggested", keep, false},
    {10, 4, 16711680, 2, "S Suggested", keep, false},
    {11, 0, 231, 2, "", keep, true},
    {12, 0, 7273, 2, "50Hz", "50Hz", true},
    {13, 0, 7273, 2, "60Hz", "60Hz", true},
    {14, 0, 1234, 2, "70Hz", "70Hz", true},
};

// Its type field is never compared; this row is used only when no table row matches.
const LimitStyle otherTypes{0, 0, 0, 2, keep, keep, keep};

} // namespace

void applyLimitStyle(clsLimit& limit, std::int32_t limitType)
{
    const LimitStyle* style = &otherTypes;
    // The whole table is scanned, so if a type were listed twice the later row would win.
    for (const LimitStyle& candidate : styles) {
        if (candidate.type == limitType)
            style = &candidate;
    }
    limit.setDrawStyle(style->drawStyle);
    limit.setColor(style->color);
    limit.setDrawWidth(style->drawWidth);
    // An entry of "", as for type 11, does clear the description; only keep leaves it as it was.
    if (style->description)
        limit.setDescription(QString::fromUtf8(*style->description));
    if (style->caption)
        limit.setCaption(QString::fromUtf8(*style->caption));
    if (style->visible)
        limit.setVisible(*style->visible);
}
