#pragma once

#include "platform/Geometry.h"

namespace htmlbtns {

class TCanvas;

// How the standard check box or radio button frame looks: ticked (dotted) or
// not, inactive (grey, as for a disabled control), and flat (a thin outline in
// place of the style's frame).
struct TCheckFrame {
    bool Checked = false;
    bool Inactive = false;
    bool Flat = false;
};

// Draws the desktop's standard check box frame into r (13 x 13 pixels): the
// application's style draws it, except the flat look, which the style does not
// have.
void DrawCheckFrame(TCanvas& canvas, const TRect& r, TCheckFrame look);

// Draws the desktop's standard radio button frame, a circle, into r (13 x 13
// pixels), as DrawCheckFrame draws the check box's.
void DrawRadioFrame(TCanvas& canvas, const TRect& r, TCheckFrame look);

} // namespace htmlbtns
