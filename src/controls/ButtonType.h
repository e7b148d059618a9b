#pragma once

#include "platform/components/Events.h"

#include <span>
#include <string>

namespace htmlbtns {

class TObject;

// The glyph style of check boxes and radio buttons: the desktop's standard
// frame, a square or diamond drawn with lines, the desktop's flat frame, or
// bitmaps.
enum class TButtonType { btClassic, btBorland, btFlat, btOrlix };
using enum TButtonType;
inline std::span<const char* const> EnumNames(TButtonType)
{
    static constexpr const char* names[] = {"btClassic", "btBorland", "btFlat", "btOrlix"};
    return names;
}

// An event about a caption's anchor: the control and the anchor's target.
using TAnchorClick = TEvent<TObject*, const std::string&>;

} // namespace htmlbtns
