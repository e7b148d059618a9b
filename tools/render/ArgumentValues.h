#pragma once

#include "platform/Colors.h"
#include "platform/Geometry.h"

#include <optional>
#include <string_view>

namespace htmlbtns {

// Readers of the values that the command line takes. Each one accepts the whole
// text or nothing: trailing characters, signs where none belong and values out
// of range give no value.

struct ImageSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The largest side of an image the tool paints; keeps a typing slip from
// asking for gigabytes.
constexpr int MaxImageSide = 4096;

// A decimal integer with an optional "-", within [min, max].
std::optional<int> ParseInteger(std::string_view text, int min, int max);
// A decimal number such as "1.5", within [min, max].
std::optional<double> ParseNumber(std::string_view text, double min, double max);
// "WxH" (or "WXH"), each side 1 to MaxImageSide.
std::optional<ImageSize> ParseImageSize(std::string_view text);
// "X,Y", each within [min, max].
std::optional<TPoint> ParsePoint(std::string_view text, int min, int max);
// A name of the markup's colour table in any letter case ("clRed", "CLWINDOW")
// or "#RRGGBB" with six hexadecimal digits.
std::optional<TColor> ParseColor(std::string_view text);
// ParseColor, or "clNone" in any letter case for no colour.
std::optional<TColor> ParseColorOrNone(std::string_view text);

} // namespace htmlbtns
