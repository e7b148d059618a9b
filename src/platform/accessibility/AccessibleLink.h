#pragma once

#include "platform/Geometry.h"

#include <string>

namespace htmlbtns {

// One anchor of a caption as its control or widget reports it for screen
// readers, in the caption's own encoding.
struct TAccessibleLink {
    std::string Name; // what it reads as
    std::string Target; // where it leads
    TRect Rect; // where it is drawn (its first line), client coordinates
};

} // namespace htmlbtns
