#pragma once

// Integers read from the bytes of a file that anyone may have written: a read
// that runs past the end gives 0, which no caller takes for a valid size,
// offset or magic number.

#include <cstddef>
#include <cstdint>
#include <span>

namespace htmlbtns {

inline std::uint32_t ReadU16(std::span<const std::uint8_t> b, std::size_t at)
{
    if (at > b.size() || b.size() - at < 2)
        return 0;
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at)
{
    if (at > b.size() || b.size() - at < 4)
        return 0;
    return ReadU16(b, at) | ReadU16(b, at + 2) << 16;
}

inline std::uint32_t ReadU32BigEndian(std::span<const std::uint8_t> b, std::size_t at)
{
    if (at > b.size() || b.size() - at < 4)
        return 0;
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16
        | static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

} // namespace htmlbtns
