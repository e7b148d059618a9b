#pragma once

// Frame selection in GIF files, done on the file's bytes: the decoder shows the
// first image of a GIF, so showing frame f means removing frames 1 to f-1.

#include <cstdint>
#include <span>
#include <vector>

namespace htmlbtns {

// At least five bytes starting "GIF8".
bool IsGIF(std::span<const std::uint8_t> data);

// A graphic control extension with its 4-byte block directly followed by an
// image descriptor: 21 F9 04 at p and 2C at p + 8, with p + 9 inside the data.
// The block structure is not parsed, so the pattern inside image data counts too.
bool IsFrameMarker(std::span<const std::uint8_t> data, std::size_t p);

int CountFrameMarkers(std::span<const std::uint8_t> data);

struct TGifFrame {
    std::vector<std::uint8_t> Bytes; // what goes to the decoder
    std::uint16_t Left = 0; // the frame's offset inside the logical screen
    std::uint16_t Top = 0;
    std::uint16_t Width = 0; // the frame's size; 0 when the file ends first
    std::uint16_t Height = 0;
};

// Keeps the bytes before the first marker and those from the marker of frame
// (1-based) on; frame <= 1 keeps everything.
TGifFrame SelectGifFrame(std::span<const std::uint8_t> data, int frame);

// The 16-bit little-endian value at p, or fallback when it lies past the end.
std::uint16_t ReadU16(std::span<const std::uint8_t> data, std::size_t p, std::uint16_t fallback = 0);

} // namespace htmlbtns
