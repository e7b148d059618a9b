#include "HTMLGlyphControl.h"

namespace htmlbtns {

// The glyph first, then the caption beside it, then the focus rectangle around
// the caption's measure. The canvas keeps the pen, brush and font colour that
// the last step left.
void TCustomHTMLGlyphControl::Paint(TCanvas& canvas)
{
    canvas.SetFont(Font());
    const TGlyphLayout layout = Layout();
    DrawGlyph(canvas, layout.Glyph);
    const MarkupResult measured = DrawCaption(canvas, layout.Caption);
    if (hasFocus_) {
        const TRect& c = layout.Caption;
        canvas.DrawFocusRect(
            {c.Left, c.Top, c.Left + measured.MeasuredWidth + 3, c.Top + measured.MeasuredHeight + 1});
    }
}

// A disabled caption is engraved: a white pass one pixel right and down, then
// a grey one in place; anchors take the same two colours. Colours that the
// markup sets itself still apply.
MarkupResult TCustomHTMLGlyphControl::DrawCaption(TCanvas& canvas, const TRect& bounds)
{
    MarkupRequest request = CaptionRequest(bounds);
    if (Enabled())
        return DrawMarkup(canvas, Caption(), request);
    canvas.Font().SetColor(clWhite);
    request.Bounds = bounds.Offset(1, 1);
    request.AnchorColor = clWhite;
    DrawMarkup(canvas, Caption(), request);
    canvas.Font().SetColor(clGray);
    request.Bounds = bounds;
    request.AnchorColor = clGray;
    return DrawMarkup(canvas, Caption(), request);
}

} // namespace htmlbtns
