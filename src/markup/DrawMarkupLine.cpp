#include "LineLayout.h"

#include "MarkupAnchors.h"
#include "MarkupReading.h"
#include "RetainedLayout.h"
#include "RotatedFont.h"

namespace htmlbtns {

namespace {

// "&nbsp;" written in lower case anywhere in a run turns every non-breaking space
// up to the last such one into a space, whatever its case: the repeated
// replace-first that this reproduces stops once no lower-case one is left.
void ReplaceNonBreakingSpaces(std::string& run)
{
    const auto last = run.rfind("&nbsp;");
    if (last == std::string::npos)
        return;
    std::string out;
    out.reserve(run.size());
    std::size_t i = 0;
    while (i < run.size()) {
        if (i <= last && run[i] == '&' && StartsWithNoCase(std::string_view(run).substr(i), "&nbsp;")) {
            out += ' ';
            i += 6;
        } else {
            out += run[i++];
        }
    }
    run = std::move(out);
}

} // namespace

LineLayout::LineLayout(MarkupContext& context, TCanvas& canvas, std::string_view& markup, TRect lineRect,
    LinePass pass, MarkupLine& line)
    : Ctx(context), Canvas(canvas), Markup(markup), LineRect(lineRect), Pass(pass),
      Measuring(pass != LinePass::Draw), Line(line),
      original_(markup), startEscapement_(canvas.FontEscapement())
{
}

std::string_view LineLayout::TagText(std::size_t from) const
{
    const auto end = Markup.find('>');
    if (end == std::string_view::npos || end <= from)
        return {};
    return Markup.substr(from, end - from);
}

void LineLayout::Consume(std::size_t n)
{
    consumed_ += n;
    Markup.remove_prefix(n);
}

// A run is everything up to the next "<"; with word wrap it also ends after the
// first space. Returns its length.
std::size_t LineLayout::CutRun() const
{
    const auto cut = Ctx.In.WordWrap ? Markup.find_first_of("< ") : Markup.find('<');
    if (cut == std::string_view::npos)
        return Markup.size();
    return Markup[cut] == '<' ? cut : cut + 1;
}

void LineLayout::Run()
{
    Line.LineWidth = 0;
    Line.TextAnchorHit = false;
    Line.ImageAnchorHit = false;
    if (Ctx.Recorder)
        Ctx.Recorder->LineStart();
    LineRect.Bottom -= Line.SubscriptDrop;
    TextRect = LineRect;

    if (Ctx.ParaFillOn && !Measuring) {
        // Every line of a filled paragraph gets its band.
        Ctx.SavedPenColor = Canvas.Pen().Color();
        Canvas.Pen().SetColor(Canvas.Brush().Color());
        Canvas.Rectangle(Ctx.In.Bounds.Left, LineRect.Top, Ctx.In.Bounds.Right, LineRect.Top + Line.LineHeight);
    }

    while (!Markup.empty() && !LineEnded && !LineFull) {
        const std::size_t n = CutRun();
        runText_.assign(Markup.substr(0, n));
        ReplaceNonBreakingSpaces(runText_);
        if (n > 0)
            PlaceRun(n);

        if (!Markup.empty() && Markup.front() == '<' && Markup.size() <= 2)
            Markup = {}; // "<" and at most one more character at the very end
        if (LineEnded || Markup.empty() || Markup.front() != '<' || Markup.size() < 3)
            continue;

        DispatchTag(ClassifyTag(Markup));
        if (LineFull)
            continue;
        if (const auto end = Markup.find('>'); end != std::string_view::npos)
            Consume(end + 1);
        else
            Markup = {}; // a tag without ">" drops the rest of the caption
    }
    FinishLine();
}

void LineLayout::PlaceRun(std::size_t n)
{
    const int h = Canvas.TextHeight(runText_);
    if (Ctx.SubscriptOn && Line.SubscriptDrop < h / 4)
        Line.SubscriptDrop = h / 4;
    if (Ctx.SuperscriptOn && Line.SuperscriptRise < h / 4)
        Line.SuperscriptRise = h / 4;
    if (h > Line.LineHeight)
        Line.LineHeight = h;
    Ctx.Out.PlainText += runText_;

    if (Ctx.HiddenOn) {
        Consume(n);
        return;
    }

    int runWidth = 0;
    if (Measuring) {
        TextRect = LineRect;
        Canvas.DrawTextEx(runText_, TextRect, Ctx.TextFormat | DT_CALCRECT);
        runWidth = TextRect.Right - TextRect.Left;
        Line.LineWidth += runWidth;
        HitTestRun(runWidth);
        if (Ctx.Anchors && Ctx.InAnchor && Pass == LinePass::HitTest)
            Ctx.Anchors->AddPiece(Ctx.Out.AnchorCount, runText_, RunBand(runWidth, h), LineRect.Top);
    } else {
        DrawRun();
    }

    const bool endsWithSpace = runText_.ends_with(' ');
    // Only the layout pass decides where a line ends: the other passes take the
    // whole of what it took, whatever their aligned rectangle's width.
    if (Pass == LinePass::Layout) {
        const int w = LineRect.Right - LineRect.Left;
        // Strictly inside the line, or alone wider than the whole line.
        const bool fits = w > Line.LineWidth || w <= runWidth;
        if (!fits && Ctx.In.WordWrap) {
            LineEnded = true;
            Line.LineWidth -= runWidth;
            return; // the run starts the next line
        }
        Consume(n);
        if (!fits)
            Markup = {}; // without word wrap this run ends the caption, cut with an ellipsis
    } else {
        Consume(n);
    }
    trailingSpaceWidth_ = endsWithSpace ? Canvas.TextWidth(" ") : 0;
}

void LineLayout::DrawRun()
{
    if (Ctx.SuperscriptOn)
        TextRect.Bottom -= Line.SuperscriptRise;
    if (Ctx.SubscriptOn)
        TextRect.Bottom += Line.SubscriptDrop;
    TextRect.Bottom -= Line.TextLift;

    if (Ctx.ShadowOn) {
        TRect shadow = TextRect.Offset(Ctx.In.ShadowOffset, Ctx.In.ShadowOffset);
        const TColor color = Canvas.Font().Color();
        Canvas.Font().SetColor(Ctx.In.ShadowColor);
        Canvas.DrawTextEx(runText_, shadow, Ctx.TextFormat);
        Canvas.Font().SetColor(color);
    }
    Canvas.DrawTextEx(runText_, TextRect, Ctx.TextFormat);
    Canvas.DrawTextEx(runText_, TextRect, Ctx.TextFormat | DT_CALCRECT);
    if (Ctx.InAnchor && Ctx.Out.AnchorCount - 1 == Ctx.In.FocusAnchorIndex)
        Ctx.Out.FocusedAnchor = Ctx.CurrentAnchor;

    TextRect.Left = TextRect.Right;
    TextRect.Right = LineRect.Right;
    TextRect.Top = LineRect.Top;
    TextRect.Bottom = LineRect.Bottom;
}

// Where the measured run's text is drawn: the band DrawRun draws it in, as
// high as the run's text.
TRect LineLayout::RunBand(int runWidth, int height) const
{
    int bottom = LineRect.Bottom - Line.TextLift;
    if (Ctx.SuperscriptOn)
        bottom -= Line.SuperscriptRise;
    if (Ctx.SubscriptOn)
        bottom += Line.SubscriptDrop;
    const int right = LineRect.Left + Line.LineWidth;
    return {right - runWidth, bottom - height, right, bottom};
}

// The text hit test looks at x and at the top of the line only; DrawMarkup
// checks that the point lies in the band where the line's text is drawn.
void LineLayout::HitTestRun(int runWidth)
{
    if (Ctx.Recorder && Ctx.InAnchor)
        Ctx.Recorder->RunHit(TextRect.Left, Line.LineWidth - runWidth, Line.LineWidth, TextRect.Top, Ctx.CurrentAnchor);
    const int x = Ctx.In.HitX - TextRect.Left;
    if (!Ctx.InAnchor || x < Line.LineWidth - runWidth || x > Line.LineWidth)
        return;
    Line.TextAnchorHit = true;
    if (Ctx.In.HitY > TextRect.Top) {
        Ctx.Out.AnchorAtPoint = Ctx.CurrentAnchor;
        Ctx.AnchorHitPending = true;
    }
}

void LineLayout::DispatchTag(MarkupTag tag)
{
    switch (tag) {
    case MarkupTag::Anchor: OpenAnchor(*this); break;
    case MarkupTag::EndAnchor: CloseAnchor(*this); break;
    case MarkupTag::Image: PlaceImage(*this); break;
    case MarkupTag::Body:
    case MarkupTag::Rule:
    case MarkupTag::Indent: HandleBodyTag(*this, tag); break;
    case MarkupTag::ListItem:
    case MarkupTag::ListLevel:
    case MarkupTag::EndListLevel: HandleListTag(*this, tag); break;
    default: HandleStyleTag(*this, tag); break;
    }
}

void LineLayout::FinishLine()
{
    Line.LineWidth -= trailingSpaceWidth_; // a space that ends the line does not count
    if (Line.LineWidth > Ctx.Out.MeasuredWidth)
        Ctx.Out.MeasuredWidth = Line.LineWidth;
    if (!Measuring)
        DrawFocusPieceAtLineEnd(*this);
    // A rotation never outlives its line.
    if (Canvas.FontEscapement() != startEscapement_)
        RestoreRotatedFont(Canvas, startEscapement_);
}

void DrawMarkupLine(MarkupContext& Context, TCanvas& Canvas, std::string_view& Markup, TRect LineRect,
    LinePass Pass, MarkupLine& Line, std::string_view& LineMarkup)
{
    LineLayout layout(Context, Canvas, Markup, LineRect, Pass, Line);
    layout.Run();
    LineMarkup = layout.Consumed();
}

} // namespace htmlbtns
