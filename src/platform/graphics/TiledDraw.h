#pragma once

#include "platform/Geometry.h"

namespace htmlbtns {

class TCanvas;
class TGraphic;

// Covers area with copies of the graphic at its own size, the first with its
// top-left at area's, row by row; nothing outside area changes. One fill with
// a pattern, however small the graphic: a 1 x 1 picture over a large area
// costs about as much as a colour fill. Graphics of no size draw nothing.
void DrawTiled(TCanvas& canvas, const TRect& area, TGraphic& graphic);

} // namespace htmlbtns
