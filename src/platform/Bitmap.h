#pragma once

#include <htmlbtns/platform_export.h>

#include "Canvas.h"
#include "Colors.h"

#include <memory>
#include <string>

class QImage;

namespace htmlbtns {

// An off-screen picture with its own canvas, filled with white at creation.
// Its width and height are in the canvas's pixels; at a pixel ratio above 1 the
// picture holds that many device pixels for each of them, as a high-density
// screen does, and Pixel and Image speak of device pixels.
class HTMLBTNS_PLATFORM_EXPORT TBitmap {
public:
    static constexpr double kMostPixelRatio = 4;
    TBitmap(int width, int height, double pixelRatio = 1);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    TCanvas& Canvas();
    // The colour of one pixel as 0x00BBGGRR.
    TColor Pixel(int x, int y) const;
    // Writes a PNG file; false when it cannot be written.
    bool SaveToPngFile(const std::string& path) const;
    const QImage& Image() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace htmlbtns
