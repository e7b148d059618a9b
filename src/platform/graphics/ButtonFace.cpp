#include "ButtonFace.h"

#include "platform/Canvas.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace htmlbtns {

namespace {

// Without a widgets application there is no style to ask.
bool HasStyle() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

// The style's option for a control in the application's palette, greyed when
// it is not enabled.
template <class Option>
void Prepare(Option& option, const TRect& r, bool enabled)
{
    option.rect = ToQRect(r);
    option.palette = QApplication::palette();
    if (enabled)
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
}

// Light top and left edges, dark bottom and right ones, as a raised face has
// everywhere; the canvas's pen and brush come back as they were.
void DrawPlainFace(TCanvas& canvas, const TRect& r)
{
    const TBrush brush = canvas.Brush();
    const TPen pen = canvas.Pen();
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(r);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.LineTo(r.Left - 1, r.Bottom - 1);
    canvas.Brush() = brush;
    canvas.Pen() = pen;
}

// A groove: a shadow outline with a light one a pixel right and down, in the
// palette's colours; the canvas's pen and brush come back as they were.
void DrawEtchedFrame(TCanvas& canvas, const TRect& r)
{
    const TBrush brush = canvas.Brush();
    const TPen pen = canvas.Pen();
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.Rectangle(r.Left + 1, r.Top + 1, r.Right, r.Bottom);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Rectangle(r.Left, r.Top, r.Right - 1, r.Bottom - 1);
    canvas.Brush() = brush;
    canvas.Pen() = pen;
}

} // namespace

void DrawButtonFace(TCanvas& canvas, const TRect& r, bool inactive)
{
    if (!HasStyle()) {
        DrawPlainFace(canvas, r);
        return;
    }
    QStyleOptionButton option;
    Prepare(option, r, !inactive);
    option.state |= QStyle::State_Raised;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setClipRect(option.rect, Qt::IntersectClip);
    // The style's own background first: its face may leave its corners open.
    painter.fillRect(option.rect, option.palette.button());
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
    painter.restore();
}

// A groove in the palette's colours, as the style's own group box frame needs
// a widget to place itself. The frame runs through the middle of the caption's line, which the caption
// interrupts 8 pixels from the left, as on a classic dialog: the controls
// inside start just below the caption.
void DrawGroupBoxFrame(TCanvas& canvas, const TRect& r, const std::string& caption, bool enabled)
{
    const int textHeight = canvas.TextHeight("0");
    DrawEtchedFrame(canvas, {r.Left, r.Top + textHeight / 2, r.Right, r.Bottom});
    if (caption.empty())
        return;
    TRect text{r.Left + 8, r.Top, r.Left + 8, r.Top + textHeight};
    canvas.DrawTextEx(caption, text, DT_CALCRECT);
    // The caption stands on the control's colour, with a margin of 2 pixels
    // either side, over the frame's line.
    canvas.FillRect({text.Left - 2, r.Top, text.Right + 2, r.Top + textHeight});
    const TColor color = canvas.Font().Color();
    if (!enabled)
        canvas.Font().SetColor(clGrayText);
    canvas.SetBackgroundTransparent(true);
    canvas.DrawText(caption, text);
    canvas.Font().SetColor(color);
}

} // namespace htmlbtns
