#include "RenderMarkup.h"

namespace htmlbtns {

MarkupResult RenderMarkup(TBitmap& bitmap, const std::string& markup, const RenderOptions& options)
{
    const TRect bounds{0, 0, bitmap.Width(), bitmap.Height()};
    TCanvas& canvas = bitmap.Canvas();
    // The brush colour is also what DrawMarkup takes as the caption's background.
    canvas.Brush().SetColor(options.Background);
    canvas.FillRect(bounds);

    TFont& font = canvas.Font();
    font.SetName(options.FontName);
    font.SetSize(options.FontSize);
    font.SetColor(options.FontColor);

    MarkupRequest request = options.Request;
    request.Bounds = bounds;
    return DrawMarkup(canvas, markup, request);
}

} // namespace htmlbtns
