#pragma once

#include <htmlbtns/platform_export.h>

#include "Colors.h"

namespace htmlbtns {

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

// Setting the colour clNone makes the brush clear; setting any other colour on a
// clear brush makes it solid again.
class HTMLBTNS_PLATFORM_EXPORT TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color)
    {
        color_ = color;
        if (color == clNone)
            style_ = bsClear;
        else if (style_ == bsClear)
            style_ = bsSolid;
    }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }
    // The colour, or clNone while the brush is clear.
    TColor ColorOrNone() const { return style_ == bsClear ? clNone : color_; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

} // namespace htmlbtns
