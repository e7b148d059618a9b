#include "DecodedImage.h"

#include "platform/Canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace htmlbtns {

struct TDecodedImage::Impl {
    QImage Image;
};

TDecodedImage::TDecodedImage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TDecodedImage::~TDecodedImage() = default;

int TDecodedImage::Width() const { return impl_->Image.width(); }
int TDecodedImage::Height() const { return impl_->Image.height(); }

void TDecodedImage::Draw(TCanvas& canvas, const TRect& r) const
{
    if (r.IsEmpty())
        return;
    canvas.Painter().drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), impl_->Image);
}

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

} // namespace

int ChooseIconImage(std::span<const std::uint8_t> bytes)
{
    // ICONDIR: reserved 0, type 1 (icon) or 2 (cursor), count; then 16-byte entries.
    if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || (ReadU16(bytes, 2) != 1 && ReadU16(bytes, 2) != 2))
        return -1;
    const int count = ReadU16(bytes, 4);
    if (count == 0 || bytes.size() < 6 + 16 * static_cast<std::size_t>(count))
        return -1;
    int best32 = -1, best32Depth = -1, largest = 0, largestArea = -1;
    for (int i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * static_cast<std::size_t>(i);
        const int w = bytes[e] == 0 ? 256 : bytes[e];
        const int h = bytes[e + 1] == 0 ? 256 : bytes[e + 1];
        int depth = ReadU16(bytes, e + 6);
        if (depth == 0) { // older files give the colour count instead
            const int colours = bytes[e + 2];
            depth = colours == 0 ? 8 : colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
        }
        if (w == 32 && h == 32 && depth > best32Depth) {
            best32 = i;
            best32Depth = depth;
        }
        if (w * h > largestArea) {
            largest = i;
            largestArea = w * h;
        }
    }
    return best32 >= 0 ? best32 : largest;
}

std::shared_ptr<const TDecodedImage> TDecodedImage::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return nullptr;
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
        static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const bool icon = reader.format() == "ico" || reader.format() == "cur";
    const int iconIndex = icon ? std::max(ChooseIconImage(bytes), 0) : 0;
    if (iconIndex > 0)
        reader.jumpToImage(iconIndex);
    auto impl = std::make_unique<Impl>();
    if (!reader.read(&impl->Image) || impl->Image.isNull())
        return nullptr;
    if (icon && ChooseIconImage(bytes) >= 0)
        ApplyMaskOf24BitIcon(impl->Image, bytes, iconIndex);
    return std::make_shared<const TDecodedImage>(std::move(impl));
}

} // namespace htmlbtns
