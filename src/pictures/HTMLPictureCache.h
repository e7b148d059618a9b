#pragma once

#include "HTMLPicture.h"

#include "platform/components/List.h"

#include <string_view>

namespace htmlbtns {

// The pictures a control has loaded from "://" sources, kept for the control's
// life so that each source is loaded once. Owns its pictures.
class THTMLPictureCache : public TList<THTMLPicture> {
public:
    THTMLPictureCache() = default;
    ~THTMLPictureCache();
    THTMLPictureCache(const THTMLPictureCache&) = delete;
    THTMLPictureCache& operator=(const THTMLPictureCache&) = delete;

    // A new empty picture at the end of the list.
    THTMLPicture* AddPicture();
    // The first picture whose Source equals source byte for byte, or null.
    THTMLPicture* PictureBySource(std::string_view source) const;
    // The picture at index; raises the list index error outside 0..Count-1.
    THTMLPicture* Pictures(int index) const { return Items(index); }
};

// How captions get a "://" picture: the cached one, else a new cache entry
// loaded once from the upper-cased source (synchronously). Returns the entry,
// which may be Empty when the source could not be loaded.
THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source);

} // namespace htmlbtns
