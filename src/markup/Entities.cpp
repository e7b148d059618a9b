#include "Entities.h"

#include "MarkupReading.h"

#include "platform/Ansi.h"

namespace htmlbtns {

const Entity kEntities[11] = {
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&amp;", "&&"},
    {"&quot;", "\""},
    {"&sect;", "\xA7"},
    {"&permil;", "\x89"},
    {"&reg;", "\xAE"},
    {"&copy;", "\xA9"},
    {"&para;", "\xB6"},
    {"&trade;", "\x99"},
    {"&euro;", "\x80"},
};

namespace {

// The entity whose name (after its "&") starts text, or nullptr.
const Entity* EntityAfterAmpersand(std::string_view text)
{
    // Every name starts with a letter: most "&"s (accelerators, "&&") need no search.
    const char first = text.empty() ? '\0' : UpperAscii(text.front());
    if (first < 'A' || first > 'Z')
        return nullptr;
    for (const Entity& e : kEntities)
        if (e.Name[1] == first + ('a' - 'A') && StartsWithNoCase(text, e.Name.substr(1)))
            return &e;
    return nullptr;
}

} // namespace

// Occurrences never overlap (each holds one "&", its first character) and a
// replacement only creates a new occurrence at the second "&" of "&&", so every
// order of replacing them gives the same string: decode left to right and look
// again after each "&&".
std::string DecodeEntities(std::string_view caption, TTextEncoding encoding)
{
    std::string out;
    out.reserve(caption.size());
    std::size_t i = 0;
    while (i < caption.size()) {
        const auto amp = caption.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(caption.substr(i));
            break;
        }
        out.append(caption.substr(i, amp - i));
        i = amp + 1; // just after an "&" that is still to be read
        for (;;) {
            const Entity* e = EntityAfterAmpersand(caption.substr(i));
            if (!e) {
                out += '&';
                break;
            }
            i += e->Name.size() - 1;
            if (e->Replacement != "&&") {
                if (encoding == TTextEncoding::Utf8)
                    out.append(AnsiToUtf8(e->Replacement));
                else
                    out.append(e->Replacement);
                break;
            }
            out += '&'; // the second "&" stands before caption[i]: read on from it
        }
    }
    return out;
}

} // namespace htmlbtns
