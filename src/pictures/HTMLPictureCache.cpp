#include "HTMLPictureCache.h"

#include "PictureFiles.h"

namespace htmlbtns {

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

THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source)
{
    auto& loaded = cache.loaded_;
    const std::string key(source);
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    const std::string fileKey = FileKey(source);
    if (!fileKey.empty())
        if (const auto found = loaded.find(fileKey); found != loaded.end())
            return loaded[key] = found->second;
    // Known before it loads: a resource that does not decode raises, and
    // stays in the cache as it was left.
    THTMLPicture* picture = cache.AddPicture();
    loaded[key] = picture;
    if (!fileKey.empty())
        loaded[fileKey] = picture;
    picture->SetAsyncDownload(false);
    picture->LoadFromSource(key);
    if (picture->Empty() && !picture->ImageData().empty())
        picture->Assign(nullptr); // a file that does not decode: its bytes are not worth keeping
    return picture;
}

} // namespace htmlbtns
