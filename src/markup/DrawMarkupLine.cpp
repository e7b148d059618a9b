#include "LineLayout.h"

#include "MarkupAnchors.h"
#include "MarkupReading.h"
#include "RetainedLayout.h"
#include "RotatedFont.h"

#include "platform/Rounding.h"
#include "platform/LineBreaks.h"

#include <algorithm>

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

// Bytes past the last wrap point looked at, so that a wrap point inside the
// part looked at is one in the whole run.
constexpr std::size_t kWrapLookahead = 32;
// The most text that word wrap shapes at once: a few lines' worth. Shaping
// costs as much whether the words are taken a few lines or a page at a time.
constexpr std::size_t kShapedAtOnce = 4096;

} // namespace

LineLayout::LineLayout(
    MarkupContext& context, TCanvas& canvas, std::string_view& markup, TRect lineRect, LinePass pass, MarkupLine& line)
    : Ctx(context), Canvas(canvas), Markup(markup), LineRect(lineRect), Pass(pass), Measuring(pass != LinePass::Draw),
      Line(line), original_(markup), startEscapement_(canvas.FontEscapement())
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
    if (Pass == LinePass::Layout) {
        Line.Visual.clear();
        Line.Wrapped = false;
    }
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
        ShapeWordsToTag();
        const std::size_t n = NextRun();
        runText_.assign(Markup.substr(0, n));
        ReplaceNonBreakingSpaces(runText_);
        if (n > 0)
            PlaceRun(n);

        if (!Markup.empty() && Markup.front() == '<' && Markup.size() <= 2)
            Markup = {}; // "<" and at most one more character at the very end
        if (LineEnded || Markup.empty() || Markup.front() != '<' || Markup.size() < 3)
            continue;

        shapedTo_ = 0;
        Ctx.ShapedUntil = nullptr;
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

// Word wrap measures a line word by word; the words ahead, up to the next tag
// and in one font, are shaped together first, a stretch at a time, so that a
// line costs what its own words cost whatever follows it. Only as far as the
// first "&", which may make a prefix or a space of the word it is in.
void LineLayout::ShapeWordsToTag()
{
    if (consumed_ < shapedTo_ || Pass != LinePass::Layout || !Ctx.In.WordWrap || Ctx.HiddenOn)
        return;
    // An earlier line shaped the words here already.
    if (Markup.data() < Ctx.ShapedUntil) {
        shapedTo_ = consumed_ + static_cast<std::size_t>(Ctx.ShapedUntil - Markup.data());
        return;
    }
    // No more than a few lines' worth: a narrow line looks no further than it needs.
    const auto room = static_cast<std::size_t>(std::max(LineRect.Right - LineRect.Left, 0));
    const std::size_t window = std::min(kShapedAtOnce, 8 * room + 256);
    std::string_view ahead = Markup.substr(0, window);
    ahead = ahead.substr(0, ahead.find('<'));
    std::string_view text = ahead;
    if (text.size() == window) {
        const auto space = text.rfind(' ');
        text = text.substr(0, space == std::string_view::npos ? 0 : space + 1);
    }
    if (const auto amp = text.find('&'); amp != std::string_view::npos) {
        const auto space = text.rfind(' ', amp);
        text = text.substr(0, space == std::string_view::npos ? 0 : space + 1);
    }
    // A stretch with no word to shape is not looked through again.
    shapedTo_ = consumed_ + std::max<std::size_t>(text.empty() ? ahead.size() : text.size(), 1);
    Ctx.ShapedUntil = Markup.data() + (shapedTo_ - consumed_);
    // Fewer than two words, or none before the next tag: nothing to gain, and
    // the font between two tags may never draw anything.
    const auto space = text.find(' ');
    if (space == std::string_view::npos || space + 1 >= text.size())
        return;
    Canvas.ShapeWords(text);
}

int LineLayout::MeasureRun(std::string_view text)
{
    TRect r = LineRect;
    Canvas.DrawTextEx(text, r, Ctx.TextFormat | DT_CALCRECT);
    return r.Right - r.Left;
}

// Text written without spaces (Chinese, Japanese) wraps inside a run where the
// Unicode rules allow: the longest part up to such a point that fits stays on
// the line and the rest starts the next one. A line that holds nothing yet
// keeps at least the first part, however wide. Other text wraps whole.
LineLayout::RunWrap LineLayout::WrapInsideWord(std::size_t& n)
{
    // A run whose "&nbsp;" became spaces no longer matches the markup byte for
    // byte; ASCII never wraps inside a word.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (Ctx.In.Encoding != TTextEncoding::Utf8 || runText_.size() != n
        || std::all_of(runText_.begin(), runText_.end(), ascii))
        return RunWrap::Whole;
    const int room = LineRect.Right - LineRect.Left - Line.LineWidth;
    const int whole = MeasureRun(runText_);
    if (room > whole)
        return RunWrap::Whole;
    const std::vector<std::size_t> points = WrapPointsInsideWords(runText_);
    if (points.empty())
        return RunWrap::Whole;
    // How many of the parts up to a wrap point fit: wider the longer they are.
    // Guessed from the bytes' share of the whole width, then the guess's
    // neighbours measured: a few parts a line rather than a binary search's.
    const auto fits = [&](std::size_t i) { return room > MeasureRun(std::string_view(runText_).substr(0, points[i])); };
    std::size_t fitting =
        static_cast<std::size_t>(std::partition_point(points.begin(), points.end(), [&](std::size_t p) {
            return static_cast<long long>(p) * whole
                < static_cast<long long>(room) * static_cast<long long>(runText_.size());
        }) - points.begin());
    while (fitting > 0 && !fits(fitting - 1))
        --fitting;
    while (fitting < points.size() && fits(fitting))
        ++fitting;
    if (fitting == 0 && Line.LineWidth > 0)
        return RunWrap::NextLine;
    n = fitting == 0 ? points.front() : points[fitting - 1];
    runText_.resize(n);
    return RunWrap::Cut;
}

// The run that starts the markup left. No more characters than pixels fit on
// a line, and a character takes at most four bytes: in the layout pass, a run
// of text written without spaces that is longer than that is cut at its last
// wrap point within that length (less the last few characters, whose wrap
// points may depend on what follows them), and the line ends after it. Reading
// what is left of a long run line after line would take time by the square of
// its length. Most characters are far wider than a pixel, so the run is cut
// first for characters a quarter of the line's height wide, and longer while
// no wrap point is found or the part cut fits the line whole: the line ends
// where a cut at the full length would end it. The part's measure is the
// run's, which wrapping inside it measures again.
std::size_t LineLayout::NextRun()
{
    endsLine_ = false;
    if (Pass != LinePass::Layout || !Ctx.In.WordWrap || Ctx.In.Encoding != TTextEncoding::Utf8)
        return CutRun();
    const int room = LineRect.Right - LineRect.Left - Line.LineWidth;
    const auto reachFor = [](int characters) {
        return 4 * static_cast<std::size_t>(std::max(characters, 0) + 1) + 2 * kWrapLookahead;
    };
    const std::size_t most = reachFor(room);
    std::size_t reach = std::min(most, reachFor(room / std::max(1, Canvas.TextHeight("gh") / 4)));
    for (;;) {
        const std::string_view ahead = Markup.substr(0, reach);
        // A tag, a space or the caption's end within reach ends the run there
        // at any reach.
        if (ahead.size() < reach || ahead.find_first_of("< ") != std::string_view::npos)
            return CutRun();
        const std::vector<std::size_t> points = WrapPointsInsideWords(ahead);
        const auto last =
            std::find_if(points.rbegin(), points.rend(), [&](std::size_t p) { return p + kWrapLookahead <= reach; });
        if (reach < most) {
            const std::string_view part = last == points.rend() ? std::string_view() : ahead.substr(0, *last);
            // "&nbsp;" measures otherwise in the markup than in the run.
            const bool longer = part.empty() || part.find('&') != std::string_view::npos || room > MeasureRun(part);
            if (longer) {
                reach = std::min(most, 2 * reach);
                continue;
            }
        }
        if (last == points.rend())
            return CutRun();
        endsLine_ = true;
        return *last;
    }
}

void LineLayout::PlaceRun(std::size_t n)
{
    const RunWrap wrap =
        Pass == LinePass::Layout && Ctx.In.WordWrap && !Ctx.HiddenOn ? WrapInsideWord(n) : RunWrap::Whole;
    const std::span<const VisualSegment> segments =
        InVisualOrder() && !Ctx.HiddenOn ? NextPieceSegments() : std::span<const VisualSegment>();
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
        Line.LineWidth = AddPixels(Line.LineWidth, runWidth);
        if (InVisualOrder()) {
            HitTestVisualRun(segments, h);
        } else if (HitTests()) {
            HitTestRun(runWidth);
            if (Ctx.Anchors && Ctx.InAnchor && Pass == LinePass::HitTest)
                Ctx.Anchors->AddPiece(Ctx.Out.AnchorCount, runText_, RunBand(runWidth, h), LineRect.Top);
        }
    } else {
        DrawRun(segments);
    }

    const bool endsWithSpace = runText_.ends_with(' ');
    // Only the layout pass decides where a line ends: the other passes take the
    // whole of what it took, whatever their aligned rectangle's width.
    if (Pass == LinePass::Layout) {
        const int w = LineRect.Right - LineRect.Left;
        // Strictly inside the line, or alone wider than the whole line.
        const bool fits = wrap != RunWrap::NextLine && (w > Line.LineWidth || w <= runWidth);
        if (!fits && Ctx.In.WordWrap) {
            LineEnded = true;
            Line.Wrapped = true;
            Line.LineWidth -= runWidth;
            return; // the run starts the next line
        }
        Consume(n);
        if (!fits)
            Markup = {}; // without word wrap this run ends the caption, cut with an ellipsis
        if (wrap == RunWrap::Cut || endsLine_) {
            LineEnded = true; // the rest of the run starts the next line
            Line.Wrapped = true;
        }
        if (Ctx.Bidirectional && !Ctx.HiddenOn)
            NotePiece({runText_, Canvas.Font()}, Line.LineWidth - runWidth);
    } else {
        Consume(n);
    }
    trailingSpaceWidth_ = endsWithSpace ? Canvas.TextWidth(" ") : 0;
}

void LineLayout::DrawRunText(std::string_view text, TTextFormat reading)
{
    if (Ctx.ShadowOn) {
        TRect shadow = TextRect.Offset(Ctx.In.ShadowOffset, Ctx.In.ShadowOffset);
        const TColor color = Canvas.Font().Color();
        Canvas.Font().SetColor(Ctx.In.ShadowColor);
        Canvas.DrawTextEx(text, shadow, Ctx.TextFormat | reading);
        Canvas.Font().SetColor(color);
    }
    Canvas.DrawTextEx(text, TextRect, Ctx.TextFormat | reading);
    Canvas.DrawTextEx(text, TextRect, Ctx.TextFormat | reading | DT_CALCRECT);
}

// A line in visual order draws each stretch of the run at its place; the text
// drawn next starts right of the last one.
void LineLayout::DrawRun(std::span<const VisualSegment> segments)
{
    if (Ctx.SuperscriptOn)
        TextRect.Bottom -= Line.SuperscriptRise;
    if (Ctx.SubscriptOn)
        TextRect.Bottom += Line.SubscriptDrop;
    TextRect.Bottom -= Line.TextLift;

    if (!InVisualOrder()) {
        DrawRunText(runText_, 0);
    } else {
        const TRect band = TextRect;
        TextRect.Right = TextRect.Left;
        for (const VisualSegment& s : segments) {
            TextRect = band;
            TextRect.Left = LineRect.Left + s.X;
            DrawRunText(std::string_view(runText_).substr(s.From, s.To - s.From), s.RightToLeft ? DT_RTLREADING : 0);
            if (Ctx.InAnchor)
                WidenAnchorSpan(TextRect.Left, TextRect.Right);
        }
    }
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

TRect LineLayout::BandAt(int left, int right, int height) const
{
    const TRect run = RunBand(0, height);
    return {left, run.Top, right, run.Bottom};
}

// The text hit test looks at x and at the top of the line only; DrawMarkup
// checks that the point lies in the band where the line's text is drawn.
void LineLayout::HitTestRun(int runWidth) { HitTestSpan(Line.LineWidth - runWidth, Line.LineWidth); }

// The stretches of a run on a line in visual order are hit and listed where
// they are drawn.
void LineLayout::HitTestVisualRun(std::span<const VisualSegment> segments, int height)
{
    if (!Ctx.InAnchor || segments.empty())
        return;
    TRect drawn{INT_MAX, 0, INT_MIN, 0};
    for (const VisualSegment& s : segments) {
        HitTestSpan(s.X, s.X + s.Width);
        drawn.Left = std::min(drawn.Left, LineRect.Left + s.X);
        drawn.Right = std::max(drawn.Right, LineRect.Left + s.X + s.Width);
        WidenAnchorSpan(LineRect.Left + s.X, LineRect.Left + s.X + s.Width);
    }
    if (Ctx.Anchors && Pass == LinePass::HitTest)
        Ctx.Anchors->AddPiece(Ctx.Out.AnchorCount, runText_, BandAt(drawn.Left, drawn.Right, height), LineRect.Top);
}

// Hit when HitX lies from..to pixels right of the line's start.
void LineLayout::HitTestSpan(int from, int to)
{
    if (Ctx.Recorder && Ctx.InAnchor)
        Ctx.Recorder->RunHit(TextRect.Left, from, to, TextRect.Top, Ctx.CurrentAnchor);
    const int x = Ctx.In.HitX - TextRect.Left;
    if (!Ctx.InAnchor || x < from || x > to)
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

std::span<const VisualSegment> LineLayout::NextPieceSegments()
{
    const std::vector<VisualSegment>& all = Line.Visual;
    const std::size_t from = segmentAt_;
    while (segmentAt_ < all.size() && all[segmentAt_].Piece == pieceIndex_)
        ++segmentAt_;
    ++pieceIndex_;
    return std::span<const VisualSegment>(all).subspan(from, segmentAt_ - from);
}

void LineLayout::NotePiece(LinePiece piece, int startX)
{
    if (pieces_.empty())
        piecesStartX_ = startX;
    pieces_.push_back(std::move(piece));
}

void LineLayout::NoteObjectPlaced(int width)
{
    if (Pass == LinePass::Layout && Ctx.Bidirectional)
        NotePiece({{}, {}, width, true}, Line.LineWidth);
}

void LineLayout::WidenAnchorSpan(int left, int right) { anchorStretches_.emplace_back(left, right); }

std::vector<std::pair<int, int>> LineLayout::AnchorPieces() const
{
    std::vector<std::pair<int, int>> pieces = anchorStretches_;
    std::sort(pieces.begin(), pieces.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& piece : pieces) {
        if (!joined.empty() && piece.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, piece.second);
        else
            joined.push_back(piece);
    }
    return joined;
}

std::pair<int, int> LineLayout::FirstAnchorPiece() const
{
    const std::pair<int, int> first = anchorStretches_.front();
    for (const auto& piece : AnchorPieces())
        if (piece.first <= first.first && first.first <= piece.second)
            return piece;
    return first;
}

// A paragraph reads as its first strong character does, on every line it
// wraps onto; with none, as the layout does.
void LineLayout::PlaceLineInVisualOrder()
{
    // A space that ends the line is not drawn: it would stand at its visual start.
    if (trailingSpaceWidth_ != 0 && !pieces_.empty() && !pieces_.back().Image && pieces_.back().Text.ends_with(' '))
        pieces_.back().Text.pop_back();
    if (!Line.Paragraph)
        Line.Paragraph = FirstStrongDirection(LineText(pieces_));
    const TBaseDirection base =
        Line.Paragraph.value_or(Ctx.In.RightToLeft ? TBaseDirection::RightToLeft : TBaseDirection::LeftToRight);
    if (!Line.Wrapped)
        Line.Paragraph.reset(); // the next line starts a paragraph
    PlacedLine placed = PlaceInVisualOrder(Canvas, pieces_, Ctx.TextFormat, base, piecesStartX_);
    if (!placed.Segments.empty()) {
        Line.Visual = std::move(placed.Segments);
        Line.LineWidth = placed.Width;
    }
}

void LineLayout::FinishLine()
{
    Line.LineWidth -= trailingSpaceWidth_; // a space that ends the line does not count
    if (Pass == LinePass::Layout && Ctx.Bidirectional)
        PlaceLineInVisualOrder();
    // The later passes of a line in visual order measure as written, not as drawn.
    const int measured = InVisualOrder() ? Line.LineWidth : AddPixels(Line.LineWidth, WidthPastLine);
    if (measured > Ctx.Out.MeasuredWidth && (Pass == LinePass::Layout || !InVisualOrder()))
        Ctx.Out.MeasuredWidth = measured;
    if (!Measuring)
        DrawFocusPieceAtLineEnd(*this);
    // A rotation never outlives its line.
    if (Canvas.FontEscapement() != startEscapement_)
        RestoreRotatedFont(Canvas, startEscapement_);
}

void DrawMarkupLine(MarkupContext& Context, TCanvas& Canvas, std::string_view& Markup, TRect LineRect, LinePass Pass,
    MarkupLine& Line, std::string_view& LineMarkup)
{
    LineLayout layout(Context, Canvas, Markup, LineRect, Pass, Line);
    layout.Run();
    LineMarkup = layout.Consumed();
}

} // namespace htmlbtns
