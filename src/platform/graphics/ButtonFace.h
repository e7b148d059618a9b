#pragma once

#include "platform/Geometry.h"

#include <string>

namespace htmlbtns {

class TCanvas;

// Draws the desktop's raised push-button face filling r: the application's
// style draws it; inactive draws it as for a disabled button.
void DrawButtonFace(TCanvas& canvas, const TRect& r, bool inactive);

// Draws the frame of a group box around r with its plain-text caption at the
// top edge, in the canvas's font, as the application's style draws it.
void DrawGroupBoxFrame(TCanvas& canvas, const TRect& r, const std::string& caption, bool enabled);

} // namespace htmlbtns
