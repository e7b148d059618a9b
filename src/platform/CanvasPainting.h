#pragma once

// What the canvas's drawing files share; for the platform layer only.

#include "Colors.h"
#include "Geometry.h"

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <optional>

namespace htmlbtns {

inline QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The part of the painter's own coordinates that can reach its device (with a
// pixel to spare), when it can be told.
inline std::optional<TRect> VisibleBounds(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    bool invertible = false;
    const QTransform toPainter = painter.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return std::nullopt;
    // The painter's transform maps to device pixels. A widget tells its size
    // in its own (device-independent) pixels, an image or a pixmap in device pixels.
    const qreal ratio = device->devType() == QInternal::Widget ? device->devicePixelRatioF() : 1.0;
    const QRect r =
        toPainter.mapRect(QRectF(0, 0, device->width() * ratio, device->height() * ratio)).toAlignedRect();
    return TRect{r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2};
}

// How many device pixels the painter's device has per pixel of ours.
inline qreal DevicePixelRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? std::max<qreal>(1, device->devicePixelRatioF()) : 1;
}

} // namespace htmlbtns
