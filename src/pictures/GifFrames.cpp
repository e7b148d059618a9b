#include "GifFrames.h"

#include <cstddef>
#include <cstring>

namespace htmlbtns {

bool IsGIF(std::span<const std::uint8_t> data)
{
    return data.size() >= 5 && data[0] == 0x47 && data[1] == 0x49 && data[2] == 0x46 && data[3] == 0x38;
}

bool IsFrameMarker(std::span<const std::uint8_t> data, std::size_t p)
{
    return p + 9 < data.size() && data[p] == 0x21 && data[p + 1] == 0xF9 && data[p + 2] == 0x04 && data[p + 8] == 0x2C;
}

namespace {

// The first frame marker at or after p, or data.size(). Markers may overlap, so
// the next search starts one byte after a marker found.
std::size_t NextFrameMarker(std::span<const std::uint8_t> data, std::size_t p)
{
    while (p < data.size()) {
        // memchr skips to the candidates much faster than a byte loop.
        const void* found = std::memchr(data.data() + p, 0x21, data.size() - p);
        if (!found)
            break;
        p = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data.data());
        if (IsFrameMarker(data, p))
            return p;
        ++p;
    }
    return data.size();
}

} // namespace

int CountFrameMarkers(std::span<const std::uint8_t> data)
{
    int count = 0;
    for (std::size_t p = NextFrameMarker(data, 0); p < data.size(); p = NextFrameMarker(data, p + 1))
        ++count;
    return count;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> data, std::size_t p, std::uint16_t fallback)
{
    if (p + 1 >= data.size())
        return fallback;
    return static_cast<std::uint16_t>(data[p] | (data[p + 1] << 8));
}

TGifFrame SelectGifFrame(std::span<const std::uint8_t> data, int frame)
{
    TGifFrame result;
    result.Bytes.reserve(data.size());
    int next = 1; // the number of the next frame to meet
    bool keeping = true; // the bytes from start on go to the decoder
    std::size_t start = 0; // where the current stretch between markers begins
    for (std::size_t p = NextFrameMarker(data, 0);; p = NextFrameMarker(data, p + 1)) {
        if (keeping)
            result.Bytes.insert(result.Bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start),
                data.begin() + static_cast<std::ptrdiff_t>(p));
        if (p == data.size())
            break;
        if (frame == next) {
            result.Left = ReadU16(data, p + 9, result.Left);
            result.Top = ReadU16(data, p + 11, result.Top);
            result.Width = ReadU16(data, p + 13);
            result.Height = ReadU16(data, p + 15);
        }
        ++next;
        keeping = frame < next;
        start = p;
    }
    return result;
}

} // namespace htmlbtns
