#pragma once

#include "platform/AsciiCase.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace htmlbtns {

// Caption pictures are small; anything larger is refused unread.
constexpr std::uintmax_t kMaxPictureFileBytes = 16u << 20;

// The bytes of a regular file of at most kMaxPictureFileBytes, or nothing:
// read as ReadRegularFile reads, never waiting on a FIFO or a device.
std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::string& path);

// Paths of more parts than this are refused unmatched: no caption names a
// picture that deep, and each part may cost a folder's stat and listing.
constexpr std::size_t kMostPathParts = 48;

// Sources arrive upper-cased ("FILE://IMAGES/CPU.GIF"), while Linux names are
// case-sensitive: finds the existing path that equals path when ASCII letters
// are compared without case, component by component, preferring an exact
// match. The path is first made plain ("a/./b/../c" is "a/c"), so that each of
// its parts lists at most one folder. Nothing when no such path exists or the
// plain path has more than kMostPathParts parts. Folders are listed through
// the thread's TFolderListingScope, or one of its own: each at most once.
std::optional<std::string> FindPathIgnoringCase(const std::string& path);

// The file itself that a picture path names, whatever its spelling: the
// canonical path of what FindPathIgnoringCase finds. Nothing when none.
std::optional<std::string> PictureFileIdentity(const std::string& path);

} // namespace htmlbtns
