#include "CaptionCanvas.h"

#include <QFontInfo>
#include <QWidget>

namespace htmlbtns {

TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

TColor ToTColor(const QColor& c) { return c.isValid() ? RGB(c.red(), c.green(), c.blue()) : clNone; }

QColor ToQColor(TColor c) { return c == clNone ? QColor() : QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget) { PrepareCaptionCanvas(canvas, widget, widget.palette()); }

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget, const QPalette& palette)
{
    const QFont& qf = widget.font();
    TFont font;
    font.SetName(qf.family().toStdString());
    font.SetHeight(-QFontInfo(qf).pixelSize());
    TFontStyles style;
    if (qf.bold())
        style.Include(fsBold);
    if (qf.italic())
        style.Include(fsItalic);
    if (qf.underline())
        style.Include(fsUnderline);
    if (qf.strikeOut())
        style.Include(fsStrikeOut);
    font.SetStyle(style);
    font.SetColor(ToTColor(palette.color(widget.foregroundRole())));
    canvas.SetFont(font);
    canvas.Brush().SetColor(ToTColor(palette.color(widget.backgroundRole())));
}

} // namespace htmlbtns
