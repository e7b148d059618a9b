/*
 * Picks glyph colours from a palette by contrast. ContrastRatio rests on relative luminance.
 * MarkColour keeps the button text only where it reaches the 3:1 floor against the button colour.
 * GlyphPalette changes only the flat glyph's outline colour.
 */
#include "GlyphColours.h"

#include <algorithm>
#include <cmath>

namespace htmlbtns {

namespace {

constexpr double kLeastContrast = 3.0;

double Linear(double channel)
{
    // Maps an sRGB channel from 0 to 1 to linear light: a straight segment at or below 0.03928,
    // the 2.4 power curve above it.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor HalfWay(const QColor& a, const QColor& b)
{
    // Each channel is averaged with integer division, and the result is opaque: window (32,32,32)
    // and text (224,224,224) give (128,128,128).
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps the ratio finite for black: black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MarkColour(const QPalette& palette)
{
    const QColor box = palette.color(QPalette::Active, QPalette::Button);
    const QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
    if (ContrastRatio(text, box) >= kLeastContrast)
        return text;
    return ContrastRatio(Qt::black, box) >= ContrastRatio(Qt::white, box) ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette GlyphPalette(const QPalette& palette, bool flat)
{
    QPalette glyph = palette;
    if (flat)
        glyph.setColor(QPalette::Active, QPalette::Dark,
            HalfWay(
                palette.color(QPalette::Active, QPalette::Window), palette.color(QPalette::Active, QPalette::Text)));
    return glyph;
}

} // namespace htmlbtns
