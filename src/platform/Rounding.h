#pragma once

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

} // namespace htmlbtns
