/*
 * Maps one glyph style's metrics, the glyph's side and vertical place, and the client size to the
 * glyph's and the caption's rectangles, keeping no state.
 */
#include "GlyphLayout.h"

namespace htmlbtns {

namespace {
constexpr int kCaptionTop = 4;
}

TGlyphLayout LayOutGlyph(
    const TGlyphMetrics& metrics, TLeftRight alignment, TTextLayout vertical, int clientWidth, int clientHeight)
{
    const bool right = alignment == taRightJustify;
    // At the right the glyph ends RightInset short of the edge: a width of 98, a glyph of 13 and
    // an inset of 2 give a left of 83.
    const int left = right ? clientWidth - metrics.Width - metrics.RightInset : metrics.LeftInset;
    const int tops[] = {
        metrics.TopInset, // tlTop
        clientHeight / 2 - metrics.Height / 2, // tlCenter
        clientHeight - metrics.Height - metrics.BottomInset, // tlBottom
    };
    // Indexes the array by the enum's integer value, so tlTop, tlCenter and tlBottom must cast to
    // 0, 1 and 2.
    const int top = tops[static_cast<int>(vertical)];

    TGlyphLayout layout;
    layout.Glyph = {left, top, left + metrics.Width, top + metrics.Height};
    layout.Caption = right ? TRect{0, kCaptionTop, clientWidth - metrics.Space, clientHeight}
                           : TRect{metrics.Space, kCaptionTop, clientWidth, clientHeight};
    return layout;
}

} // namespace htmlbtns
