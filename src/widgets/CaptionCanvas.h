#pragma once

// The bridge from a Qt widget to the engine's canvas and request; for the
// widget classes' sources only.

#include "htmlbtns/widgets/MarkupCaption.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

class QWidget;

namespace htmlbtns {

TRect ToTRect(const QRect& r);
TColor ToTColor(const QColor& c);
// The widget's font and text colour (from its palette and style sheet) as the
// canvas's font, its background as the brush.
void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget);
// A UTF-8 request for the caption's settings in bounds.
MarkupRequest CaptionRequest(const MarkupCaption& caption, const TRect& bounds);

} // namespace htmlbtns
