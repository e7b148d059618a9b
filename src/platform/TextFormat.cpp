/*
 * Strips "&" prefixes in one pass: each "&" is dropped and the character after it kept, underlined
 * unless it is a second "&"; so "a&&b&c" gives Visible "a&bc" with Underlined {3}.
 */
#include "TextFormat.h"

#include "AsciiCase.h"

namespace htmlbtns {

TPrefixedText ParsePrefixedText(std::string_view text)
{
    TPrefixedText result;
    result.Visible.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            result.Visible += text[i];
            continue;
        }
        if (++i == text.size())
            break; // a lone "&" at the end shows nothing
        if (text[i] != '&')
            result.Underlined.push_back(static_cast<int>(result.Visible.size()));
        result.Visible += text[i];
    }
    return result;
}

bool IsTextAccelerator(char c, std::string_view text)
{
    // Only the first underlined character counts, so "&a&b" answers for a.
    const TPrefixedText shown = ParsePrefixedText(text);
    return !shown.Underlined.empty()
        && UpperAscii(shown.Visible[static_cast<std::size_t>(shown.Underlined.front())]) == UpperAscii(c);
}

} // namespace htmlbtns
