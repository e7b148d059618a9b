#pragma once

#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace htmlbtns {

// Replaces the character entities of a caption (&lt; &gt; &amp; &quot; &sect;
// &permil; &reg; &copy; &para; &trade; &euro;, any letter case). "&amp;" becomes
// "&&", whose second "&" may start another entity with the text after it.
// The result is that of sweeping the table's first occurrences until a sweep
// replaces nothing, computed in one pass. A UTF-8 caption gets the replacements'
// characters in UTF-8.
std::string DecodeEntities(std::string_view caption, TTextEncoding encoding = TTextEncoding::Windows1252);

struct Entity {
    std::string_view Name; // with its "&" and ";"
    std::string_view Replacement; // Windows-1252
};
// In the order in which the sweep replaces them.
extern const Entity kEntities[11];

} // namespace htmlbtns
