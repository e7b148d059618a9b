#pragma once

#include <string>
#include <string_view>

namespace htmlbtns {

// Replaces the character entities of a caption (&lt; &gt; &amp; &quot; &sect;
// &permil; &reg; &copy; &para; &trade; &euro;, any letter case). "&amp;" becomes
// "&&", whose second "&" may start another entity with the text after it.
// The result is that of sweeping the table's first occurrences until a sweep
// replaces nothing, computed in one pass.
std::string DecodeEntities(std::string_view caption);

struct Entity {
    std::string_view Name; // with its "&" and ";"
    std::string_view Replacement;
};
// In the order in which the sweep replaces them.
extern const Entity kEntities[11];

} // namespace htmlbtns
