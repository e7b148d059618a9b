#pragma once

#include "HTMLPicture.h"

#include "platform/ChangeStamp.h"
#include "platform/components/List.h"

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
// hold (their files' bytes and decoded images) stays within a byte budget:
// past it, the pictures used least recently are dropped, to be loaded again
// when a caption shows them again.
class THTMLPictureCache : public TList<THTMLPicture> {
public:
    // Far above what any window's captions show; a caption that names more
    // costs loading time, never more memory.
    static constexpr std::size_t kDefaultByteBudget = std::size_t{64} << 20;
    // The budget of caches made from now on (the library's own setting).
    static void SetDefaultByteBudget(std::size_t bytes);
    static std::size_t DefaultByteBudget();

    THTMLPictureCache();
    ~THTMLPictureCache();
    THTMLPictureCache(const THTMLPictureCache&) = delete;
    THTMLPictureCache& operator=(const THTMLPictureCache&) = delete;

    // A new empty picture at the end of the list.
    THTMLPicture* AddPicture();
    // The first picture whose Source equals source byte for byte, or null.
    THTMLPicture* PictureBySource(std::string_view source) const;
    // The picture at index; raises the list index error outside 0..Count-1.
    THTMLPicture* Pictures(int index) const { return Items(index); }

    std::size_t ByteBudget() const { return budget_; }
    // Drops least recently used pictures at once when they hold more.
    void SetByteBudget(std::size_t bytes);
    // What the pictures loaded through FindOrLoadPicture hold.
    std::size_t HeldBytes() const { return held_; }
    // Taken anew whenever the cache drops a picture; a picture that stays
    // keeps its place, and its own stamp says when it changes.
    std::uint64_t ChangeStamp() const { return stamp_.Value(); }

    // For an owner whose captions changed: a mark taken then, and later, once
    // the new captions were laid out, the pictures they no longer showed dropped.
    std::uint64_t UseMark() const { return useClock_; }
    void DropUnusedSince(std::uint64_t mark);

private:
    friend THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source);
    struct Loaded {
        std::vector<std::string> Keys;
        std::list<THTMLPicture*>::iterator Use;
        std::size_t Bytes = 0;
        std::uint64_t LastUse = 0;
    };
    THTMLPicture* Found(const std::string& key);
    THTMLPicture* Load(const std::string& source, const std::string& fileKey);
    // Past the budget, drops the least recently used pictures but keep.
    void KeepWithinBudget(const THTMLPicture* keep);
    void Drop(THTMLPicture* picture);

    // The library's own hasher keeps the map's code unexported: std's
    // templates are visible, and so would be their code for a map of exported
    // types alone.
    struct KeyHash : std::hash<std::string> {};
    // By the source FindOrLoadPicture was asked for and, for "FILE://"
    // sources, by the file itself.
    std::unordered_map<std::string, THTMLPicture*, KeyHash> byKey_;
    std::unordered_map<const THTMLPicture*, Loaded> loaded_;
    std::list<THTMLPicture*> recent_; // most recently used first
    std::size_t held_ = 0;
    std::size_t budget_;
    std::uint64_t useClock_ = 0;
    TChangeStamp stamp_;
};

// How captions get a "://" picture: the cached one, else a new cache entry
// loaded once from the upper-cased source (synchronously). Returns the entry,
// which may be Empty when the source could not be loaded; an entry that could
// not be decoded keeps none of the bytes it read. The picture is lent until
// the next call.
THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source);

} // namespace htmlbtns
