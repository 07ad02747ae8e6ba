#include "controls/ControlColor.h"

#include <QPalette>

namespace {

// The classic system colour indices and the palette roles that stand for them here.
QColor systemColor(quint32 index, const QPalette& palette)
{
    switch (index) {
    case 0x02: return palette.color(QPalette::Highlight); // active caption
    case 0x05: return palette.color(QPalette::Base); // window
    case 0x06: return palette.color(QPalette::WindowText); // window frame
    case 0x08: return palette.color(QPalette::Text); // window text
    case 0x09: return palette.color(QPalette::HighlightedText); // caption text
    case 0x0C: return palette.color(QPalette::Dark); // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button); // button face
    case 0x10: return palette.color(QPalette::Dark); // button shadow
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x14: return palette.color(QPalette::Light); // button highlight
    case 0x15: return palette.color(QPalette::Shadow); // 3D dark shadow
    case 0x16: return palette.color(QPalette::Midlight); // 3D light
    case 0x17: return palette.color(QPalette::ToolTipText); // info text
    case 0x18: return palette.color(QPalette::ToolTipBase); // info background
    case 0x1A: return palette.color(QPalette::Link); // hot light
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

bool isSystemColor(quint32 color)
{
    return (color & 0xFFFFFF00u) == 0x80000000u;
}

QColor resolveColor(quint32 color, const QPalette& palette)
{
    if (isSystemColor(color))
        return systemColor(color & 0xFFu, palette);
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}
