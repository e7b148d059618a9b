#pragma once

// What the canvas's drawing files share; for the platform layer only.

#include "Colors.h"
#include "Geometry.h"

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <QWidget>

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
    // in its own (device-independent) pixels, an image or a pixmap in device
    // pixels. A widget's pixels are as many as the paint engine's device has
    // per pixel (a widget rendered into an image of another ratio than its
    // screen's paints on that image), and its size is read from the widget:
    // each of its metrics looks its screen up first.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QSizeF size = device->devType() == QInternal::Widget
        ? QSizeF(static_cast<const QWidget*>(device)->size()) * (target ? target : device)->devicePixelRatioF()
        : QSizeF(device->width(), device->height());
    const QRect r = toPainter.mapRect(QRectF(QPointF(0, 0), size)).toAlignedRect();
    return TRect{r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2};
}

// How many pixels the painter paints per pixel of ours: its paint engine's
// device's (a widget may be rendered into an image of another ratio).
inline qreal DevicePixelRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    return device ? std::max<qreal>(1, device->devicePixelRatioF()) : 1;
}

} // namespace htmlbtns
