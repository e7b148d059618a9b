#include "HTMLPictureCache.h"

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

THTMLPicture* FindOrLoadPicture(THTMLPictureCache& cache, std::string_view source)
{
    if (!cache.PictureBySource(source)) {
        THTMLPicture* picture = cache.AddPicture();
        picture->SetAsyncDownload(false);
        picture->LoadFromSource(std::string(source));
    }
    return cache.PictureBySource(source);
}

} // namespace htmlbtns
