/*
 * Keeps an image list's pictures as premultiplied QImages behind a pimpl, registers Width and
 * Height (default 16) for streaming, and draws pictures by index through the canvas's painter.
 * Each call that may change the size or the count renews the change stamp, even when an add is
 * refused. AddFromFile goes through ReadPictureFile and TDecodedImage::Decode, so files get the
 * same size checks as other pictures.
 */
#include "ImageList.h"

#include "DecodedImage.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/PictureFiles.h"
#include "platform/streaming/ClassBuilder.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace htmlbtns {

const TClassInfo& TCustomImageList::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCustomImageList, TComponent>("TCustomImageList")
                                       .Int("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight, 16)
                                       .Int("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth, 16)
                                       .Build();
    return info;
}

struct TCustomImageList::Images {
    std::vector<QImage> List;
};

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner), images_(std::make_unique<Images>()) { }
TCustomImageList::~TCustomImageList() = default;

int TCustomImageList::Count() const { return static_cast<int>(images_->List.size()); }

void TCustomImageList::SetWidth(int value)
{
    width_ = value;
    stamp_.Renew();
}

void TCustomImageList::SetHeight(int value)
{
    height_ = value;
    stamp_.Renew();
}

void TCustomImageList::Clear()
{
    images_->List.clear();
    stamp_.Renew();
}

namespace {

int AddImage(std::vector<QImage>& list, const QImage& image, int width, int height)
{
    // A picture of another size is refused rather than scaled, so every stored image is exactly
    // width_ x height_.
    if (image.isNull() || image.width() != width || image.height() != height)
        return -1;
    // All stored images share one pixel format, whatever format they came in.
    list.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return static_cast<int>(list.size()) - 1;
}

} // namespace

int TCustomImageList::Add(const TBitmap& image)
{
    // Renewed before the add, so a refused image still renews the stamp.
    stamp_.Renew();
    return AddImage(images_->List, image.Image(), width_, height_);
}

int TCustomImageList::AddFromFile(const std::string& path)
{
    stamp_.Renew();
    // Through the pictures' own reading and decoding, with their limits.
    const auto bytes = ReadPictureFile(path);
    // Decoded with the default request, so it is counted in the picture budget but never refused
    // by it.
    const auto decoded = bytes ? TDecodedImage::Decode(*bytes) : nullptr;
    const QImage image = decoded ? decoded->Pixels() : QImage();
    // Only the first picture sets the list's size: a 24 x 24 file into an empty list makes Width
    // and Height 24 and is added, while a later 16 x 16 one returns -1.
    if (images_->List.empty() && !image.isNull()) {
        width_ = image.width();
        height_ = image.height();
    }
    return AddImage(images_->List, image, width_, height_);
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const
{
    // Negative or past-the-end indexes draw nothing.
    if (index >= 0 && index < Count())
        canvas.Painter().drawImage(x, y, images_->List[static_cast<std::size_t>(index)]);
}

void TCustomImageList::StretchDraw(TCanvas& canvas, const TRect& r, int index) const
{
    // An empty target rectangle draws nothing, as does a bad index.
    if (index >= 0 && index < Count() && !r.IsEmpty())
        canvas.Painter().drawImage(
            QRect(r.Left, r.Top, r.Width(), r.Height()), images_->List[static_cast<std::size_t>(index)]);
}

const TClassInfo& TImageList::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TImageList, TCustomImageList>("TImageList").Build();
    return info;
}

} // namespace htmlbtns
