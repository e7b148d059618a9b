#pragma once

#include "platform/Geometry.h"

#include <string>

namespace htmlbtns {

class TCanvas;

// Draws the desktop's raised push-button face filling r: the application's
// style draws it; inactive draws it as for a disabled button.
void DrawButtonFace(TCanvas& canvas, const TRect& r, bool inactive);

// Draws a group box in r: an etched frame in the palette's colours, its top line
// through the middle of the plain-text caption, which stands on the brush's
// colour in the canvas's font at the top left.
void DrawGroupBoxFrame(TCanvas& canvas, const TRect& r, const std::string& caption, bool enabled);

} // namespace htmlbtns
