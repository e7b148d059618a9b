/*
 * Gives TStream a generic read-everything built on Size and Read, which TMemoryStream replaces
 * with a direct copy of its vector.
 */
#include "Stream.h"

#include <algorithm>
#include <cstring>

namespace htmlbtns {

std::vector<std::uint8_t> TStream::ReadAllFromStart()
{
    SetPosition(0);
    std::vector<std::uint8_t> bytes(Size());
    // Shrunk to what Read actually returned, for a stream that gives fewer bytes than Size.
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

std::vector<std::uint8_t> TMemoryStream::ReadAllFromStart()
{
    position_ = bytes_.size();
    return bytes_;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count)
{
    if (position_ >= bytes_.size())
        return 0;
    const std::size_t n = std::min(count, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count)
{
    if (count == 0)
        return 0;
    // Writing past the end grows the vector; a position beyond the end leaves zero bytes in the
    // gap.
    if (position_ + count > bytes_.size())
        bytes_.resize(position_ + count);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
    return count;
}

} // namespace htmlbtns
