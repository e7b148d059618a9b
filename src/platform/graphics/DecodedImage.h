#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace htmlbtns {

class TCanvas;

// An image decoded from the bytes of an image file (icon, cursor, GIF, BMP,
// JPEG, PNG: what the desktop's image reader knows). Sizes are in pixels.
class TDecodedImage {
public:
    // The decoded image, or null when the decoder does not accept the bytes.
    // From an icon file with several images it takes the 32 x 32 one of the
    // deepest colour depth when there is one, else the largest. Images that
    // would need more than kAllocationLimitMB of memory are refused.
    static std::shared_ptr<const TDecodedImage> Decode(std::span<const std::uint8_t> bytes);
    static constexpr int kAllocationLimitMB = 64;

    ~TDecodedImage();
    int Width() const;
    int Height() const;
    // Draws the whole image stretched into r, upright; on a device of more
    // pixels than ours, from the largest image of an icon file that fits r's
    // device pixels, read from decodedFrom (the bytes Decode was given) the
    // first time such a device draws.
    void Draw(TCanvas& canvas, const TRect& r, std::span<const std::uint8_t> decodedFrom) const;

    struct Impl;
    explicit TDecodedImage(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// The width and height of the image that the bytes would decode to (for an
// icon file, the image Decode would take), read from its header without
// decoding; nothing when the bytes are no image the reader knows.
struct TImageSize {
    int Width = 0;
    int Height = 0;
};
std::optional<TImageSize> ImageSizeOf(std::span<const std::uint8_t> bytes);

// Which image of an icon file to show: the index in its directory, or -1 when
// the bytes are no icon directory. Exposed for testing.
int ChooseIconImage(std::span<const std::uint8_t> bytes);

} // namespace htmlbtns
