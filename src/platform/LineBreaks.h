#pragma once

// The Unicode line breaking rules (ICU's line break iterator) for text written
// without spaces between its words.

#include <cstddef>
#include <string_view>
#include <vector>

namespace htmlbtns {

// The byte offsets strictly inside UTF-8 text where the Unicode rules let a
// line wrap and a character beside the offset belongs to a script written
// without spaces (Han, kana, Hangul, Thai, ...), ascending. Offsets between
// letters of scripts written with spaces (after a hyphen or a slash) are left
// out, so that such text keeps wrapping at its spaces alone. ASCII text is
// answered without decoding.
std::vector<std::size_t> WrapPointsInsideWords(std::string_view utf8);

} // namespace htmlbtns
