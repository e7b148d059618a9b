#pragma once

#include <algorithm>
#include <cmath>

namespace htmlbtns {

// Pictures are never scaled past this many pixels a side: it keeps sums of
// sizes and positions inside int.
inline constexpr int kMaxScaledPicturePixels = 100000;

// size x scale rounded to the nearest integer, halves to the even neighbour
// (10.5 gives 10, 11.5 gives 12), held within +-kMaxScaledPicturePixels; a
// scale that is no number gives 0.
inline int ScaledPictureSize(int size, double scale)
{
    const double v = std::nearbyint(static_cast<double>(size) * scale);
    if (std::isnan(v))
        return 0;
    if (v > kMaxScaledPicturePixels)
        return kMaxScaledPicturePixels;
    if (v < -kMaxScaledPicturePixels)
        return -kMaxScaledPicturePixels;
    return static_cast<int>(v);
}

// Positions and sizes that a layout adds up are held within this many pixels
// either way, so that no caption, however long, makes them overflow.
inline constexpr int kMostLayoutPixels = 1 << 30;

// a + b, held within +-kMostLayoutPixels.
inline int AddPixels(long long a, long long b)
{
    return static_cast<int>(
        std::clamp(a + b, -static_cast<long long>(kMostLayoutPixels), static_cast<long long>(kMostLayoutPixels)));
}

} // namespace htmlbtns
