#pragma once

#include <htmlbtns/controls_export.h>

#include "platform/Geometry.h"
#include "platform/controls/ControlTypes.h"

namespace htmlbtns {

// Where one glyph style puts its glyph, as insets from the client area's edges,
// and how far the caption keeps from the glyph's side of the control.
struct TGlyphMetrics {
    int Width = 0;
    int Height = 0;
    int LeftInset = 0; // glyph at the left: from the left edge
    int RightInset = 0; // glyph at the right: between the glyph and the right edge
    int TopInset = 0; // tlTop: from the top edge
    int BottomInset = 0; // tlBottom: between the glyph and the bottom edge
    int Space = 0; // from the glyph's side of the control to the caption
};

struct TGlyphLayout {
    TRect Glyph;
    // Where the caption is laid out: from 4 pixels below the top to the bottom,
    // beside the glyph's space, whatever the glyph's vertical place.
    TRect Caption;
};

// The glyph and caption rectangles of a control whose client area is
// clientWidth x clientHeight. Every alignment but taRightJustify puts the glyph
// at the left; tlCenter puts its middle at half the height (halves rounded
// toward zero).
HTMLBTNS_CONTROLS_EXPORT TGlyphLayout LayOutGlyph(
    const TGlyphMetrics& metrics, TLeftRight alignment, TTextLayout vertical, int clientWidth, int clientHeight);

} // namespace htmlbtns
