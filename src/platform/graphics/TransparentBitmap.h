#pragma once

#include "platform/Colors.h"

#include <memory>
#include <string_view>

namespace htmlbtns {

class TCanvas;

// A small picture drawn with one colour left out, such as a glyph whose
// background is magenta. Loaded from the program's bitmap resources by name:
// Qt resources under the prefix "/bitmaps" whose alias is the name, e.g.
//   qt_add_resources(target glyphs PREFIX /bitmaps FILES CHK01.bmp)
// with the file's QT_RESOURCE_ALIAS property set to "CHK01".
class TTransparentBitmap {
public:
    TTransparentBitmap();
    ~TTransparentBitmap();
    TTransparentBitmap(const TTransparentBitmap&) = delete;
    TTransparentBitmap& operator=(const TTransparentBitmap&) = delete;

    // Replaces the picture with the resource of that name; false, leaving the
    // bitmap empty, when there is none or it cannot be decoded.
    bool LoadFromResourceName(std::string_view name);

    bool Empty() const;
    int Width() const;
    int Height() const;
    // The colour of one pixel as 0x00BBGGRR.
    TColor Pixel(int x, int y) const;

    // The colour left out by Draw: the bottom-left pixel's unless set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    // Draws the picture at its own size with its top-left at (x, y).
    void Draw(TCanvas& canvas, int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace htmlbtns
