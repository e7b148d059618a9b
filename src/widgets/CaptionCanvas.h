#pragma once

// The bridge from a Qt widget to the engine's canvas; for the
// widget classes' sources only.

#include "platform/Canvas.h"
#include "platform/QtCanvasValues.h"

#include <QColor>
#include <QPalette>
#include <QRect>

class QWidget;

namespace htmlbtns {

// clNone gives the invalid colour.
QColor ToQColor(TColor c);
// The widget's font and text colour (from its palette and style sheet) as the
// canvas's font, its background as the brush.
void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget);
// The same with the colours of the palette given (a style option's).
void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget, const QPalette& palette);

} // namespace htmlbtns
