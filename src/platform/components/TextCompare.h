#pragma once

#include "platform/AsciiCase.h"

#include <algorithm>
#include <string_view>

namespace htmlbtns {

// Names of components, classes, properties and values compare without regard to
// the case of ASCII letters.

constexpr bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace htmlbtns
