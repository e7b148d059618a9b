/*
 * Finds line-wrap offsets inside words of scripts written without spaces. A quick scan first
 * decides whether any such character is present, and only then does the thread's own ICU line
 * iterator walk the text, keeping each break that touches such a character. The iterator is
 * attached to the text for one call and detached before returning.
 */
#include "LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace htmlbtns {

namespace {

// Line break classes of characters that may wrap next to each other with no
// space between them.
bool WrittenWithoutSpaces(UChar32 c)
{
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
    case U_LB_COMPLEX_CONTEXT: return true;
    default: return false;
    }
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// Opening a line break iterator reads its rules: each thread keeps one.
UBreakIterator* ThisThreadsLineBreaks()
{
    // Opened on this thread's first call; if opening fails it stays null for the thread, and every
    // later call answers with no points.
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, BreakIteratorCloser> it(ubrk_open(UBRK_LINE, "", nullptr, 0, &error));
        return U_SUCCESS(error) ? std::move(it) : nullptr;
    }();
    return iterator.get();
}

struct TextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

} // namespace

std::vector<std::size_t> WrapPointsInsideWords(std::string_view utf8)
{
    const auto length = static_cast<int32_t>(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    bool any = false;
    // Stops at the first spaceless-script character; ASCII bytes are skipped without decoding, and
    // malformed sequences decode to a negative value and count for nothing.
    for (int32_t i = 0; i < length && !any;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        any = c >= 0 && WrittenWithoutSpaces(c);
    }
    UBreakIterator* breaks = any ? ThisThreadsLineBreaks() : nullptr;
    if (!breaks)
        return {};

    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UText, TextCloser> text(utext_openUTF8(nullptr, utf8.data(), length, &error));
    ubrk_setUText(breaks, text.get(), &error);
    if (U_FAILURE(error))
        return {};
    // UTF-8 text is indexed by its bytes.
    std::vector<std::size_t> points;
    // A break at the text's end is not inside it, so the loop ends there.
    for (int32_t at = ubrk_following(breaks, 0); at != UBRK_DONE && at < length; at = ubrk_next(breaks)) {
        UChar32 previous = 0;
        UChar32 next = 0;
        int32_t before = at - 1;
        // Steps back over at most three continuation bytes to reach the start of the character
        // before the offset.
        while (before > 0 && at - before < 4 && U8_IS_TRAIL(bytes[before]))
            --before;
        U8_NEXT(bytes, before, length, previous);
        int32_t after = at;
        U8_NEXT(bytes, after, length, next);
        if ((previous >= 0 && WrittenWithoutSpaces(previous)) || (next >= 0 && WrittenWithoutSpaces(next)))
            points.push_back(static_cast<std::size_t>(at));
    }
    // The iterator must not keep a text that is about to go.
    ubrk_setText(breaks, nullptr, 0, &error);
    return points;
}

} // namespace htmlbtns
