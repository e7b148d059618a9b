#pragma once

#include "Canvas.h"
#include "Colors.h"

#include <memory>
#include <string>

class QImage;

namespace htmlbtns {

// An off-screen picture with its own canvas, filled with white at creation.
class TBitmap {
public:
    TBitmap(int width, int height);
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
