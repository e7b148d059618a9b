#pragma once

// The bridge from a Qt widget to the engine's canvas; for the
// widget classes' sources only.

#include "platform/Canvas.h"
#include "platform/QtCanvasValues.h"

class QWidget;

namespace htmlbtns {

// clNone gives the invalid colour.
QColor ToQColor(TColor c);
// The widget's font and text colour (from its palette and style sheet) as the
// canvas's font, its background as the brush.
void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget);

} // namespace htmlbtns
