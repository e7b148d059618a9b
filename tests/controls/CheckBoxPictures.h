#pragma once

#include "controls/HTMLCheckBox.h"
#include "platform/Colors.h"
#include "platform/Geometry.h"

#include <QImage>

#include <algorithm>
#include <QWidget>

namespace htmlbtns::testing {

// A control as its next full paint draws it: erased with its colour, then painted.
inline QImage Rendered(const TControl& control)
{
    return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The smallest rectangle holding every pixel of area that is not background.
inline TRect InkBox(const QImage& image, const TRect& area, TColor background)
{
    TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (PixelAt(image, x, y) != background) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

inline QImage Crop(const QImage& image, const TRect& r) { return image.copy(r.Left, r.Top, r.Width(), r.Height()); }

} // namespace htmlbtns::testing
