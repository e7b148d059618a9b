#include "LineLayout.h"
#include "MarkupReading.h"

#include "pictures/HTMLPicture.h"
#include "platform/IntegerText.h"
#include "platform/graphics/TiledDraw.h"

#include <algorithm>

namespace htmlbtns {

namespace {

// Indents past this many pixels indent by this many.
constexpr int kMaxIndentPixels = 10000;

// <BODY background="..." bgcolor="...">: the picture tiled over the whole
// layout rectangle, then the colour over it. Drawing only.
void PaintBody(LineLayout& l)
{
    if (l.Measuring)
        return;
    const std::string t = UpperCaseAscii(l.TagText(5));
    const TRect& bounds = l.Ctx.In.Bounds;
    if (const int p = PosNoCase("BACKGROUND", t); p != 0) {
        if (THTMLPicture* pic = FindPicture(l.Ctx, QuotedValue(t, p + 10)))
            DrawTiled(l.Canvas, bounds, *pic);
    }
    if (const int p = PosNoCase("BGCOLOR", t); p != 0) {
        const std::string v = QuotedValue(t, p + 7);
        TBrush& brush = l.Canvas.Brush();
        if (PosNoCase("CL", v))
            brush.SetColor(ColorFromName(LowerCaseAscii(v)));
        if (PosNoCase("#", v))
            brush.SetColor(ColorFromHex(v));
        l.Ctx.SavedFontBrushColor = brush.ColorOrNone(); // a closing font tag comes back to it
        l.Ctx.SavedPenColor = l.Canvas.Pen().Color();
        l.Canvas.Pen().SetColor(brush.ColorOrNone());
        l.Canvas.Rectangle(bounds);
        l.Canvas.Pen().SetColor(l.Ctx.SavedPenColor);
    }
}

// <HR>: a black line one pixel below the line that holds it; ends the line.
void DrawRule(LineLayout& l)
{
    l.LineEnded = true;
    if (l.Measuring)
        return;
    l.Ctx.SavedPenColor = l.Canvas.Pen().Color();
    l.Canvas.Pen().SetColor(clBlack);
    const int y = l.TextRect.Bottom + 1;
    l.Canvas.MoveTo(l.LineRect.Left, y);
    l.Canvas.LineTo(l.LineRect.Right, y);
    l.Canvas.Pen().SetColor(l.Ctx.SavedPenColor);
}

// <IND x="20">: what follows starts that many pixels from the layout
// rectangle's left edge, never left of where the line has got to. The value
// must be a whole number.
void Indent(LineLayout& l)
{
    const std::string_view t = l.TagText(2);
    const std::optional<int> n = WholeIntegerFromText(QuotedValue(t, PosNoCase("x", t) + 2));
    if (!n)
        return;
    const int x = std::min(*n, kMaxIndentPixels);
    const int at = l.Ctx.In.Bounds.Left + x;
    switch (l.Pass) {
    case LinePass::Layout:
        if (l.Line.LineWidth < x) {
            l.Line.LineWidth = x;
            l.TextRect.Left = at;
        }
        break;
    case LinePass::HitTest:
        // The line starts where its alignment puts it, and the hit test places
        // text by the width from there: the indent counts from the same edge
        // as where the text is drawn.
        if (l.LineRect.Left + l.Line.LineWidth < at)
            l.Line.LineWidth = at - l.LineRect.Left;
        break;
    case LinePass::Draw:
        // The drawing pass counts no text in LineWidth: text already drawn
        // keeps the position from moving left.
        if (l.Line.LineWidth < x) {
            l.Line.LineWidth = x;
            l.TextRect.Left = std::max(l.TextRect.Left, at);
        }
        break;
    }
}

} // namespace

void HandleBodyTag(LineLayout& l, MarkupTag tag)
{
    switch (tag) {
    case MarkupTag::Body: PaintBody(l); break;
    case MarkupTag::Rule: DrawRule(l); break;
    case MarkupTag::Indent: Indent(l); break;
    default: break;
    }
}

} // namespace htmlbtns
