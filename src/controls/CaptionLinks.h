#pragma once

#include "markup/DrawMarkup.h"

#include "platform/controls/Control.h"

#include <string>
#include <vector>

namespace htmlbtns {

// The anchors of a caption laid out as request says, as the links that
// assistive technology is told of: each named by its text (by its target when
// it shows only pictures) and placed where its first line is drawn.
std::vector<TAccessibleLink> CaptionLinks(TCanvas& canvas, const std::string& caption, const MarkupRequest& request);

} // namespace htmlbtns
