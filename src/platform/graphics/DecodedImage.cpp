#include "DecodedImage.h"

#include "platform/Canvas.h"
#include "platform/CanvasPainting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace htmlbtns {

struct TDecodedImage::Impl {
    QImage Image;
    // An icon file's images larger than Image, smallest first: a device with
    // more pixels than ours draws from the largest that it holds unscaled.
    // Read when such a device first draws, since most never do.
    bool IconFile = false;
    mutable std::optional<std::vector<QImage>> Larger;
};

TDecodedImage::TDecodedImage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TDecodedImage::~TDecodedImage() = default;

int TDecodedImage::Width() const { return impl_->Image.width(); }
int TDecodedImage::Height() const { return impl_->Image.height(); }

namespace {

int ReadU16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(ReadU16(b, at)) | static_cast<std::uint32_t>(ReadU16(b, at + 2)) << 16;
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
        : Data(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())))
    {
        Buffer.setData(Data);
        Buffer.open(QIODevice::ReadOnly);
        Reader.setDevice(&Buffer);
        Reader.setDecideFormatFromContent(true);
    }
    QByteArray Data;
    QBuffer Buffer;
    QImageReader Reader;
};

struct IconEntry {
    int Index, Width, Height, Depth;
};

// The entries of an icon directory that has been found whole.
std::vector<IconEntry> IconEntries(std::span<const std::uint8_t> bytes)
{
    std::vector<IconEntry> entries;
    const int count = ReadU16(bytes, 4);
    for (int i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * static_cast<std::size_t>(i);
        int depth = ReadU16(bytes, e + 6);
        if (depth == 0) { // older files give the colour count instead
            const int colours = bytes[e + 2];
            depth = colours == 0 ? 8 : colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
        }
        entries.push_back({i, bytes[e] == 0 ? 256 : bytes[e], bytes[e + 1] == 0 ? 256 : bytes[e + 1], depth});
    }
    return entries;
}

// Whether an image of the size its header gives may be decoded: read before
// any pixel is, so that the library never changes Qt's own limit, which is
// the host program's. A size the header does not tell is left to Qt's limit.
bool WithinAllocationLimit(QSize size)
{
    constexpr long long kLimitBytes = static_cast<long long>(TDecodedImage::kAllocationLimitMB) << 20;
    return !size.isValid() || static_cast<long long>(size.width()) * size.height() * 4 <= kLimitBytes;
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
    if (!r.Reader.read(&image))
        return {};
    ApplyMaskOf24BitIcon(image, bytes, index);
    return image;
}

// The images of the icon file larger than the one shown at our resolution,
// one of each size, smallest first.
std::vector<QImage> LargerIconImages(std::span<const std::uint8_t> bytes, QSize shown)
{
    // (area, width) -> the entry of that size with the deepest colours
    std::map<std::pair<int, int>, IconEntry> bySize;
    for (const IconEntry& e : IconEntries(bytes)) {
        if (e.Width <= shown.width() || e.Height <= shown.height())
            continue;
        const auto [kept, added] = bySize.emplace(std::make_pair(e.Width * e.Height, e.Width), e);
        if (!added && e.Depth > kept->second.Depth)
            kept->second = e;
    }
    std::vector<QImage> larger;
    for (const auto& [size, entry] : bySize) {
        if (larger.size() == kMostLargerIconImages)
            break;
        if (!WithinAllocationLimit({entry.Width, entry.Height}))
            break;
        QImage image = ReadIconImage(bytes, entry.Index);
        if (!image.isNull() && image.width() > shown.width() && image.height() > shown.height())
            larger.push_back(std::move(image));
    }
    return larger;
}

} // namespace

void TDecodedImage::Draw(TCanvas& canvas, const TRect& r, std::span<const std::uint8_t> decodedFrom) const
{
    if (r.IsEmpty())
        return;
    const QImage* image = &impl_->Image;
    if (const qreal ratio = DevicePixelRatio(canvas.Painter()); ratio > 1 && impl_->IconFile) {
        if (!impl_->Larger)
            impl_->Larger = LargerIconImages(decodedFrom, impl_->Image.size());
        for (const QImage& larger : *impl_->Larger)
            if (larger.width() <= r.Width() * ratio && larger.height() <= r.Height() * ratio)
                image = &larger;
    }
    canvas.Painter().drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), *image);
}

int ChooseIconImage(std::span<const std::uint8_t> bytes)
{
    // ICONDIR: reserved 0, type 1 (icon) or 2 (cursor), count; then 16-byte entries.
    if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || (ReadU16(bytes, 2) != 1 && ReadU16(bytes, 2) != 2))
        return -1;
    const int count = ReadU16(bytes, 4);
    if (count == 0 || bytes.size() < 6 + 16 * static_cast<std::size_t>(count))
        return -1;
    int best32 = -1, best32Depth = -1, largest = 0, largestArea = -1;
    for (const IconEntry& e : IconEntries(bytes)) {
        if (e.Width == 32 && e.Height == 32 && e.Depth > best32Depth) {
            best32 = e.Index;
            best32Depth = e.Depth;
        }
        if (e.Width * e.Height > largestArea) {
            largest = e.Index;
            largestArea = e.Width * e.Height;
        }
    }
    return best32 >= 0 ? best32 : largest;
}

std::optional<TImageSize> ImageSizeOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    BytesReader r(bytes);
    if (const int index = ChooseIconImage(bytes); index > 0)
        r.Reader.jumpToImage(index);
    const QSize size = r.Reader.size();
    if (!size.isValid())
        return std::nullopt;
    return TImageSize{size.width(), size.height()};
}

std::shared_ptr<const TDecodedImage> TDecodedImage::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return nullptr;
    BytesReader r(bytes);
    // The icon directory is checked by hand rather than by asking the reader
    // for its format, which reads the whole directory and every image header
    // again: no format that the reader knows begins as an icon directory does.
    const int iconIndex = ChooseIconImage(bytes);
    const bool icon = iconIndex >= 0;
    if (iconIndex > 0)
        r.Reader.jumpToImage(iconIndex);
    if (!WithinAllocationLimit(r.Reader.size()))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    if (!r.Reader.read(&impl->Image) || impl->Image.isNull())
        return nullptr;
    if (icon) {
        ApplyMaskOf24BitIcon(impl->Image, bytes, iconIndex);
        impl->IconFile = true;
    }
    return std::make_shared<const TDecodedImage>(std::move(impl));
}

} // namespace htmlbtns
