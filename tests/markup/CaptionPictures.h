#pragma once

// Pictures for caption tests: solid or patterned PNG pictures made on the spot,
// a container, a cache and an image list to hand to DrawMarkup.

#include "PixelProbes.h"

#include "markup/DrawMarkup.h"
#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Stream.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace htmlbtns::testing {

// The bytes of a PNG file of w x h pixels, each coloured by paint (x, y).
inline std::vector<std::uint8_t> PngBytes(int w, int h, const std::function<TColor(int, int)>& paint)
{
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Canvas().SetPixel(x, y, paint(x, y));
    // Encoded in memory: tests run side by side and must share no file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    b.Image().save(&buffer, "PNG");
    return {png.begin(), png.end()};
}

inline std::vector<std::uint8_t> SolidPng(int w, int h, TColor color)
{
    return PngBytes(w, h, [color](int, int) { return color; });
}

class CaptionPictures {
public:
    TPictureContainer Container{nullptr};
    THTMLPictureCache Cache;
    TImageList Images{nullptr};

    void AddPicture(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        TPictureItem* item = Container.Items().Add();
        item->SetName(name);
        TMemoryStream stream(bytes);
        item->Picture().LoadFromStream(&stream);
    }

    // Images of the list's size, one colour each.
    void FillImageList(int w, int h, const std::vector<TColor>& colors)
    {
        Images.SetWidth(w);
        Images.SetHeight(h);
        for (TColor c : colors) {
            TBitmap b(w, h);
            b.Canvas().Brush().SetColor(c);
            b.Canvas().FillRect({0, 0, w, h});
            Images.Add(b);
        }
    }

    MarkupRequest Request(TRect bounds)
    {
        MarkupRequest r;
        r.Bounds = bounds;
        r.PictureContainer = &Container;
        r.PictureCache = &Cache;
        r.Images = &Images;
        return r;
    }
};

inline bool IsGreen(TColor c) { return GetGValue(c) > 100 && GetRValue(c) < 110 && GetBValue(c) < 110; }

} // namespace htmlbtns::testing
