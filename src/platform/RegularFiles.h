#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace htmlbtns {

// Files named by captions may be anything: a FIFO or a device, whose reader
// waits for ever, or a name swapped for one between a look at it and the read.
// These read regular files only, and never wait: the path is resolved (a link
// to a file still reads the file), opened without following a link and
// without blocking, and what was opened is checked on its descriptor, which
// is the one read.

// The whole of the regular file at path when it holds at most mostBytes;
// nothing for anything else.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path, std::size_t mostBytes);

// The first count bytes (fewer when the file is shorter) of the regular file
// at path, whatever its size; nothing for anything else.
std::optional<std::vector<std::uint8_t>> ReadRegularFileStart(const std::string& path, std::size_t count);

} // namespace htmlbtns
