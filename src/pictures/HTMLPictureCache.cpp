#include "HTMLPictureCache.h"

#include "PictureFiles.h"

#include <atomic>

namespace htmlbtns {

namespace {

std::atomic<std::size_t> defaultByteBudget{THTMLPictureCache::kDefaultByteBudget};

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

// What a picture holds: its file's bytes and, decoded, four bytes a pixel.
std::size_t HeldBy(const THTMLPicture& picture)
{
    const std::size_t pixels = picture.Empty() ? 0
        : static_cast<std::size_t>(std::max(0, picture.Width())) * static_cast<std::size_t>(std::max(0, picture.Height()));
    return picture.ImageData().size() + 4 * pixels;
}

} // namespace

void THTMLPictureCache::SetDefaultByteBudget(std::size_t bytes) { defaultByteBudget = bytes; }
std::size_t THTMLPictureCache::DefaultByteBudget() { return defaultByteBudget; }

THTMLPictureCache::THTMLPictureCache() : budget_(defaultByteBudget) {}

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
    KeepWithinBudget(nullptr);
}

THTMLPicture* THTMLPictureCache::Found(const std::string& key)
{
    const auto found = byKey_.find(key);
    if (found == byKey_.end())
        return nullptr;
    Loaded& loaded = loaded_.at(found->second);
    loaded.LastUse = ++useClock_;
    recent_.splice(recent_.begin(), recent_, loaded.Use);
    return found->second;
}

THTMLPicture* THTMLPictureCache::Load(const std::string& source, const std::string& fileKey)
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
    try {
        picture->LoadFromSource(source);
    } catch (...) {
        loaded.Bytes = HeldBy(*picture);
        held_ += loaded.Bytes;
        throw;
    }
    if (picture->Empty() && !picture->ImageData().empty())
        picture->Assign(nullptr); // a file that does not decode: its bytes are not worth keeping
    loaded.Bytes = HeldBy(*picture);
    held_ += loaded.Bytes;
    KeepWithinBudget(picture);
    return picture;
}

void THTMLPictureCache::KeepWithinBudget(const THTMLPicture* keep)
{
    while (held_ > budget_ && !recent_.empty() && recent_.back() != keep)
        Drop(recent_.back());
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

THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source)
{
    const std::string key(source);
    if (THTMLPicture* picture = cache.Found(key))
        return picture;
    const std::string fileKey = FileKey(source);
    if (!fileKey.empty())
        if (THTMLPicture* picture = cache.Found(fileKey)) {
            cache.byKey_[key] = picture;
            cache.loaded_.at(picture).Keys.push_back(key);
            return picture;
        }
    return cache.Load(key, fileKey);
}

} // namespace htmlbtns
