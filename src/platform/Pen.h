/*
 * A pen's colour, width and style, with a width of at least one.
 */
#pragma once

#include <htmlbtns/platform_export.h>

#include "Colors.h"

namespace htmlbtns {

enum class TPenStyle { psSolid, psClear };
using enum TPenStyle;

class HTMLBTNS_PLATFORM_EXPORT TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    int Width() const { return width_; }
    // Widths below one, zero and negatives included, are raised to one, so Width never returns
    // less.
    void SetWidth(int width) { width_ = width < 1 ? 1 : width; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { style_ = style; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

} // namespace htmlbtns
