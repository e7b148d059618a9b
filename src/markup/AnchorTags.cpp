#include "LineLayout.h"
#include "MarkupAnchors.h"
#include "MarkupReading.h"
#include "RetainedLayout.h"

#include <tuple>

namespace htmlbtns {

namespace {

// Underline and hover colours go to every anchor, or with HoverOnly to the
// hovered one alone; they are applied when drawing only, which keeps widths.
bool HoverStylesApply(const LineLayout& l)
{
    return !l.Measuring && (!l.Ctx.In.HoverOnly || l.Ctx.In.HoverAnchorIndex == l.Ctx.Out.AnchorCount);
}

bool IsFocusedAnchor(const LineLayout& l) { return l.Ctx.In.FocusAnchorIndex == l.Ctx.Out.AnchorCount - 1; }

// On a line in visual order the focused anchor's piece is where it is drawn.
void DrawFocusRect(LineLayout& l, TRect r)
{
    r.Left -= 1;
    r.Right += 1;
    if (!l.Measuring)
        l.Canvas.DrawFocusRect(r);
}

// The focus rectangle of the anchor's part on this line: on a line in visual
// order, one for each piece of it that other text stands between, as browsers
// draw them.
void DrawFocusPiece(LineLayout& l)
{
    const TRect& r = l.Ctx.FocusRect;
    if (!l.InVisualOrder() || !l.HasAnchorSpan()) {
        DrawFocusRect(l, r);
        return;
    }
    for (const auto& [left, right] : l.AnchorPieces())
        DrawFocusRect(l, {left, r.Top, right, r.Bottom});
}

} // namespace

void OpenAnchor(LineLayout& l)
{
    MarkupContext& ctx = l.Ctx;
    const MarkupRequest& in = ctx.In;
    if (in.FocusAnchorIndex == ctx.Out.AnchorCount && !l.Measuring) {
        ctx.FocusRect.Left = l.TextRect.Left;
        ctx.FocusRect.Top = l.TextRect.Top;
    }
    ctx.Out.AnchorCount += 1;

    TFont& font = l.Canvas.Font();
    if (HoverStylesApply(l)) {
        font.AddStyle(fsUnderline);
        if (in.HoverBrushColor != clNone) {
            ctx.SavedHoverBrushColor = l.Canvas.Brush().ColorOrNone();
            l.Canvas.Brush().SetColor(in.HoverBrushColor);
        }
        if (in.HoverFontColor != clNone) {
            ctx.SavedHoverFontColor = font.Color();
            font.SetColor(in.HoverFontColor);
        }
    }
    // The hover font colour stays only on the hovered anchor with HoverOnly set.
    const bool hoverColourShows =
        in.HoverFontColor != clNone && in.HoverAnchorIndex == ctx.Out.AnchorCount && in.HoverOnly;
    if (!in.KeepColors && !hoverColourShows)
        font.SetColor(in.AnchorColor);

    ctx.CurrentAnchor = QuotedValue(l.TagText(2), 1);
    ctx.InAnchor = true;
    l.ResetAnchorSpan();
    ctx.PendingAnchorRect.Left = l.LineRect.Left + l.Line.LineWidth;
    ctx.PendingAnchorRect.Top = l.LineRect.Top;
    if (ctx.Recorder)
        ctx.Recorder->OpenAnchor(ctx.PendingAnchorRect);
    if (ctx.Anchors && l.Pass == LinePass::HitTest)
        ctx.Anchors->Open(ctx.Out.AnchorCount, ctx.CurrentAnchor);
}

void CloseAnchor(LineLayout& l)
{
    MarkupContext& ctx = l.Ctx;
    const MarkupRequest& in = ctx.In;
    TFont& font = l.Canvas.Font();
    if (HoverStylesApply(l)) {
        font.RemoveStyle(fsUnderline);
        if (in.HoverBrushColor != clNone)
            l.Canvas.Brush().SetColor(ctx.SavedHoverBrushColor); // clNone clears the brush
        if (in.HoverFontColor != clNone)
            font.SetColor(ctx.SavedHoverFontColor);
    }
    if (!in.KeepColors)
        font.SetColor(ctx.BaseFont.Color());
    ctx.InAnchor = false;

    if (ctx.Recorder) {
        const bool spanned = l.InVisualOrder() && l.HasAnchorSpan();
        ctx.Recorder->CloseAnchor(l.LineRect, l.LineRect.Left + l.Line.LineWidth, ctx.Out.AnchorCount,
            spanned ? std::optional(l.FirstAnchorPiece()) : std::nullopt);
    }
    if (ctx.AnchorHitPending) {
        // The anchor's rectangle on the line where it ends.
        TRect& r = ctx.PendingAnchorRect;
        r.Bottom = l.LineRect.Bottom;
        r.Right = l.LineRect.Left + l.Line.LineWidth;
        if (r.Top != l.LineRect.Top) {
            r.Left = l.LineRect.Left;
            r.Top = l.LineRect.Top;
        }
        // On a line in visual order, the piece where the anchor starts.
        if (l.InVisualOrder() && l.HasAnchorSpan())
            std::tie(r.Left, r.Right) = l.FirstAnchorPiece();
        ctx.Out.AnchorRect = r;
        ctx.Out.AnchorIndexAtPoint = ctx.Out.AnchorCount;
        ctx.AnchorHitPending = false;
    }

    if (IsFocusedAnchor(l)) {
        ctx.FocusRect.Right = l.TextRect.Left;
        ctx.FocusRect.Bottom = l.TextRect.Bottom - l.Line.TextLift;
        ctx.FocusRect.Top = ctx.FocusRect.Bottom - l.Canvas.TextHeight("gh");
        DrawFocusPiece(l);
    }
}

// A focused anchor that goes on past the end of its line gets one piece of the
// focus rectangle per line.
void DrawFocusPieceAtLineEnd(LineLayout& l)
{
    MarkupContext& ctx = l.Ctx;
    if (l.Measuring || !ctx.InAnchor || !IsFocusedAnchor(l))
        return;
    ctx.FocusRect.Right = l.TextRect.Left;
    ctx.FocusRect.Bottom = l.TextRect.Bottom;
    DrawFocusPiece(l);
    ctx.FocusRect.Left = l.LineRect.Left + 1;
    ctx.FocusRect.Top = ctx.FocusRect.Bottom;
}

} // namespace htmlbtns
