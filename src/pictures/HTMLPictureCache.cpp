#include "HTMLPictureCache.h"

#include "platform/PictureFiles.h"

namespace htmlbtns {

namespace {

// "FILE://" sources are known by the file they name, so that "/a/./b.gif",
// "/A/B.GIF" and a link to it share one entry; other sources by themselves.
std::string FileKey(std::string_view source)
{
    constexpr std::string_view kFile = "FILE://";
    if (source.size() <= kFile.size() || UpperCaseAscii(std::string(source.substr(0, kFile.size()))) != kFile)
        return {};
    const auto identity = PictureFileIdentity(UpperCaseAscii(std::string(source.substr(kFile.size()))));
    return identity ? std::string(kFile) + *identity : std::string();
}

} // namespace

void THTMLPictureCache::SetDefaultByteBudget(std::size_t bytes) { TPictureMemory::SetBudget(bytes); }
std::size_t THTMLPictureCache::DefaultByteBudget() { return TPictureMemory::Budget(); }

THTMLPictureCache::THTMLPictureCache() = default;

THTMLPictureCache::~THTMLPictureCache()
{
    for (THTMLPicture* picture : *this)
        delete picture;
}

THTMLPicture* THTMLPictureCache::AddPicture()
{
    auto* picture = new THTMLPicture;
    Add(picture);
    return picture;
}

THTMLPicture* THTMLPictureCache::PictureBySource(std::string_view source) const
{
    for (THTMLPicture* picture : *this)
        if (picture->Source() == source)
            return picture;
    return nullptr;
}

void THTMLPictureCache::SetByteBudget(std::size_t bytes)
{
    budget_ = bytes;
    while (held_ > budget_ && !recent_.empty())
        Drop(recent_.back());
}

std::uint64_t THTMLPictureCache::CaptionChanged()
{
    captionMark_ = useClock_;
    std::vector<THTMLPicture*> refused;
    for (THTMLPicture* picture : recent_)
        if (picture->Refused())
            refused.push_back(picture);
    for (THTMLPicture* picture : refused)
        Drop(picture);
    return useClock_;
}

THTMLPicture* THTMLPictureCache::Found(const std::string& key, int drawnWidth, int drawnHeight)
{
    const auto found = byKey_.find(key);
    if (found == byKey_.end())
        return nullptr;
    THTMLPicture* picture = found->second;
    Loaded& loaded = loaded_.at(picture);
    loaded.LastUse = ++useClock_;
    recent_.splice(recent_.begin(), recent_, loaded.Use);
    // Drawn at no size of its own asking, it is drawn at its own size.
    const bool sized = drawnWidth > 0 && drawnHeight > 0;
    try {
        picture->DecodeForDrawing(
            sized ? drawnWidth : picture->Width(), sized ? drawnHeight : picture->Height(), Room() + loaded.Bytes);
    } catch (...) {
        Recount(picture);
        throw;
    }
    Recount(picture);
    return picture;
}

void THTMLPictureCache::Recount(THTMLPicture* picture)
{
    Loaded& loaded = loaded_.at(picture);
    held_ -= loaded.Bytes;
    loaded.Bytes = picture->HeldBytes();
    held_ += loaded.Bytes;
}

THTMLPicture* THTMLPictureCache::Load(
    const std::string& source, const std::string& fileKey, int drawnWidth, int drawnHeight)
{
    THTMLPicture* picture = LoadOnce(source, fileKey, drawnWidth, drawnHeight);
    // Refused before a pixel was read: room is made from the pictures the
    // caption no longer shows, and the picture tried once more.
    if (picture->Refused() && DropUnusedByCaption()) {
        Drop(picture);
        picture = LoadOnce(source, fileKey, drawnWidth, drawnHeight);
    }
    return picture;
}

THTMLPicture* THTMLPictureCache::LoadOnce(
    const std::string& source, const std::string& fileKey, int drawnWidth, int drawnHeight)
{
    // Known before it loads: a resource that does not decode raises, and
    // stays in the cache as it was left.
    THTMLPicture* picture = AddPicture();
    recent_.push_front(picture);
    Loaded& loaded = loaded_[picture];
    loaded.Use = recent_.begin();
    loaded.LastUse = ++useClock_;
    for (const std::string& key : {source, fileKey})
        if (!key.empty()) {
            byKey_[key] = picture;
            loaded.Keys.push_back(key);
        }
    picture->SetAsyncDownload(false);
    picture->DecodeWithinBudget(drawnWidth, drawnHeight, Room());
    try {
        picture->LoadFromSource(source);
    } catch (...) {
        Recount(picture);
        throw;
    }
    if (picture->Empty() && !picture->ImageData().empty())
        picture->Assign(nullptr); // a file that does not decode: its bytes are not worth keeping
    Recount(picture);
    return picture;
}

bool THTMLPictureCache::DropUnusedByCaption()
{
    bool dropped = false;
    while (!recent_.empty() && loaded_.at(recent_.back()).LastUse <= captionMark_) {
        Drop(recent_.back());
        dropped = true;
    }
    return dropped;
}

// The list of recent use is in the order of LastUse.
void THTMLPictureCache::DropUnusedSince(std::uint64_t mark)
{
    while (!recent_.empty() && loaded_.at(recent_.back()).LastUse <= mark)
        Drop(recent_.back());
}

void THTMLPictureCache::Drop(THTMLPicture* picture)
{
    const auto found = loaded_.find(picture);
    for (const std::string& key : found->second.Keys)
        byKey_.erase(key);
    held_ -= found->second.Bytes;
    recent_.erase(found->second.Use);
    loaded_.erase(found);
    Remove(picture);
    delete picture;
    stamp_.Renew();
}

THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source, int drawnWidth, int drawnHeight)
{
    const std::string key(source);
    if (THTMLPicture* picture = cache.Found(key, drawnWidth, drawnHeight))
        return picture;
    const std::string fileKey = FileKey(source);
    if (!fileKey.empty())
        if (THTMLPicture* picture = cache.Found(fileKey, drawnWidth, drawnHeight)) {
            cache.byKey_[key] = picture;
            cache.loaded_.at(picture).Keys.push_back(key);
            return picture;
        }
    return cache.Load(key, fileKey, drawnWidth, drawnHeight);
}

} // namespace htmlbtns
