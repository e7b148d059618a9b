/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes 0x80..0x9F go through kHighControls, and
 * every other byte is its own code point. Each table value is below U+0800 or below U+10000, so
 * encoding needs at most three bytes. The reverse direction decodes UTF-8 leniently and maps each
 * code point back, using "?" where no byte holds it.
 */
#include "Ansi.h"

#include <array>

namespace htmlbtns {

namespace {
// 0x80..0x9F differ from Latin-1; the five unassigned bytes keep their value.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only the forms of up to three bytes are written; every value AnsiToCodePoint yields is below
// U+10000. For example, byte 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

char32_t AnsiToCodePoint(unsigned char c) { return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c; }

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    // Reserving the input size is exact for ASCII and a lower bound otherwise.
    out.reserve(ansi.size());
    for (char c : ansi)
        AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
        } else {
            // An invalid lead byte or a stray continuation byte becomes one "?", and decoding
            // moves on by one byte.
            out += '?';
            ++i;
            continue;
        }
        if (len > 1) {
            // A sequence cut off at the end of the text adds one "?" and ends the conversion.
            if (i + len > utf8.size()) {
                out += '?';
                break;
            }
            // 0x7F >> len keeps the payload bits of the lead byte (0x1F, 0x0F or 0x07). For
            // example, C3 A9 gives 3, then (3<<6)|0x29 = 0xE9, which becomes byte 0xE9.
            cp = b & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += len;
        // ASCII and U+00A0..U+00FF share their value with the byte. U+0080..U+009F fall through to
        // the table search, so only those the table holds map back.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char replacement = '?';
        // Any code point absent from the table, including every one above U+FFFF, stays "?".
        for (std::size_t k = 0; k < kHighControls.size(); ++k)
            if (kHighControls[k] == cp)
                replacement = static_cast<char>(0x80 + k);
        out += replacement;
    }
    return out;
}

} // namespace htmlbtns
