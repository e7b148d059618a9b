#pragma once

#include <htmlbtns/pictures_export.h>

#include "HTMLPicture.h"

#include "platform/ChangeStamp.h"
#include "platform/components/List.h"
#include "platform/graphics/PictureMemory.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace htmlbtns {

// The pictures a control has loaded from "://" sources, so that each source is
// loaded once. Owns its pictures. Captions find their pictures in constant
// time, and every spelling of one file shares one entry. What the pictures
// hold counts in the program's one picture budget (TPictureMemory): a picture
// that does not fit is refused and keeps its place, once this cache has
// dropped the pictures that the caption shown has not used since it was set.
// A picture is never dropped while the caption shown uses it, so it is decoded
// once for each caption that shows it.
class THTMLPictureCache : public TList<THTMLPicture> {
public:
    // The program's picture budget, under the names it had when each cache
    // had one of its own.
    static constexpr std::size_t kDefaultByteBudget = TPictureMemory::kDefaultBudget;
    static void SetDefaultByteBudget(std::size_t bytes);
    static std::size_t DefaultByteBudget();

    // Exported for the captions of the Qt Quick items, outside the library.
    HTMLBTNS_PICTURES_EXPORT THTMLPictureCache();
    HTMLBTNS_PICTURES_EXPORT ~THTMLPictureCache();
    THTMLPictureCache(const THTMLPictureCache&) = delete;
    THTMLPictureCache& operator=(const THTMLPictureCache&) = delete;

    // A new empty picture at the end of the list.
    THTMLPicture* AddPicture();
    // The first picture whose Source equals source byte for byte, or null.
    THTMLPicture* PictureBySource(std::string_view source) const;
    // The picture at index; raises the list index error outside 0..Count-1.
    THTMLPicture* Pictures(int index) const { return Items(index); }

    // A budget of this cache's own under the program's, none at first;
    // lowering it drops the least recently used pictures at once.
    std::size_t ByteBudget() const { return budget_; }
    void SetByteBudget(std::size_t bytes);
    // What the pictures loaded through FindOrLoadPicture hold.
    std::size_t HeldBytes() const { return held_; }
    // Taken anew whenever the cache drops a picture; a picture that stays
    // keeps its place, and its own stamp says when it changes.
    std::uint64_t ChangeStamp() const { return stamp_.Value(); }

    // For an owner whose caption changed: from now on, pictures that the new
    // caption has not used may be dropped to make room for those it uses, and
    // pictures refused before are tried again. Returns UseMark().
    HTMLBTNS_PICTURES_EXPORT std::uint64_t CaptionChanged();
    // For an owner whose captions changed: a mark taken then, and later, once
    // the new captions were laid out, the pictures they no longer showed dropped.
    std::uint64_t UseMark() const { return useClock_; }
    HTMLBTNS_PICTURES_EXPORT void DropUnusedSince(std::uint64_t mark);

private:
    friend THTMLPicture* FindOrLoadPicture(
        THTMLPictureCache& cache, std::string_view source, int drawnWidth, int drawnHeight);
    struct Loaded {
        std::vector<std::string> Keys;
        std::list<THTMLPicture*>::iterator Use;
        std::size_t Bytes = 0;
        std::uint64_t LastUse = 0;
    };
    THTMLPicture* Found(const std::string& key, int drawnWidth, int drawnHeight);
    THTMLPicture* Load(const std::string& source, const std::string& fileKey, int drawnWidth, int drawnHeight);
    THTMLPicture* LoadOnce(const std::string& source, const std::string& fileKey, int drawnWidth, int drawnHeight);
    std::size_t Room() const { return held_ < budget_ ? budget_ - held_ : 0; }
    // Drops the pictures unused since the caption changed; false when there were none.
    bool DropUnusedByCaption();
    void Drop(THTMLPicture* picture);
    void Recount(THTMLPicture* picture);

    // The library's own hasher keeps the map's code unexported: std's
    // templates are visible, and so would be their code for a map of exported
    // types alone.
    struct KeyHash : std::hash<std::string> { };
    // By the source FindOrLoadPicture was asked for and, for "FILE://"
    // sources, by the file itself.
    std::unordered_map<std::string, THTMLPicture*, KeyHash> byKey_;
    std::unordered_map<const THTMLPicture*, Loaded> loaded_;
    std::list<THTMLPicture*> recent_; // most recently used first
    std::size_t held_ = 0;
    std::size_t budget_ = SIZE_MAX;
    std::uint64_t useClock_ = 0;
    std::uint64_t captionMark_ = 0; // the use clock when the caption changed
    TChangeStamp stamp_;
};

// How captions get a "://" picture: the cached one, else a new cache entry
// loaded once from the upper-cased source (synchronously). Returns the entry,
// which may be Empty when the source could not be loaded, or Refused past the
// budget; an entry that could not be decoded keeps none of the bytes it read.
// A picture drawn at drawnWidth x drawnHeight device pixels (both positive)
// is decoded for that size (THTMLPicture::DecodeForDrawing). The picture is
// lent until the next call.
THTMLPicture* FindOrLoadPicture(
    THTMLPictureCache& cache, std::string_view source, int drawnWidth = 0, int drawnHeight = 0);

} // namespace htmlbtns
