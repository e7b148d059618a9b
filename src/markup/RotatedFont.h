#pragma once

#include "platform/Canvas.h"

namespace htmlbtns {

// Selects the canvas font turned counter-clockwise by Degrees for drawing, and
// keeps the escapement that was selected before in SavedFont.
void SelectRotatedFont(TCanvas& Canvas, int Degrees, int& SavedFont);
// Selects SavedFont's escapement again.
void RestoreRotatedFont(TCanvas& Canvas, int SavedFont);

} // namespace htmlbtns
