#include "BidiText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace htmlbtns {

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The next code point of UTF-8 text at i, which moves past it; a malformed
// sequence reads as U+FFFD.
UChar32 NextCodePoint(std::string_view text, int32_t& i)
{
    UChar32 c = 0;
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    return c < 0 ? 0xFFFD : c;
}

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

std::vector<TBidiRun> BidiRuns(std::string_view utf8, TBaseDirection fallback)
{
    if (utf8.empty())
        return {};
    // ubidi reads UTF-16: keep where each unit's character starts in the bytes.
    std::vector<UChar> units;
    std::vector<std::size_t> byteOf;
    units.reserve(utf8.size());
    byteOf.reserve(utf8.size() + 1);
    for (int32_t i = 0; i < static_cast<int32_t>(utf8.size());) {
        const auto start = static_cast<std::size_t>(i);
        const UChar32 c = NextCodePoint(utf8, i);
        const std::size_t before = units.size();
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<UChar>(c));
        } else {
            units.push_back(U16_LEAD(c));
            units.push_back(U16_TRAIL(c));
        }
        byteOf.insert(byteOf.end(), units.size() - before, start);
    }
    byteOf.push_back(utf8.size());

    UErrorCode error = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(units.size());
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(length, 0, &error));
    const UBiDiLevel base = fallback == TBaseDirection::RightToLeft ? UBIDI_DEFAULT_RTL : UBIDI_DEFAULT_LTR;
    ubidi_setPara(bidi.get(), units.data(), length, base, nullptr, &error);
    if (U_FAILURE(error))
        return {{0, utf8.size(), static_cast<std::uint8_t>(fallback == TBaseDirection::RightToLeft ? 1 : 0)}};

    std::vector<TBidiRun> runs;
    for (int32_t at = 0; at < length;) {
        int32_t limit = length;
        UBiDiLevel level = 0;
        ubidi_getLogicalRun(bidi.get(), at, &limit, &level);
        runs.push_back({byteOf[static_cast<std::size_t>(at)], byteOf[static_cast<std::size_t>(limit)], level});
        at = limit;
    }
    return runs;
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels)
{
    std::vector<int32_t> map(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), map.data());
    return {map.begin(), map.end()};
}

} // namespace htmlbtns
