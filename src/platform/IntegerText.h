#pragma once

#include <optional>
#include <string_view>

namespace htmlbtns {

// Text read as one whole 32-bit integer, as the platform converts numbers:
// leading blanks, an optional sign, then decimal digits or "$" and hexadecimal
// digits ("$FFFFFFFF" is -1), and nothing after them. Nothing for empty text,
// text left over or a value out of range.
std::optional<int> WholeIntegerFromText(std::string_view text);

} // namespace htmlbtns
