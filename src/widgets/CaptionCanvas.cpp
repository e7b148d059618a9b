#include "CaptionCanvas.h"

#include <QWidget>

namespace htmlbtns {

QColor ToQColor(TColor c) { return c == clNone ? QColor() : QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget)
{
    canvas.SetFont(ToTFont(widget.font(), widget.palette().color(widget.foregroundRole())));
    canvas.Brush().SetColor(ToTColor(widget.palette().color(widget.backgroundRole())));
}

} // namespace htmlbtns
