#include "MarkupCaption.h"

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
    return request;
}

MarkupResult TMarkupCaption::Draw(TCanvas& canvas, const std::string& markup, const TRect& bounds,
    bool enabled) const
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

} // namespace htmlbtns
