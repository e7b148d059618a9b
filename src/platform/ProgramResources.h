#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace htmlbtns {

// The program's own raw-data resources, found by name in Qt's resource system
// under ":/rcdata/" (a program adds one by listing the file under the prefix
// "/rcdata" in a .qrc file, with the upper-cased name as its alias).
std::optional<std::vector<std::uint8_t>> ReadProgramResource(std::string_view name);

} // namespace htmlbtns
