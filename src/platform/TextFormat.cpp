#include "TextFormat.h"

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

} // namespace htmlbtns
