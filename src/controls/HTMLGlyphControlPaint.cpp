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
        canvas.DrawFocusRect({c.Left, c.Top, c.Left + measured.MeasuredWidth + 3, c.Top + measured.MeasuredHeight + 1});
    }
}

MarkupResult TCustomHTMLGlyphControl::DrawCaption(TCanvas& canvas, const TRect& bounds)
{
    return CaptionLook().Draw(canvas, Caption(), bounds, Enabled());
}

} // namespace htmlbtns
