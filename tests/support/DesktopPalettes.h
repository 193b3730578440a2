#pragma once

#include <QColor>
#include <QPalette>

// The palettes desktops hand a Qt 6 program, for the tests and the pictures.
namespace DesktopPalettes {

// Adwaita-dark, as Qt 6.4's gtk3 platform theme hands it on: its own dark palette, with the
// highlight of its light one.
inline QPalette dark()
{
    QPalette palette(QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32));
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText })
        palette.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

// White on black with a cyan selection, as a high-contrast inverse scheme of qt6ct gives it.
inline QPalette highContrastInverse()
{
    QPalette palette(Qt::black, Qt::black);
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Light })
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

} // namespace DesktopPalettes
