#include "RenderMarkup.h"

#include "PictureFolder.h"

#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/graphics/ImageList.h"

#include <cstdio>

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

    // Pictures named in the caption come from the folder's container, and
    // "://" sources from a cache that lives for this one call, as a control's would.
    TPictureContainer container(nullptr);
    if (!options.PicturesDir.empty())
        FillFromFolder(container, options.PicturesDir);
    THTMLPictureCache cache;
    TImageList images(nullptr);
    if (!options.ImagesDir.empty())
        for (const std::string& warning : FillImageListFromFolder(images, options.ImagesDir))
            std::fprintf(stderr, "htmlbtns-render: warning: %s\n", warning.c_str());

    MarkupRequest request = options.Request;
    request.Bounds = bounds;
    request.PictureCache = &cache;
    request.PictureContainer = &container;
    if (!options.ImagesDir.empty())
        request.Images = &images;
    return DrawMarkup(canvas, markup, request);
}

} // namespace htmlbtns
