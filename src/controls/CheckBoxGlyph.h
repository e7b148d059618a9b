#pragma once

#include "ButtonType.h"

#include "platform/Colors.h"
#include "platform/Geometry.h"
#include "platform/controls/ControlTypes.h"

namespace htmlbtns {

struct TGlyphMetrics;

class TCanvas;

// What a check box glyph shows.
struct TCheckGlyph {
    TCheckBoxState State = cbUnchecked;
    bool Down = false;
    bool Enabled = true;
    TColor CheckColor = clBlack; // the btBorland tick while enabled
};

// Draws the check box glyph of a style into r, the glyph's rectangle:
//  - btClassic and btFlat: the desktop's standard frame, ticked when checked,
//    inactive when disabled or grayed (so a grayed box shows empty);
//  - btBorland: a raised square (a heavy black outline while down), a tick two
//    pixels thick when checked, a dark inner square when grayed;
//  - btOrlix: the bitmap CHK01 to CHK04 for checked or not, enabled or not
//    (grayed reads as not checked), its magenta left out.
void DrawCheckGlyph(TCanvas& canvas, TButtonType type, const TRect& r, const TCheckGlyph& glyph);

// The btOrlix bitmap's resource name.
const char* OrlixCheckBitmap(TCheckBoxState state, bool enabled);

// The glyph geometry of a style, shared by every control that draws this glyph.
const TGlyphMetrics& CheckBoxGlyphMetrics(TButtonType type);

} // namespace htmlbtns
