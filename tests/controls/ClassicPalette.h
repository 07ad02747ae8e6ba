/*
 * Installs a fixed application palette so pixel tests see the same colours whatever the platform
 * style.
 */
#pragma once

#include <QApplication>
#include <QPalette>

// The fixed palette the pixel tests expect: the classic system colours.
inline void useClassicPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    // setColor without a group sets every group, so the disabled grey must come after the
    // all-group Text colour or be overwritten; disabled WindowText stays black.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(palette);
}
