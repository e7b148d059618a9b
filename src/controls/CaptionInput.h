#pragma once

#include <optional>
#include <string_view>

namespace htmlbtns {

// What input reads from a caption's raw markup.

// The accelerator: the character right after the caption's first "&", unless
// that "&" ends the caption. Entities are not decoded first, so "&amp;" gives
// 'a' and "&&" gives '&'.
std::optional<char> CaptionAccelerator(std::string_view caption);

// Whether typing c is the caption's accelerator (ASCII letters in either case).
bool IsCaptionAccelerator(char c, std::string_view caption);

// Whether an anchor's target names a web or mail address: it holds "://" or
// "mailto:" anywhere, letter case as written.
bool IsWebOrMailTarget(std::string_view target);

} // namespace htmlbtns
