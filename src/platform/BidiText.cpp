/*
 * Wraps ICU's bidi support over UTF-8. Text is decoded one code point at a time with U8_NEXT, and
 * malformed sequences read as U+FFFD. HoldsRightToLeft and FirstStrongDirection classify code
 * points directly. BidiRuns converts the line to UTF-16 while recording each unit's byte offset,
 * lets ubidi compute a level per unit, and groups units of equal level into byte ranges.
 * VisualOrder passes the levels to ubidi_reorderVisual.
 */
#include "BidiText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace htmlbtns {

namespace {

// This is the fast path: pure ASCII never holds a right-to-left character, so no decoding is
// needed.
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The next code point of UTF-8 text at i, which moves past it; a malformed
// sequence reads as U+FFFD.
UChar32 NextCodePoint(std::string_view text, int32_t& i)
{
    UChar32 c = 0;
    // U8_NEXT advances i past the sequence and sets c negative when the sequence is malformed.
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    return c < 0 ? 0xFFFD : c;
}

// Besides the strong right-to-left classes, this also counts the embedding, override and isolate
// controls that turn text right to left.
bool ReadsRightToLeft(UChar32 c)
{
    switch (u_charDirection(c)) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
    }
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// ubidi reads UTF-16: the units, and where each unit's character starts in
// the bytes (with the end of the text after the last).
struct Utf16Text {
    std::vector<UChar> Units;
    // ByteOf has one entry more than Units, so byteOf[length] is the end of the text.
    std::vector<std::size_t> ByteOf;
};

Utf16Text ToUtf16(std::string_view utf8)
{
    Utf16Text text;
    text.Units.reserve(utf8.size());
    text.ByteOf.reserve(utf8.size() + 1);
    for (int32_t i = 0; i < static_cast<int32_t>(utf8.size());) {
        const auto start = static_cast<std::size_t>(i);
        const UChar32 c = NextCodePoint(utf8, i);
        const std::size_t before = text.Units.size();
        if (U_IS_BMP(c)) {
            text.Units.push_back(static_cast<UChar>(c));
        } else {
            text.Units.push_back(U16_LEAD(c));
            text.Units.push_back(U16_TRAIL(c));
        }
        // A supplementary character takes two units, and both map to its start byte; a four-byte
        // character at byte 5 adds 5, 5.
        text.ByteOf.insert(text.ByteOf.end(), text.Units.size() - before, start);
    }
    text.ByteOf.push_back(utf8.size());
    return text;
}

} // namespace

bool HoldsRightToLeft(std::string_view utf8)
{
    if (IsAscii(utf8))
        return false;
    for (int32_t i = 0; i < static_cast<int32_t>(utf8.size());)
        if (ReadsRightToLeft(NextCodePoint(utf8, i)))
            return true;
    return false;
}

std::optional<TBaseDirection> FirstStrongDirection(std::string_view utf8)
{
    for (int32_t i = 0; i < static_cast<int32_t>(utf8.size());) {
        // Only strong classes decide the direction; neutral, weak and explicit control characters
        // are skipped.
        switch (u_charDirection(NextCodePoint(utf8, i))) {
        case U_LEFT_TO_RIGHT: return TBaseDirection::LeftToRight;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC: return TBaseDirection::RightToLeft;
        default: break;
        }
    }
    return std::nullopt;
}

std::vector<TBidiRun> BidiRuns(std::string_view utf8, TBaseDirection base)
{
    // Empty text yields no runs at all rather than one empty run.
    if (utf8.empty())
        return {};
    const Utf16Text text = ToUtf16(utf8);
    const std::vector<std::size_t>& byteOf = text.ByteOf;
    const std::uint8_t baseLevel = base == TBaseDirection::RightToLeft ? 1 : 0;

    UErrorCode error = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(text.Units.size());
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(length, 0, &error));
    // By ICU convention, setPara does nothing when openSized has already failed, so a single error
    // check covers both calls.
    ubidi_setPara(bidi.get(), text.Units.data(), length, baseLevel, nullptr, &error);
    // On failure, one run at the paragraph's level covers the whole line.
    if (U_FAILURE(error))
        return {{0, utf8.size(), baseLevel}};

    // The levels of all units at once: asking for each run in turn looks
    // through the text from its start every time.
    const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &error);
    if (U_FAILURE(error))
        return {{0, utf8.size(), baseLevel}};
    std::vector<TBidiRun> runs;
    // Consecutive units of equal level merge into one run whose bounds fall on character starts.
    // For "abc " followed by two Hebrew letters with base LeftToRight, the runs are {0,4,0} and
    // {4,8,1}.
    for (int32_t at = 0; at < length;) {
        int32_t limit = at + 1;
        while (limit < length && levels[limit] == levels[at])
            ++limit;
        runs.push_back({byteOf[static_cast<std::size_t>(at)], byteOf[static_cast<std::size_t>(limit)], levels[at]});
        at = limit;
    }
    return runs;
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels)
{
    std::vector<int32_t> map(levels.size());
    // map[i] is the logical index of the piece shown at visual position i.
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), map.data());
    return {map.begin(), map.end()};
}

} // namespace htmlbtns
