#include "DecodedImage.h"

#include "platform/Canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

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
    if (reader.format() == "ico" || reader.format() == "cur") {
        if (const int index = ChooseIconImage(bytes); index > 0)
            reader.jumpToImage(index);
    }
    auto impl = std::make_unique<Impl>();
    if (!reader.read(&impl->Image) || impl->Image.isNull())
        return nullptr;
    return std::make_shared<const TDecodedImage>(std::move(impl));
}

} // namespace htmlbtns
