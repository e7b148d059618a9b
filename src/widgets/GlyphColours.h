#pragma once

// The colours of the glyphs the library draws itself, from the button's
// palette: they must show on any palette, dark or light.

#include <QColor>
#include <QPalette>

namespace htmlbtns {

// The contrast of two colours as WCAG measures it, from 1 (the same) to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// The colour of check marks and dots on the button colour (the Borland box):
// the palette's button text where it stands out from the button colour (3:1
// at least), else black or white, whichever stands out more.
QColor MarkColour(const QPalette& palette);
// The palette whose system colours draw a glyph of the given flatness. The
// flat glyph's outline (the button shadow) lies on the window: half way from
// the window colour to the text's, it shows on a dark palette, where the
// shadow is as dark as the window, as on a light one.
QPalette GlyphPalette(const QPalette& palette, bool flat);

} // namespace htmlbtns
