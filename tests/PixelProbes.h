#pragma once

// Reading painted pixels back: colour tests that tolerate anti-aliased edges,
// counts and bounds of the pixels that pass them, and of pixels that differ.

#include "platform/Bitmap.h"

#include <algorithm>
#include <functional>

namespace htmlbtns::testing {

using PixelTest = std::function<bool(TColor)>;

inline bool IsInk(TColor c) { return c != clWhite; }
inline bool IsBlue(TColor c) { return GetBValue(c) > 150 && GetRValue(c) < 110 && GetGValue(c) < 110; }
inline bool IsRed(TColor c) { return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110; }
inline bool IsDark(TColor c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// How many pixels of area (clipped to the bitmap) pass test.
inline int CountPixels(const TBitmap& b, const TRect& area, const PixelTest& test)
{
    int n = 0;
    for (int y = std::max(0, area.Top); y < std::min(b.Height(), area.Bottom); ++y)
        for (int x = std::max(0, area.Left); x < std::min(b.Width(), area.Right); ++x)
            n += test(b.Pixel(x, y)) ? 1 : 0;
    return n;
}

// How many pixels of area (clipped to both bitmaps) differ between a and b.
inline int DifferingPixels(const TBitmap& a, const TBitmap& b, const TRect& area)
{
    int n = 0;
    for (int y = std::max(0, area.Top); y < std::min({a.Height(), b.Height(), area.Bottom}); ++y)
        for (int x = std::max(0, area.Left); x < std::min({a.Width(), b.Width(), area.Right}); ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return n;
}

// The smallest rectangle that holds every pixel of area passing test; an
// empty (inverted) rectangle when none does.
inline TRect InkBounds(const TBitmap& b, const TRect& area, const PixelTest& test = IsInk)
{
    TRect r{area.Right, area.Bottom, area.Left - 1, area.Top - 1};
    for (int y = std::max(0, area.Top); y < std::min(b.Height(), area.Bottom); ++y)
        for (int x = std::max(0, area.Left); x < std::min(b.Width(), area.Right); ++x)
            if (test(b.Pixel(x, y))) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

} // namespace htmlbtns::testing
