#pragma once

#include "CommandLine.h"
#include "markup/DrawMarkup.h"
#include "platform/Bitmap.h"

#include <string>

namespace htmlbtns {

// Fills the bitmap with the background colour, sets the canvas font from the
// options and makes the one DrawMarkup call that the options describe, with
// the whole bitmap as the layout rectangle.
MarkupResult RenderMarkup(TBitmap& bitmap, const std::string& markup, const RenderOptions& options);

} // namespace htmlbtns
