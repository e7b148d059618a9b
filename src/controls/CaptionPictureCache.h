#pragma once

#include "pictures/HTMLPictureCache.h"

#include <memory>
#include <string_view>

namespace htmlbtns {

// A control's own cache of the pictures its caption loads from addresses is
// made when first asked for. Only a source with "://" is looked up there, and
// most captions name none.
inline THTMLPictureCache& MadePictureCache(std::unique_ptr<THTMLPictureCache>& cache)
{
    if (!cache)
        cache = std::make_unique<THTMLPictureCache>();
    return *cache;
}

// The cache for drawing caption: null while neither it nor anyone has needed one.
inline THTMLPictureCache* CaptionPictureCache(std::unique_ptr<THTMLPictureCache>& cache, std::string_view caption)
{
    return cache || caption.find("://") != std::string_view::npos ? &MadePictureCache(cache) : nullptr;
}

} // namespace htmlbtns
