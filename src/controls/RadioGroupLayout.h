#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace htmlbtns {

// Where a radio group puts its item buttons: in columns of equal width below
// its caption, the first column filled from top to bottom, then the next;
// item i is in column i / rows and row i % rows. The rows share the height
// below the caption (the caption's text height plus 5 pixels), and what does
// not divide evenly is split above and below them. A group too low for its
// rows gives rows of no height or less; the caller places them as it can.
// Rectangles are in the group's client area; n and columns are at least 1.
std::vector<TRect> ArrangeItems(int n, int columns, int width, int height, int textHeight);

} // namespace htmlbtns
