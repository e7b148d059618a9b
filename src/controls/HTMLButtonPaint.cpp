#include "HTMLButton.h"

#include "platform/Canvas.h"
#include "platform/graphics/ButtonFace.h"

namespace htmlbtns {

namespace {

// The caption's area: the button less 4 pixels on every side.
constexpr int kCaptionInset = 4;

// A line along the left side from the bottom, then along the top.
void DrawLeftTopEdge(TCanvas& canvas, const TRect& r)
{
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
}

} // namespace

// The face, then the caption on it. Pressed and focused come with each paint;
// the default-button look from SetButtonStyle.
void THTMLButton::DrawItem(TCanvas& canvas, const TOwnerDrawState& state)
{
    if (flat_)
        DrawFlatFace(canvas, ClientRect(), state.Selected);
    else
        DrawRaisedFace(canvas, ClientRect(), state);
    DrawButtonCaption(canvas, state.Selected);
}

// The flat face has no focus rectangle and no disabled look of its own.
void THTMLButton::DrawFlatFace(TCanvas& canvas, TRect r, bool pressed) const
{
    canvas.Pen().SetColor(clBtnShadow);
    if (pressed) {
        canvas.Pen().SetWidth(2);
        canvas.Brush().SetColor(downColor_);
        canvas.Rectangle(r);
        canvas.Pen().SetColor(clGray);
        canvas.Pen().SetWidth(1);
        DrawLeftTopEdge(canvas, r);
        return;
    }
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetColor(hovered_ ? hoverColor_ : color_);
    canvas.Rectangle(r);
    if (drawAsDefault_) {
        r = r.Inflate(-1, -1);
        canvas.Rectangle(r);
    }
    if (hovered_) {
        canvas.Pen().SetColor(clWhite);
        DrawLeftTopEdge(canvas, r);
    }
}

// The default or focused button has a dark outline around the face; the
// focused default one a dotted rectangle inside it too.
void THTMLButton::DrawRaisedFace(TCanvas& canvas, TRect r, const TOwnerDrawState& state) const
{
    canvas.Pen().SetWidth(1);
    if (drawAsDefault_ || state.Focus) {
        canvas.Pen().SetColor(clWindowFrame);
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(r);
        r = r.Inflate(-1, -1);
    }
    canvas.Brush().SetColor(clBtnFace);
    if (state.Selected) {
        canvas.Pen().SetColor(clBtnShadow);
        canvas.Rectangle(r);
    } else
        DrawButtonFace(canvas, r, state.Disabled);
    if (drawAsDefault_ && state.Focus)
        canvas.DrawFocusRect(ClientRect().Inflate(-kCaptionInset, -kCaptionInset));
}

// Centred vertically when it is lower than its area; moved right and down
// while pressed (1 pixel on the flat face, 2 on the raised one).
TRect THTMLButton::CaptionBounds(TCanvas& canvas, bool pressed) const
{
    TRect r = ClientRect().Inflate(-kCaptionInset, -kCaptionInset);
    MarkupRequest measure = CaptionLook().Request(r);
    measure.MeasureOnly = true;
    const int height = DrawMarkup(canvas, caption_, measure).MeasuredHeight;
    if (r.Height() > height)
        r.Top += (r.Height() - height) / 2;
    if (pressed) {
        const int offset = flat_ ? 1 : 2;
        r = r.Offset(offset, offset);
    }
    return r;
}

void THTMLButton::DrawButtonCaption(TCanvas& canvas, bool pressed) const
{
    canvas.SetFont(Font());
    CaptionLook().Draw(canvas, caption_, CaptionBounds(canvas, pressed), Enabled());
}

} // namespace htmlbtns
