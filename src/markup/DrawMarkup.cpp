#include "DrawMarkup.h"

#include "Entities.h"
#include "MarkupContext.h"
#include "MarkupReading.h"
#include "RetainedLayout.h"

#include "platform/FolderListings.h"
#include "platform/Rounding.h"
#include "platform/BidiText.h"

#include <utility>

namespace htmlbtns {

namespace {

constexpr TTextFormat kLineTextFormat = DT_BOTTOM | DT_SINGLELINE | DT_EXPANDTABS | DT_EXTERNALLEADING;

// Puts the canvas font, brush colour and escapement back however the call ends.
class CanvasRestorer {
public:
    explicit CanvasRestorer(TCanvas& canvas)
        : canvas_(canvas), font_(canvas.Font()), brushColor_(canvas.Brush().Color()),
          escapement_(canvas.FontEscapement()), encoding_(canvas.TextEncoding())
    {
    }
    ~CanvasRestorer()
    {
        TCanvas::ReleaseLongTexts();
        canvas_.Brush().SetColor(brushColor_);
        canvas_.SetFont(font_);
        canvas_.SelectFontEscapement(escapement_);
        canvas_.SetTextEncoding(encoding_);
    }
    CanvasRestorer(const CanvasRestorer&) = delete;
    CanvasRestorer& operator=(const CanvasRestorer&) = delete;

private:
    TCanvas& canvas_;
    const TFont font_;
    const TColor brushColor_;
    const int escapement_;
    const TTextEncoding encoding_;
};

// What a line's second pass must start from: the state its measuring pass began with.
struct LineStart {
    int AnchorCount;
    int ListLevel;
    int ImageCounter;
    bool InAnchor;
    std::string CurrentAnchor;
    bool ShadowOn;
    bool HiddenOn;
    bool SubscriptOn;
    bool SuperscriptOn;
};

LineStart RecordLineStart(const MarkupContext& ctx)
{
    return {ctx.Out.AnchorCount, ctx.ListLevel, ctx.ImageCounter, ctx.InAnchor, ctx.CurrentAnchor, ctx.ShadowOn,
        ctx.HiddenOn, ctx.SubscriptOn, ctx.SuperscriptOn};
}

void RewindToLineStart(MarkupContext& ctx, const LineStart& s)
{
    ctx.Out.AnchorCount = s.AnchorCount;
    ctx.ListLevel = s.ListLevel;
    ctx.ImageCounter = s.ImageCounter;
    ctx.ShadowOn = s.ShadowOn;
    ctx.HiddenOn = s.HiddenOn;
    ctx.SubscriptOn = s.SubscriptOn;
    ctx.SuperscriptOn = s.SuperscriptOn;
}

// Entities first, then the hash tag: the caption as the line renderer reads it.
// Most captions need neither and are read where they are; storage holds the
// caption when one is needed.
std::string_view PrepareCaption(const std::string& markup, TTextEncoding encoding, std::string& storage)
{
    if (markup.find('&') == std::string::npos) {
        if (markup.find("<#") == std::string::npos)
            return markup;
        UnwrapHashTag(markup, storage);
        return storage;
    }
    UnwrapHashTag(DecodeEntities(markup, encoding), storage);
    return storage;
}

// Where the line's second pass starts, by the paragraph alignment.
TRect AlignedLineRect(const TRect& measureRect, const MarkupLine& line)
{
    TRect r = measureRect;
    if (line.Align == 1)
        r.Left = measureRect.Right - line.LineWidth;
    else if (line.Align == 2)
        r.Left = measureRect.Left + (measureRect.Right - measureRect.Left - line.LineWidth) / 2;
    r.Bottom = r.Top + line.LineHeight + line.SubscriptDrop + line.SuperscriptRise;
    return r;
}

// The outputs of a measuring or hit-testing call from a layout that an earlier
// one kept, and what the call would have left on the canvas. False, with
// nothing changed, when the layout does not answer for the hit point.
bool AnswerFromKept(TCanvas& canvas, const RetainedLayout& kept, const MarkupRequest& in, MarkupResult& out)
{
    if (!kept.Answers(in))
        return false;
    // As a layout leaves it: its colour set back, which makes a clear brush solid.
    TBrush& brush = canvas.Brush();
    brush.SetStyle(brush.Color() == clNone ? bsClear : bsSolid);
    canvas.SetBackgroundTransparent(true);
    out.AnchorIndexAtPoint = -1;
    out.FocusedAnchor.clear();
    out.AnchorHit = false;
    kept.Replay(in, out);
    return true;
}

} // namespace

void RenderMarkup(TCanvas& canvas, const std::string& markup, const MarkupRequest& in, MarkupResult& out,
    MarkupAnchorCollector* anchors)
{
    const bool retainable = !anchors && MayRetainLayout(in, markup);
    // A caption measured or hit-tested before answers from what that call kept.
    if (retainable) {
        const RetainedLayout* kept = FindRetainedLayout(markup, canvas.Font(), in, TCanvas::TextCacheGeneration());
        if (kept && AnswerFromKept(canvas, *kept, in, out))
            return;
    }

    // However many of the caption's pictures look in a folder, it is listed once.
    const TFolderListingScope folderListings;
    CanvasRestorer restorer(canvas);
    // A caption's words in one font and colour are drawn together.
    const TCanvas::TextHold hold(canvas);
    canvas.SetTextEncoding(in.Encoding);
    const TFont baseFont = canvas.Font();
    TFont measureFont = baseFont;
    TFont drawFont = baseFont;
    MarkupContext ctx(in, out, baseFont, canvas.Brush().Color());
    ctx.Anchors = anchors;
    canvas.Brush().SetColor(clNone);

    out.MeasuredWidth = 0;
    out.MeasuredHeight = 0;
    out.AnchorCount = 0;
    out.AnchorIndexAtPoint = -1;
    out.PlainText.clear();
    out.FocusedAnchor.clear();
    out.AnchorHit = false;
    canvas.SetBackgroundTransparent(true);

    LayoutRecorder recorder;

    std::string storage;
    const std::string_view caption = PrepareCaption(markup, in.Encoding, storage);
    ctx.Bidirectional = in.Encoding == TTextEncoding::Utf8 && HoldsRightToLeft(caption);
    // Lines in visual order are kept as their hit-testing pass places them.
    if (retainable && MayRetainLayoutOf(caption))
        ctx.Recorder = &recorder;
    // The plain text holds every run once per pass; growing it step by step
    // would copy a long caption's text over and over.
    out.PlainText.reserve(caption.size());
    std::string_view rest = caption;
    TRect measureRect = in.Bounds;
    measureRect.Left += 1;
    MarkupLine line;
    line.Align = in.RightToLeft ? 1 : 0;

    while (!rest.empty()) {
        canvas.SetFont(measureFont);
        ctx.SubscriptOn = false;
        ctx.SuperscriptOn = false;
        line.SubscriptDrop = 0;
        line.SuperscriptRise = 0;
        line.TextLift = 0;
        line.LineHeight = canvas.TextHeight("gh");
        const LineStart start = RecordLineStart(ctx);

        const std::size_t before = rest.size();
        std::string_view lineMarkup;
        DrawMarkupLine(ctx, canvas, rest, measureRect, LinePass::Layout, line, lineMarkup);
        measureFont = canvas.Font();
        ctx.InAnchor = start.InAnchor;
        ctx.CurrentAnchor = start.CurrentAnchor;

        const TRect drawRect = AlignedLineRect(measureRect, line);
        if (!in.MeasureOnly) {
            canvas.SetFont(drawFont);
            RewindToLineStart(ctx, start);
            std::string_view secondPass = lineMarkup;
            std::string_view scratch;
            DrawMarkupLine(
                ctx, canvas, secondPass, drawRect, in.HitTestOnly ? LinePass::HitTest : LinePass::Draw, line, scratch);
            // Only a point inside the band where the line's text is drawn counts.
            const int bandBottom = drawRect.Bottom - line.TextLift;
            const int bandTop = bandBottom - canvas.TextHeight("gh");
            if (ctx.Recorder)
                ctx.Recorder->BandCheck(bandTop, bandBottom);
            if (line.TextAnchorHit) {
                if (bandTop < in.HitY && in.HitY < bandBottom)
                    out.AnchorHit = true;
            } else if (line.ImageAnchorHit) {
                out.AnchorHit = true;
            }
            drawFont = canvas.Font();
        }

        const int advance = line.LineHeight + line.SubscriptDrop + line.SuperscriptRise;
        measureRect.Top = AddPixels(measureRect.Top, advance);
        out.MeasuredHeight = AddPixels(out.MeasuredHeight, advance);
        if (measureRect.Top > in.Bounds.Bottom && !in.MeasureOnly)
            rest = {}; // lines that would start below the rectangle are not laid out
        if (rest.size() == before)
            break; // nothing consumed: never loop on a line that cannot advance
    }

    if (out.MeasuredHeight == 0)
        out.MeasuredHeight = canvas.TextHeight("gh");

    if (ctx.Recorder) {
        if (std::optional<PicturesSeen> pictures = recorder.TakePictures(in)) {
            LayoutKey key{markup, baseFont, in, TCanvas::TextCacheGeneration()};
            key.Request.HitX = 0;
            key.Request.HitY = 0;
            RetainedLayout kept{out.PlainText, out.MeasuredWidth, out.MeasuredHeight, out.AnchorCount,
                recorder.TakeSteps(), recorder.TakeAnchors(), std::move(*pictures), recorder.SawAltPictures(),
                recorder.TakeHitColumns()};
            RetainLayout(std::move(key), std::move(kept));
        }
    }
}

MarkupContext::MarkupContext(
    const MarkupRequest& request, MarkupResult& result, const TFont& baseFont, TColor backgroundColor)
    : In(request), Out(result), BaseFont(baseFont), BackgroundColor(backgroundColor),
      TextFormat(request.WordWrap ? kLineTextFormat : kLineTextFormat | DT_END_ELLIPSIS)
{
}

void ClearMarkupCaches()
{
    ClearRetainedLayouts();
    TCanvas::ClearTextCaches();
}

MarkupCacheLimits CurrentMarkupCacheLimits() { return {TCanvas::TextCacheLimit(), RetainedLayoutLimit()}; }

void SetMarkupCacheLimits(const MarkupCacheLimits& limits)
{
    TCanvas::SetTextCacheLimit(limits.ShapedTextBytes);
    SetRetainedLayoutLimit(limits.KeptLayoutBytes);
}

MarkupResult DrawMarkup(TCanvas& canvas, const std::string& markup, const MarkupRequest& request)
{
    MarkupResult result;
    RenderMarkup(canvas, markup, request, result);
    return result;
}

void DrawMarkup(TCanvas& canvas, const std::string& markup, const MarkupRequest& request, MarkupResult& result)
{
    // A fresh result, its strings taking over the kept ones' room.
    MarkupResult fresh;
    for (auto [into, kept] : {std::pair{&fresh.AnchorAtPoint, &result.AnchorAtPoint},
             std::pair{&fresh.PlainText, &result.PlainText}, std::pair{&fresh.FocusedAnchor, &result.FocusedAnchor}}) {
        *into = std::move(*kept);
        into->clear();
    }
    result = std::move(fresh);
    RenderMarkup(canvas, markup, request, result);
}

bool DrawMarkup(TCanvas& Canvas, const std::string& Markup, TRect Bounds, TCustomImageList* Images, int HitX, int HitY,
    int FocusAnchorIndex, int HoverAnchorIndex, int ShadowOffset, bool HitTestOnly, bool MeasureOnly, bool ScaleImages,
    bool KeepColors, bool BlinkVisible, bool HoverOnly, bool WordWrap, double ImageScale, TColor AnchorColor,
    TColor HoverBrushColor, TColor HoverFontColor, TColor ShadowColor, std::string& AnchorAtPoint,
    std::string& PlainText, std::string& FocusedAnchor, int& MeasuredWidth, int& MeasuredHeight, int& AnchorCount,
    int& AnchorIndexAtPoint, TRect& AnchorRect, THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer)
{
    const MarkupRequest request{Bounds, Images, HitX, HitY, FocusAnchorIndex, HoverAnchorIndex, ShadowOffset,
        HitTestOnly, MeasureOnly, ScaleImages, KeepColors, BlinkVisible, HoverOnly, WordWrap, ImageScale, AnchorColor,
        HoverBrushColor, HoverFontColor, ShadowColor, PictureCache, PictureContainer};
    MarkupResult result;
    // Outputs that the call only sets when it finds something keep the caller's values.
    result.AnchorAtPoint = AnchorAtPoint;
    result.AnchorRect = AnchorRect;
    RenderMarkup(Canvas, Markup, request, result);
    AnchorAtPoint = std::move(result.AnchorAtPoint);
    PlainText = std::move(result.PlainText);
    FocusedAnchor = std::move(result.FocusedAnchor);
    MeasuredWidth = result.MeasuredWidth;
    MeasuredHeight = result.MeasuredHeight;
    AnchorCount = result.AnchorCount;
    AnchorIndexAtPoint = result.AnchorIndexAtPoint;
    AnchorRect = result.AnchorRect;
    return result.AnchorHit;
}

} // namespace htmlbtns
