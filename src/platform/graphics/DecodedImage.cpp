#include "DecodedImage.h"

#include "FileBytes.h"
#include "PictureMemory.h"

#include "platform/Canvas.h"
#include "platform/CanvasPainting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <vector>

namespace htmlbtns {

struct TDecodedImage::Impl {
    QImage Image;
    QSize Own; // the image's own size, which Image may hold fewer pixels of
    bool Refused = false;
    bool Scaled = false; // decoded smaller than Own, for drawing smaller
    bool WithinBudget = false;
    std::size_t SourceBytes = 0;
    TPictureBytes Held;
    // An icon file's images larger than Image, smallest first: a device with
    // more pixels than ours draws from the largest that it holds unscaled.
    // Read when such a device first draws, since most never do.
    bool IconFile = false;
    mutable std::optional<std::vector<QImage>> Larger;
    mutable std::vector<TPictureBytes> LargerHeld;
};

TDecodedImage::TDecodedImage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { }
TDecodedImage::~TDecodedImage() = default;

int TDecodedImage::Width() const { return impl_->Own.width(); }
int TDecodedImage::Height() const { return impl_->Own.height(); }
bool TDecodedImage::Refused() const { return impl_->Refused; }
const QImage& TDecodedImage::Pixels() const { return impl_->Image; }

std::size_t TDecodedImage::HeldBytes() const
{
    std::size_t bytes = impl_->Held.Bytes();
    for (const TPictureBytes& larger : impl_->LargerHeld)
        bytes += larger.Bytes();
    return bytes;
}

namespace {

std::atomic<std::uint64_t> decodings{0};

std::size_t PixelBytes(QSize size)
{
    return size.isValid() ? static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4 : 0;
}

// Qt's icon reader takes a 24-bit icon image as opaque and skips its AND mask,
// so the corners that the mask leaves transparent would draw black. Applies
// the mask of directory entry `index` when it is such an image of image's size.
void ApplyMaskOf24BitIcon(QImage& image, std::span<const std::uint8_t> bytes, int index)
{
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
    const std::size_t size = ReadU32(bytes, entry + 8), offset = ReadU32(bytes, entry + 12);
    if (offset > bytes.size() || size > bytes.size() - offset || size < 40)
        return;
    const auto dib = bytes.subspan(offset, size);
    const int width = image.width(), height = image.height();
    // A BITMAPINFOHEADER of 24 bits, uncompressed, whose height counts the mask's rows too.
    if (ReadU32(dib, 0) != 40 || ReadU16(dib, 14) != 24 || ReadU32(dib, 16) != 0
        || static_cast<int>(ReadU32(dib, 4)) != width || static_cast<int>(ReadU32(dib, 8)) != 2 * height)
        return;
    const std::size_t colourRow = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t maskStart = 40 + colourRow * height;
    if (maskStart > dib.size() || maskRow * height > dib.size() - maskStart)
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = dib.data() + maskStart + maskRow * (height - 1 - y); // bottom-up
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            if (row[x / 8] & (0x80 >> (x % 8)))
                pixels[x] = 0;
    }
}

// An image reader over bytes held elsewhere, which decides the format from
// the bytes themselves.
struct BytesReader {
    explicit BytesReader(std::span<const std::uint8_t> bytes)
        : Data(
            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())))
    {
        Buffer.setData(Data);
        Buffer.open(QIODevice::ReadOnly);
        Reader.setDevice(&Buffer);
        Reader.setDecideFormatFromContent(true);
    }
    bool Read(QImage& image)
    {
        ++decodings;
        return Reader.read(&image) && !image.isNull();
    }
    QByteArray Data;
    QBuffer Buffer;
    QImageReader Reader;
};

// Whether an image of the size its header gives may be decoded: read before
// any pixel is, so that the library never changes Qt's own limit, which is
// the host program's. A size the header does not tell is left to Qt's limit.
bool WithinAllocationLimit(QSize size)
{
    constexpr std::size_t kLimitBytes = std::size_t{TDecodedImage::kAllocationLimitMB} << 20;
    return PixelBytes(size) <= kLimitBytes;
}

// The size an icon entry's image really has: its own header's, else the directory's.
QSize EntrySize(const TIconEntry& e)
{
    return e.ImageWidth > 0 && e.ImageHeight > 0 ? QSize(e.ImageWidth, e.ImageHeight) : QSize(e.Width, e.Height);
}

// The size the bytes declare (of the image Decode takes from an icon file),
// invalid when the header does not tell. Moves the reader to that image.
QSize DeclaredSize(BytesReader& r, std::span<const std::uint8_t> bytes, int iconIndex)
{
    if (iconIndex < 0)
        return r.Reader.size();
    if (iconIndex > 0)
        r.Reader.jumpToImage(iconIndex);
    return EntrySize(IconEntries(bytes)[static_cast<std::size_t>(iconIndex)]);
}

// What an image of size own is decoded at for drawing at drawn device pixels:
// halved while the half still covers them, so that a picture drawn at many
// sizes is decoded at few.
QSize DecodedSizeFor(QSize own, int drawnWidth, int drawnHeight)
{
    if (!own.isValid() || drawnWidth < 1 || drawnHeight < 1)
        return own;
    QSize size = own;
    while (size.width() > 1 && size.height() > 1 && (size.width() + 1) / 2 >= drawnWidth
        && (size.height() + 1) / 2 >= drawnHeight)
        size = QSize((size.width() + 1) / 2, (size.height() + 1) / 2);
    return size;
}

TPictureBytes Hold(std::size_t bytes, bool withinBudget, std::size_t mostBytes = SIZE_MAX)
{
    if (!withinBudget)
        return TPictureBytes::Charge(bytes);
    return bytes <= mostBytes ? TPictureBytes::Reserve(bytes) : TPictureBytes();
}

// At most this many larger images are kept of one icon file (16, 32, 48, 64,
// 128 and 256 pixels are the sizes icon files hold).
constexpr std::size_t kMostLargerIconImages = 6;

// Reads entry index of the icon file in bytes, with its mask applied; null
// when it cannot be read.
QImage ReadIconImage(std::span<const std::uint8_t> bytes, int index)
{
    BytesReader r(bytes);
    QImage image;
    if (index > 0 && !r.Reader.jumpToImage(index))
        return {};
    if (!r.Read(image))
        return {};
    ApplyMaskOf24BitIcon(image, bytes, index);
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

std::uint64_t TDecodedImage::Decodings() { return decodings; }

bool TDecodedImage::Covers(int width, int height) const
{
    const QImage& image = impl_->Image;
    return impl_->Refused || !impl_->Scaled || (image.width() >= width && image.height() >= height);
}

std::size_t TDecodedImage::BytesFor(int width, int height) const
{
    const QSize size = impl_->IconFile ? impl_->Own : DecodedSizeFor(impl_->Own, width, height);
    return PixelBytes(size) + impl_->SourceBytes;
}

// The images of the icon file larger than the one shown at our resolution,
// one of each size, smallest first, as far as the limits allow.
static std::vector<QImage> LargerIconImages(
    std::span<const std::uint8_t> bytes, QSize shown, bool withinBudget, std::vector<TPictureBytes>& held)
{
    // (area, width) -> the entry of that size with the deepest colours
    std::map<std::pair<long long, int>, TIconEntry> bySize;
    for (const TIconEntry& e : IconEntries(bytes)) {
        const QSize size = EntrySize(e);
        if (size.width() <= shown.width() || size.height() <= shown.height() || !WithinAllocationLimit(size))
            continue;
        const auto [kept, added] =
            bySize.emplace(std::make_pair(static_cast<long long>(size.width()) * size.height(), size.width()), e);
        if (!added && e.Depth > kept->second.Depth)
            kept->second = e;
    }
    std::vector<QImage> larger;
    for (const auto& [size, entry] : bySize) {
        if (larger.size() == kMostLargerIconImages)
            break;
        TPictureBytes share = Hold(PixelBytes(EntrySize(entry)), withinBudget);
        if (!share.Granted())
            break;
        QImage image = ReadIconImage(bytes, entry.Index);
        if (!image.isNull() && image.width() > shown.width() && image.height() > shown.height()) {
            larger.push_back(std::move(image));
            held.push_back(std::move(share));
        }
    }
    return larger;
}

void TDecodedImage::Draw(TCanvas& canvas, const TRect& r, std::span<const std::uint8_t> decodedFrom) const
{
    if (r.IsEmpty() || impl_->Image.isNull())
        return;
    const QImage* image = &impl_->Image;
    if (const qreal ratio = DevicePixelRatio(canvas.Painter()); ratio > 1 && impl_->IconFile) {
        if (!impl_->Larger)
            impl_->Larger = LargerIconImages(decodedFrom, impl_->Image.size(), impl_->WithinBudget, impl_->LargerHeld);
        for (const QImage& larger : *impl_->Larger)
            if (larger.width() <= r.Width() * ratio && larger.height() <= r.Height() * ratio)
                image = &larger;
    }
    canvas.Painter().drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), *image);
}

std::optional<TImageSize> ImageSizeOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    BytesReader r(bytes);
    const QSize size = DeclaredSize(r, bytes, ChooseIconImage(bytes));
    if (!size.isValid())
        return std::nullopt;
    return TImageSize{size.width(), size.height()};
}

std::shared_ptr<const TDecodedImage> TDecodedImage::Decode(
    std::span<const std::uint8_t> bytes, const TDecodeRequest& request)
{
    if (bytes.empty())
        return nullptr;
    BytesReader r(bytes);
    // The icon directory is checked by hand rather than by asking the reader
    // for its format, which reads the whole directory and every image header
    // again: no format that the reader knows begins as an icon directory does.
    const int iconIndex = ChooseIconImage(bytes);
    const bool icon = iconIndex >= 0;
    const QSize own = DeclaredSize(r, bytes, iconIndex);
    if (!WithinAllocationLimit(own))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->Own = own;
    impl->IconFile = icon;
    impl->WithinBudget = request.WithinBudget;
    impl->SourceBytes = bytes.size();
    // An icon's mask fits its image's own size only.
    const QSize size = icon ? own : DecodedSizeFor(own, request.DrawnWidth, request.DrawnHeight);
    impl->Scaled = size != own;
    if (impl->Scaled)
        r.Reader.setScaledSize(size);
    impl->Held = Hold(PixelBytes(size) + bytes.size(), request.WithinBudget, request.MostBytes);
    if (!impl->Held.Granted()) {
        impl->Refused = true;
        return std::make_shared<const TDecodedImage>(std::move(impl));
    }
    if (!r.Read(impl->Image))
        return nullptr;
    // At its own size, the image is what the decoder gave, whatever the header said.
    if (!impl->Scaled)
        impl->Own = impl->Image.size();
    // A header that told less than the image holds, or nothing: counted anew.
    if (const std::size_t held = PixelBytes(impl->Image.size()) + bytes.size(); held > impl->Held.Bytes()) {
        impl->Held = TPictureBytes();
        impl->Held = Hold(held, request.WithinBudget, request.MostBytes);
        if (!impl->Held.Granted()) {
            impl->Image = QImage();
            impl->Refused = true;
        }
    }
    if (icon && !impl->Refused)
        ApplyMaskOf24BitIcon(impl->Image, bytes, iconIndex);
    // Painted in premultiplied form: converted here, in place, rather than
    // into a copy of the whole image on every paint.
    if (impl->Image.format() == QImage::Format_ARGB32)
        impl->Image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return std::make_shared<const TDecodedImage>(std::move(impl));
}

} // namespace htmlbtns
