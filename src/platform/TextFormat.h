#pragma once

#include <htmlbtns/platform_export.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace htmlbtns {

// Flags of TCanvas::DrawTextEx, with the values that stored captions and callers
// have always used.
using TTextFormat = std::uint32_t;
constexpr TTextFormat DT_TOP = 0x0;
constexpr TTextFormat DT_LEFT = 0x0;
constexpr TTextFormat DT_CENTER = 0x1;
constexpr TTextFormat DT_RIGHT = 0x2;
constexpr TTextFormat DT_VCENTER = 0x4;
constexpr TTextFormat DT_BOTTOM = 0x8;
constexpr TTextFormat DT_SINGLELINE = 0x20;
constexpr TTextFormat DT_EXPANDTABS = 0x40;
constexpr TTextFormat DT_NOCLIP = 0x100;
constexpr TTextFormat DT_EXTERNALLEADING = 0x200;
constexpr TTextFormat DT_CALCRECT = 0x400;
constexpr TTextFormat DT_NOPREFIX = 0x800;
constexpr TTextFormat DT_END_ELLIPSIS = 0x8000;
// The text is one piece of a line that reads right to left: shaped as such
// (its characters from right to left, brackets mirrored), whatever it holds.
constexpr TTextFormat DT_RTLREADING = 0x20000;

// Text with its "&" prefixes taken out: "&x" shows x underlined, "&&" shows one
// "&", and a lone "&" at the end shows nothing.
struct TPrefixedText {
    std::string Visible;
    std::vector<int> Underlined; // indexes into Visible, ascending
};
HTMLBTNS_PLATFORM_EXPORT TPrefixedText ParsePrefixedText(std::string_view text);
// Whether c is the text's accelerator, the character after its first single
// "&", regardless of the case of ASCII letters.
HTMLBTNS_PLATFORM_EXPORT bool IsTextAccelerator(char c, std::string_view text);

} // namespace htmlbtns
