#include "CaptionCanvas.h"

#include <QFontInfo>
#include <QWidget>

namespace htmlbtns {

TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

TColor ToTColor(const QColor& c) { return c.isValid() ? RGB(c.red(), c.green(), c.blue()) : clNone; }

void PrepareCaptionCanvas(TCanvas& canvas, const QWidget& widget)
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
    font.SetColor(ToTColor(widget.palette().color(widget.foregroundRole())));
    canvas.SetFont(font);
    canvas.Brush().SetColor(ToTColor(widget.palette().color(widget.backgroundRole())));
}

MarkupRequest CaptionRequest(const MarkupCaption& caption, const TRect& bounds)
{
    MarkupRequest request;
    request.Bounds = bounds;
    request.Encoding = TTextEncoding::Utf8;
    request.AnchorColor = ToTColor(caption.AnchorColor);
    request.ShadowColor = ToTColor(caption.ShadowColor);
    request.WordWrap = !caption.Ellipsis; // a caption that does not wrap ends in an ellipsis
    return request;
}

} // namespace htmlbtns
