#pragma once

#include "IconDirectory.h"

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class QImage;

namespace htmlbtns {

class TCanvas;

// How a picture is to be decoded.
struct TDecodeRequest {
    // Drawn at most this many device pixels (both positive): a larger image is
    // decoded at the half, quarter, ... of its size that still covers them.
    int DrawnWidth = 0;
    int DrawnHeight = 0;
    // Counted in the program's picture budget (TPictureMemory) and refused
    // past it or past MostBytes; else counted only.
    bool WithinBudget = false;
    std::size_t MostBytes = SIZE_MAX;
};

// An image decoded from the bytes of an image file (icon, cursor, GIF, BMP,
// JPEG, PNG: what the desktop's image reader knows). Sizes are in pixels.
// Every decoding of the library's pictures goes through Decode, which checks
// the size an image declares before a pixel is read.
class TDecodedImage {
public:
    // The decoded image, or null when the decoder does not accept the bytes.
    // From an icon file with several images it takes the one ChooseIconImage
    // chooses. Images that would need more than kAllocationLimitMB of memory
    // are refused, each image of an icon file by the size its own header
    // gives. Past the budget a request counts in, the image is Refused.
    static std::shared_ptr<const TDecodedImage> Decode(
        std::span<const std::uint8_t> bytes, const TDecodeRequest& request = {});
    static constexpr int kAllocationLimitMB = 64;
    // How many images the program has decoded (each image of an icon file
    // counts): what tests watch to see that nothing is decoded again.
    static std::uint64_t Decodings();

    ~TDecodedImage();
    // The image's own size, also when it was decoded smaller or refused.
    int Width() const;
    int Height() const;
    // Refused past the picture budget: it has its size and draws nothing.
    bool Refused() const;
    // Whether drawing at width x height device pixels needs no new decoding:
    // the pixels held are at least that many, or all the image has.
    bool Covers(int width, int height) const;
    // What decoding the same bytes for drawing at width x height would hold.
    std::size_t BytesFor(int width, int height) const;
    // What it holds in the picture budget: its pixels, those of the larger
    // icon images read so far, and the bytes it was decoded from.
    std::size_t HeldBytes() const;
    // The pixels (null when refused), for the platform's own users.
    const QImage& Pixels() const;
    // Draws the whole image stretched into r, upright; on a device of more
    // pixels than ours, from the largest image of an icon file that fits r's
    // device pixels, read from decodedFrom (the bytes Decode was given) the
    // first time such a device draws, as far as the budget allows.
    void Draw(TCanvas& canvas, const TRect& r, std::span<const std::uint8_t> decodedFrom) const;

    struct Impl;
    explicit TDecodedImage(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// The width and height of the image that the bytes would decode to (for an
// icon file, the image Decode would take, as its own header gives it), read
// from its header without decoding; nothing when the bytes are no image the
// reader knows.
struct TImageSize {
    int Width = 0;
    int Height = 0;
};
std::optional<TImageSize> ImageSizeOf(std::span<const std::uint8_t> bytes);

} // namespace htmlbtns
