/*
 * Converts the engine's colours to QColor, and gives a canvas the widget's font, text colour and
 * background so the engine draws a caption as the widget would.
 */
#include "CaptionCanvas.h"

#include <QWidget>

namespace htmlbtns {

// Any other value becomes an opaque colour from its red, green and blue channels.
QColor ToQColor(TColor c) { return c == clNone ? QColor() : QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget)
{
    PrepareCaptionCanvas(canvas, widget, widget.palette());
}

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget, const QPalette& palette)
{
    // The widget's foreground and background roles pick the colours from whichever palette is
    // given.
    canvas.SetFont(ToTFont(widget.font(), palette.color(widget.foregroundRole())));
    canvas.Brush().SetColor(ToTColor(palette.color(widget.backgroundRole())));
}

} // namespace htmlbtns
