#pragma once

#include <algorithm>
#include <string_view>

namespace htmlbtns {

// Names of components, classes, properties and values compare without regard to
// the case of ASCII letters.
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace htmlbtns
