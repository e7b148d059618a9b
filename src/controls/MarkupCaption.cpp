#include "MarkupCaption.h"

#include "platform/TextFormat.h"

#include <algorithm>

namespace htmlbtns {

MarkupRequest TMarkupCaption::Request(const TRect& bounds) const
{
    MarkupRequest request;
    request.Bounds = bounds;
    request.Images = Images;
    request.ShadowOffset = ShadowOffset;
    request.WordWrap = !Ellipsis;
    request.AnchorColor = AnchorColor;
    request.ShadowColor = ShadowColor;
    request.PictureCache = PictureCache;
    request.PictureContainer = PictureContainer;
    request.Encoding = Encoding;
    request.RightToLeft = RightToLeft;
    request.PictureSources = PictureSources;
    return request;
}

MarkupResult TMarkupCaption::Draw(TCanvas& canvas, const std::string& markup, const TRect& bounds, bool enabled) const
{
    MarkupRequest request = Request(bounds);
    if (enabled)
        return DrawMarkup(canvas, markup, request);
    canvas.Font().SetColor(clWhite);
    request.Bounds = bounds.Offset(1, 1);
    request.AnchorColor = clWhite;
    DrawMarkup(canvas, markup, request);
    canvas.Font().SetColor(clGray);
    request.Bounds = bounds;
    request.AnchorColor = clGray;
    return DrawMarkup(canvas, markup, request);
}

std::string TMarkupCaption::PrefixedText(TCanvas& canvas, const std::string& markup) const
{
    // One measuring pass over room enough that no line wraps gives every run
    // of text once.
    constexpr int kRoom = 1 << 20;
    MarkupRequest request = Request({0, 0, kRoom, kRoom});
    request.MeasureOnly = true;
    request.WordWrap = true;
    // The text reads the same without the pictures, and none loads for it.
    request.PictureSources = 0;
    std::string text = DrawMarkup(canvas, markup, request).PlainText;
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string TMarkupCaption::PlainText(TCanvas& canvas, const std::string& markup) const
{
    return PlainTextOf(PrefixedText(canvas, markup));
}

std::string TMarkupCaption::PlainTextOf(const std::string& prefixedText)
{
    // A picture before the text leaves the space after it at the start.
    std::string visible = ParsePrefixedText(prefixedText).Visible;
    const auto first = visible.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return visible.substr(first, visible.find_last_not_of(' ') - first + 1);
}

} // namespace htmlbtns
