#include "LineLayout.h"
#include "MarkupAnchors.h"
#include "MarkupReading.h"
#include "RetainedLayout.h"

#include "pictures/HTMLPictureCache.h"
#include "platform/PictureFiles.h"
#include "pictures/PictureContainer.h"
#include "platform/Rounding.h"
#include "platform/components/Exceptions.h"
#include "platform/desktop/SystemIcons.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace htmlbtns {

namespace {

// Requested image sizes past this draw and lay out as this many pixels.
constexpr int kMaxRequestedImagePixels = 10000;

struct ImageTag {
    std::string Src;
    int ReqW = 0; // requested size, 0 when absent
    int ReqH = 0;
    int ImgW = 0; // the image's layout size, 0 until a source gives one
    int ImgH = 0;
    bool HasAlt = false; // under the hit point, an anchored image shows ALT's picture instead
};

int RequestedSize(std::string_view t, std::string_view name, int offset)
{
    const int p = PosNoCase(name, t);
    if (p == 0)
        return 0;
    return std::clamp(IntFromText(QuotedValue(t, p + offset)), 0, kMaxRequestedImagePixels);
}

// SRC's value; without SRC the first quoted value after the tag name. While
// the anchored image under the hit point is this one, ALT's value instead.
std::string ImageSource(const LineLayout& l, std::string_view t)
{
    if (const int alt = PosNoCase("ALT", t); alt != 0 && l.Ctx.ImageAtPoint == l.Ctx.ImageCounter)
        return QuotedValue(t, alt + 4);
    const int src = PosNoCase("SRC", t);
    return QuotedValue(t, src == 0 ? 4 : src + 4);
}

// "IDX:n": image n of the caller's image list.
void ListImage(LineLayout& l, ImageTag& img)
{
    const TCustomImageList* images = l.Ctx.In.Images;
    const int index = IntFromText(std::string_view(img.Src).substr(std::min<std::size_t>(4, img.Src.size())));
    if (images && l.Ctx.Recorder)
        l.Ctx.Recorder->ReadImageList();
    if (!images || index >= images->Count())
        return;
    img.ImgW = images->Width();
    img.ImgH = images->Height();
    if (l.Measuring)
        return;
    if (l.Ctx.In.ScaleImages) {
        const TRect r{l.TextRect.Left, l.TextRect.Top,
            l.TextRect.Left + ScaledPictureSize(img.ImgW, l.Ctx.In.ImageScale),
            l.TextRect.Top + ScaledPictureSize(img.ImgH, l.Ctx.In.ImageScale)};
        images->StretchDraw(l.Canvas, r, index);
    } else {
        images->Draw(l.Canvas, l.TextRect.Left, l.TextRect.Top, index);
    }
}

// "SSYS:name" and "LSYS:name": the desktop's small or large file icon.
void SystemIcon(LineLayout& l, ImageTag& img, bool large)
{
    img.Src.erase(0, std::min<std::size_t>(5, img.Src.size()));
    // The source arrives upper-cased; the desktop's paths are written in any case.
    if (!SystemIconIndex(img.Src))
        if (const std::optional<std::string> path = FindPathIgnoringCase(img.Src))
            img.Src = *path;
    TPoint size;
    DrawSystemIcon(l.Canvas, l.TextRect.Left, l.TextRect.Top, img.Src, large, !l.Measuring, l.Ctx.In.ScaleImages,
        l.Ctx.In.ImageScale, size);
    img.ImgW = size.X;
    img.ImgH = size.Y;
}

void DrawPicture(LineLayout& l, THTMLPicture& pic, const ImageTag& img)
{
    const int left = l.TextRect.Left;
    const int top = l.TextRect.Top;
    if (l.Ctx.In.ScaleImages) {
        const int w = img.ReqW >= 1 && img.ReqH >= 1 ? img.ReqW : pic.DisplayWidth();
        const int h = img.ReqW >= 1 && img.ReqH >= 1 ? img.ReqH : pic.DisplayHeight();
        l.Canvas.StretchDraw({left, top, left + ScaledPictureSize(w, l.Ctx.In.ImageScale),
                                 top + ScaledPictureSize(h, l.Ctx.In.ImageScale)},
            pic);
        return;
    }
    if (img.ReqW >= 1 && img.ReqH >= 1) {
        l.Canvas.StretchDraw({left, top, left + img.ReqW, top + img.ReqH}, pic);
        return;
    }
    if (pic.FrameCount() > 1) {
        // A frame covers part of the animation's screen: the rest shows the background.
        l.Canvas.Pen().SetColor(l.Ctx.BackgroundColor);
        l.Canvas.Brush().SetColor(l.Ctx.BackgroundColor);
        l.Canvas.Rectangle(left, top, left + pic.DisplayWidth(), top + pic.DisplayHeight());
    }
    // The decoder gives a frame either alone, to be placed at its offset, or
    // already placed on the animation's screen, which it fills around the
    // frame with the file's own background colour: only the frame is drawn.
    const bool placed = pic.Width() == pic.DisplayWidth() && pic.Height() == pic.DisplayHeight();
    if (!placed) {
        l.Canvas.Draw(left + pic.FrameLeft(), top + pic.FrameTop(), pic);
        return;
    }
    const TRect frame{left + pic.FrameLeft(), top + pic.FrameTop(), left + pic.FrameLeft() + pic.FrameWidth(),
        top + pic.FrameTop() + pic.FrameHeight()};
    if (pic.FrameCount() <= 1 || frame.IsEmpty()) {
        l.Canvas.Draw(left, top, pic);
        return;
    }
    const bool hadClip = l.Canvas.HasClip();
    const TRect clip = l.Canvas.ClipRect();
    l.Canvas.SetClipRect(hadClip ? TRect{std::max(clip.Left, frame.Left), std::max(clip.Top, frame.Top),
                             std::min(clip.Right, frame.Right), std::min(clip.Bottom, frame.Bottom)}
                                 : frame);
    l.Canvas.Draw(left, top, pic);
    if (hadClip)
        l.Canvas.SetClipRect(clip);
    else
        l.Canvas.RemoveClip();
}

// The device pixels a picture of the requested size covers (nothing when no
// size is requested): the cache decodes a larger picture for that size, so
// that a photograph shown small holds few pixels.
TPoint DrawnSize(const LineLayout& l, const ImageTag& img)
{
    if (img.ReqW < 1 || img.ReqH < 1)
        return {};
    const double ratio = l.Canvas.PixelRatio();
    const auto device = [&](int size) {
        const int scaled = l.Ctx.In.ScaleImages ? ScaledPictureSize(size, l.Ctx.In.ImageScale) : size;
        return static_cast<int>(std::clamp(std::ceil(scaled * ratio), 0.0, 1e9));
    };
    return {device(img.ReqW), device(img.ReqH)};
}

// A container picture, a cached "://" picture.
void NamedPicture(LineLayout& l, ImageTag& img)
{
    const TPoint drawn = DrawnSize(l, img);
    THTMLPicture* pic = FindPicture(l.Ctx, img.Src, drawn.X, drawn.Y);
    if (!pic)
        return;
    if (!l.Measuring)
        DrawPicture(l, *pic, img);
    const bool requested = img.ReqW >= 1 && img.ReqH >= 1;
    img.ImgW = requested ? img.ReqW : pic->DisplayWidth();
    img.ImgH = requested ? img.ReqH : pic->DisplayHeight();
}

// An anchored image under the hit point is a hit, and its ALT shows. The
// measuring passes count the line's width in LineWidth; the drawing pass,
// which counts no text there, has the image's place in TextRect.
void HitTestImage(LineLayout& l, const ImageTag& img)
{
    MarkupContext& ctx = l.Ctx;
    const int left = l.Measuring && !l.InVisualOrder() ? l.LineRect.Left + l.Line.LineWidth : l.TextRect.Left;
    if (!l.HitTests() || !ctx.InAnchor)
        return;
    if (ctx.Recorder)
        ctx.Recorder->ImageHit(
            {left, l.TextRect.Top, left + img.ImgW, l.TextRect.Top + img.ImgH}, ctx.CurrentAnchor, img.HasAlt);
    if (ctx.In.HitX <= left || ctx.In.HitX >= left + img.ImgW)
        return;
    if (ctx.In.HitY <= l.TextRect.Top || ctx.In.HitY >= l.TextRect.Top + img.ImgH)
        return;
    // What follows on the line lays out around the ALT picture: this point's alone.
    if (ctx.Recorder && img.HasAlt)
        ctx.Recorder->Refuse();
    l.Line.ImageAnchorHit = true;
    ctx.Out.AnchorAtPoint = ctx.CurrentAnchor;
    ctx.ImageAtPoint = ctx.ImageCounter;
}

// TOP lines the text up with the image's top, MIDDLE with its middle.
void AlignText(LineLayout& l, std::string_view t)
{
    if (PosNoCase("ALIGN", t) == 0)
        return;
    const int lift = l.Line.LineHeight - l.Canvas.TextHeight("gh");
    if (PosNoCase("\"TOP", t))
        l.Line.TextLift = lift;
    else if (PosNoCase("\"MIDDLE", t))
        l.Line.TextLift = lift / 2;
}

} // namespace

THTMLPicture* FindPicture(const MarkupContext& context, const std::string& source, int drawnWidth, int drawnHeight)
{
    THTMLPicture* pic = nullptr;
    const unsigned allowed = context.In.PictureSources;
    const bool fromResources = source.size() >= 6 && UpperCaseAscii(source.substr(0, 6)) == "RES://";
    LayoutRecorder* recorder = context.Recorder;
    try {
        if (source.find(':') == std::string::npos && context.In.PictureContainer && (allowed & psContainer)) {
            if (recorder)
                recorder->ReadContainer();
            pic = context.In.PictureContainer->PictureByName(source);
        }
        if (source.find("://") != std::string::npos && context.In.PictureCache
            && (allowed & (fromResources ? psResources : psFiles))) {
            if (recorder)
                recorder->ReadCache(*context.In.PictureCache);
            pic = FindOrLoadPicture(*context.In.PictureCache, source, drawnWidth, drawnHeight);
        }
    } catch (const Exception&) {
        // A source that does not decode shows nothing; the cache keeps its entry,
        // so it is not loaded again on every paint. Which entry is not known
        // here, so a layout made with it is not kept.
        if (recorder)
            recorder->Refuse();
        return nullptr;
    } catch (const std::bad_alloc&) {
        if (recorder)
            recorder->Refuse();
        return nullptr;
    }
    // Also a picture that shows nothing today: it may show something later.
    if (pic && recorder)
        recorder->FoundPicture(*pic);
    if (!pic || pic->Empty() || pic->Width() < 1 || pic->Height() < 1)
        return nullptr;
    return pic;
}

void PlaceImage(LineLayout& l)
{
    MarkupContext& ctx = l.Ctx;
    ctx.ImageCounter += 1;
    // On a line in visual order the image is drawn and hit where it stands.
    if (l.InVisualOrder()) {
        if (const auto place = l.NextPieceSegments(); !place.empty())
            l.TextRect.Left = l.LineRect.Left + place.front().X;
    }
    const std::string t = UpperCaseAscii(l.TagText(2));
    ImageTag img;
    img.Src = ImageSource(l, t);
    img.HasAlt = PosNoCase("ALT", t) != 0;
    img.ReqW = RequestedSize(t, "WIDTH", 6);
    img.ReqH = RequestedSize(t, "HEIGHT", 7);

    // One source per tag: the name left after "IDX:" or "SSYS:" is not looked
    // up again as a container picture.
    const unsigned allowed = ctx.In.PictureSources;
    if (img.Src.find("IDX:") != std::string::npos) {
        if (allowed & psImageList)
            ListImage(l, img);
    } else if (img.Src.find("SSYS:") != std::string::npos) {
        if (allowed & psDesktopIcons)
            SystemIcon(l, img, false);
    } else if (img.Src.find("LSYS:") != std::string::npos) {
        if (allowed & psDesktopIcons)
            SystemIcon(l, img, true);
    } else {
        NamedPicture(l, img);
    }

    if (ctx.In.ScaleImages) {
        img.ImgW = ScaledPictureSize(img.ImgW, ctx.In.ImageScale);
        img.ImgH = ScaledPictureSize(img.ImgH, ctx.In.ImageScale);
    }

    // Fit: an image that does not fit after what the line holds moves to the
    // next line; one at least as wide as the whole line stays and overhangs.
    // Only the layout pass decides; the others place what it placed.
    const int w = l.LineRect.Right - l.LineRect.Left;
    if (l.Pass == LinePass::Layout && l.Line.LineWidth + img.ImgW > w && w > img.ImgW) {
        l.LineFull = true;
        l.Line.Wrapped = true;
        return;
    }
    HitTestImage(l, img);
    l.NoteObjectPlaced(img.ImgW);
    if (l.InVisualOrder() && ctx.InAnchor)
        l.WidenAnchorSpan(l.TextRect.Left, l.TextRect.Left + img.ImgW);
    if (ctx.Anchors && ctx.InAnchor && l.Pass == LinePass::HitTest && img.ImgW > 0) {
        const int left = l.InVisualOrder() ? l.TextRect.Left : l.LineRect.Left + l.Line.LineWidth;
        ctx.Anchors->AddPiece(ctx.Out.AnchorCount, {},
            {left, l.TextRect.Top, left + img.ImgW, l.TextRect.Top + img.ImgH}, l.LineRect.Top);
    }
    l.Line.LineWidth = AddPixels(l.Line.LineWidth, img.ImgW);
    if (img.ImgW > 0)
        l.PlacedAfterSpace();
    l.TextRect.Left = AddPixels(l.TextRect.Left, img.ImgW);
    l.Line.LineHeight = std::max(l.Line.LineHeight, img.ImgH);
    AlignText(l, t);
}

} // namespace htmlbtns
