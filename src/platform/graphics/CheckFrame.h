#pragma once

#include "platform/Geometry.h"

namespace htmlbtns {

class TCanvas;

// How the standard check box frame looks: ticked or not, inactive (grey, as for
// a disabled control), and flat (a thin outline in place of the style's frame).
struct TCheckFrame {
    bool Checked = false;
    bool Inactive = false;
    bool Flat = false;
};

// Draws the desktop's standard check box frame into r (13 x 13 pixels): the
// application's style draws it, except the flat look, which the style does not
// have.
void DrawCheckFrame(TCanvas& canvas, const TRect& r, TCheckFrame look);

} // namespace htmlbtns
