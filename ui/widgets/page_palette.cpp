// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_palette.h"

#include <algorithm>
#include <cmath>

namespace oathmark::ui {
namespace {

// The darkest background the new pages' colours are chosen for.
const QColor kDarkestPageBackground{0xE0, 0xE0, 0xE0};

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette LightPagePalette()
{
    const QColor buttonFace(0xF0, 0xF0, 0xF0);
    QPalette light(Qt::black, buttonFace, Qt::white, QColor(0xA0, 0xA0, 0xA0), QColor(0xC8, 0xC8, 0xC8), Qt::black,
                   Qt::white, Qt::white, buttonFace);
    light.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::Link, QColor(0x00, 0x00, 0xEE));
    light.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    light.setColor(QPalette::ToolTipText, Qt::black);
    light.setColor(QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
    light.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6D, 0x6D, 0x6D));
    light.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6D, 0x6D, 0x6D));
    light.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    return light;
}

QPalette PagePalette(const QPalette &desktop)
{
    const bool light = RelativeLuminance(desktop.color(QPalette::Window)) >= RelativeLuminance(kDarkestPageBackground) &&
                       RelativeLuminance(desktop.color(QPalette::Base)) >= RelativeLuminance(kDarkestPageBackground) &&
                       ContrastRatio(desktop.color(QPalette::WindowText), desktop.color(QPalette::Window)) >= 7.0 &&
                       ContrastRatio(desktop.color(QPalette::Text), desktop.color(QPalette::Base)) >= 7.0;
    return light ? desktop : LightPagePalette();
}

} // namespace oathmark::ui
