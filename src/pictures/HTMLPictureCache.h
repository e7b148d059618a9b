#pragma once

#include "HTMLPicture.h"

#include "platform/components/List.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace htmlbtns {

// The pictures a control has loaded from "://" sources, kept for the control's
// life so that each source is loaded once. Owns its pictures. Captions find
// their pictures in constant time, and every spelling of one file shares one
// entry.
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

private:
    friend THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source);
    // What FindOrLoadPicture loaded, by the source it was asked for and, for
    // "FILE://" sources, by the file itself.
    std::unordered_map<std::string, THTMLPicture*> loaded_;
};

// How captions get a "://" picture: the cached one, else a new cache entry
// loaded once from the upper-cased source (synchronously). Returns the entry,
// which may be Empty when the source could not be loaded; an entry that could
// not be decoded keeps none of the bytes it read.
THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source);

} // namespace htmlbtns
