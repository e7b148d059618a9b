#include "GifFrames.h"

namespace htmlbtns {

bool IsGIF(std::span<const std::uint8_t> data)
{
    return data.size() >= 5 && data[0] == 0x47 && data[1] == 0x49 && data[2] == 0x46 && data[3] == 0x38;
}

bool IsFrameMarker(std::span<const std::uint8_t> data, std::size_t p)
{
    return p + 9 < data.size() && data[p] == 0x21 && data[p + 1] == 0xF9 && data[p + 2] == 0x04 &&
        data[p + 8] == 0x2C;
}

int CountFrameMarkers(std::span<const std::uint8_t> data)
{
    int count = 0;
    for (std::size_t p = 0; p < data.size(); ++p)
        count += IsFrameMarker(data, p) ? 1 : 0;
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
    bool skipping = false;
    for (std::size_t p = 0; p < data.size(); ++p) {
        if (IsFrameMarker(data, p)) {
            if (frame == next) {
                result.Left = ReadU16(data, p + 9, result.Left);
                result.Top = ReadU16(data, p + 11, result.Top);
            }
            ++next;
            skipping = frame >= next;
        }
        if (!skipping)
            result.Bytes.push_back(data[p]);
    }
    return result;
}

} // namespace htmlbtns
