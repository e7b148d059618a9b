#pragma once

#include <string>
#include <string_view>

namespace htmlbtns {

// Markup and picture sources change the case of ASCII letters only: every
// other byte (UTF-8, Windows-1252) stays as it is.
constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

inline std::string UpperCaseAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = UpperAscii(c);
    return s;
}

inline std::string LowerCaseAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = LowerAscii(c);
    return s;
}

} // namespace htmlbtns
