#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace htmlbtns {

// Caption pictures are small; anything larger is refused unread.
constexpr std::uintmax_t kMaxPictureFileBytes = 16u << 20;

// The bytes of a regular file of at most kMaxPictureFileBytes, or nothing.
std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::string& path);

// Sources arrive upper-cased ("FILE://IMAGES/CPU.GIF"), while Linux names are
// case-sensitive: finds the existing path that equals path when ASCII letters
// are compared without case, component by component, preferring an exact
// match. Nothing when no such path exists.
std::optional<std::string> FindPathIgnoringCase(const std::string& path);

} // namespace htmlbtns
