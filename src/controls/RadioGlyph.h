#pragma once

#include "ButtonType.h"

#include "platform/Colors.h"
#include "platform/Geometry.h"

namespace htmlbtns {

struct TGlyphMetrics;

class TCanvas;

// What a radio button glyph shows.
struct TRadioGlyph {
    bool Checked = false;
    bool Down = false;
    bool Enabled = true;
    TColor CheckColor = clBlack; // the btBorland dot while enabled
};

// Draws the radio button glyph of a style into r, the glyph's rectangle:
//  - btClassic and btFlat: the desktop's standard round frame, dotted when
//    checked, inactive when disabled;
//  - btBorland: a diamond, raised when unchecked and sunken when checked (a
//    double black outline while down), with a dot 5 pixels across when checked;
//  - btOrlix: the bitmap RAD01 to RAD04 for checked or not, enabled or not, its
//    magenta left out.
void DrawRadioGlyph(TCanvas& canvas, TButtonType type, const TRect& r, const TRadioGlyph& glyph);

// The btOrlix bitmap's resource name.
const char* OrlixRadioBitmap(bool checked, bool enabled);

// The glyph geometry of a style, shared by every control that draws this glyph.
const TGlyphMetrics& RadioGlyphMetrics(TButtonType type);

} // namespace htmlbtns
