#pragma once

// The Unicode bidirectional algorithm (ICU's ubidi) over UTF-8 text: which
// lines need it, their embedding levels, and the visual order of their pieces.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace htmlbtns {

// Whether UTF-8 text holds a character written right to left (Hebrew, Arabic,
// ...) or a mark, embedding, override or isolate that turns text right to left.
// ASCII text is answered without decoding: left-to-right text pays one scan.
bool HoldsRightToLeft(std::string_view utf8);

// Which way a paragraph reads.
enum class TBaseDirection { LeftToRight, RightToLeft };

// The direction of the first strong character of UTF-8 text; none when it
// holds no strong character (digits, spaces and punctuation only).
std::optional<TBaseDirection> FirstStrongDirection(std::string_view utf8);

// Bytes Begin..End-1 of a line at one embedding level; odd levels read right to left.
struct TBidiRun {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::uint8_t Level = 0;
    friend bool operator==(const TBidiRun&, const TBidiRun&) = default;
};

// The embedding levels of one line of UTF-8 text in a paragraph that reads as
// base says, as runs in logical order that cover it whole; a space at its end
// takes the paragraph's level.
std::vector<TBidiRun> BidiRuns(std::string_view utf8, TBaseDirection base);

// The visual order, left to right, of pieces at these levels given in logical
// order: the indexes of the pieces.
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels);

} // namespace htmlbtns
