#pragma once

#include <string>
#include <string_view>

namespace htmlbtns {

// Captions are Windows-1252 bytes; these convert them where text leaves the system.
std::string AnsiToUtf8(std::string_view ansi);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToAnsi(std::string_view utf8);
// The Unicode code point of one Windows-1252 byte (undefined bytes map to themselves).
char32_t AnsiToCodePoint(unsigned char c);

} // namespace htmlbtns
