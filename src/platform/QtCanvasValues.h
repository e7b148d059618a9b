#pragma once

// Qt's rectangles, colours and fonts as the canvas's (the other way, see
// CanvasPainting.h), for the layers that put
// the canvas under Qt's own items (the widget classes, the Qt Quick items).

#include <htmlbtns/platform_export.h>

#include "Colors.h"
#include "Font.h"
#include "Geometry.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace htmlbtns {

HTMLBTNS_PLATFORM_EXPORT TRect ToTRect(const QRect& r);
HTMLBTNS_PLATFORM_EXPORT TColor ToTColor(const QColor& c);
// The font at its size in pixels, with its bold, italic, underline and strike-out.
HTMLBTNS_PLATFORM_EXPORT TFont ToTFont(const QFont& font, const QColor& color);

} // namespace htmlbtns
