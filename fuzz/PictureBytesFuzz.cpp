// Loads any bytes as a picture, shows its frames and draws them (tiled too), and checks
// that the picture keeps the bytes exactly and selects frames as the GIF
// helpers define it.
//
// Every decoding goes through TDecodedImage::Decode, which reads the image's
// size from its header and refuses one past kAllocationLimitMB before a pixel
// is allocated; Qt's own allocation limit (the host program's) is never
// changed, which each input checks after loading.

#include "FuzzApplication.h"

#include "pictures/GifFrames.h"
#include "pictures/HTMLPicture.h"
#include "platform/Bitmap.h"
#include "platform/components/Exceptions.h"
#include "platform/graphics/DecodedImage.h"
#include "platform/graphics/Stream.h"
#include "platform/graphics/TiledDraw.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace htmlbtns {
namespace {

using TBytesView = std::span<const std::uint8_t>;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The picture raises these, and only these, for bytes it cannot show.
void RequireDecodingError(const Exception& e)
{
    const std::string_view message = e.what();
    Require(message == THTMLPicture::kInvalidFormatError || message == THTMLPicture::kAllocateError);
}

std::vector<std::size_t> MarkerPositions(TBytesView data)
{
    std::vector<std::size_t> at;
    for (std::size_t p = 0; p < data.size(); ++p)
        if (IsFrameMarker(data, p))
            at.push_back(p);
    return at;
}

// Frame selection as it is defined: the bytes before the first marker, then
// those from the marker of the frame on (none for a frame past the last); the
// first frame keeps everything. The offset is that of the frame's marker.
TGifFrame SelectedByDefinition(TBytesView data, const std::vector<std::size_t>& markers, int frame)
{
    TGifFrame f;
    const bool known = frame >= 1 && static_cast<std::size_t>(frame) <= markers.size();
    const std::size_t at = known ? markers[static_cast<std::size_t>(frame) - 1] : 0;
    if (known) {
        f.Left = ReadU16(data, at + 9);
        f.Top = ReadU16(data, at + 11);
    }
    if (frame <= 1 || markers.empty()) {
        f.Bytes.assign(data.begin(), data.end());
        return f;
    }
    f.Bytes.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(markers.front()));
    if (known)
        f.Bytes.insert(f.Bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.end());
    return f;
}

void CheckGifHelpers(TBytesView data, std::span<const int> frames)
{
    const std::vector<std::size_t> markers = MarkerPositions(data);
    Require(CountFrameMarkers(data) == static_cast<int>(markers.size()));
    for (const int frame : frames) {
        const TGifFrame selected = SelectGifFrame(data, frame);
        const TGifFrame expected = SelectedByDefinition(data, markers, frame);
        Require(selected.Bytes == expected.Bytes && selected.Left == expected.Left && selected.Top == expected.Top);
    }
}

// The image reader fills an image as large as the bytes declare for every
// decoding, up to the allocation limit: a quarter to half a second each at that
// size, for a file of a few bytes. An input may show one selection of such a
// size; larger selections past that one are only checked on the bytes.
constexpr std::int64_t kLargeArea = std::int64_t{1} << 20;

// What the reader will fill: the GIF screen, or the image size it reports
// before reading (a GIF frame's when the screen has no area).
std::int64_t DeclaredArea(const std::vector<std::uint8_t>& bytes)
{
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    const std::int64_t reported = size.isValid() ? std::int64_t{size.width()} * size.height() : 0;
    return std::max(reported, std::int64_t{ReadU16(bytes, 6)} * ReadU16(bytes, 8));
}

// Decides which frames an input shows, from the bytes each one selects: the
// picture decodes again only when those differ from the last ones.
class TDecodingBudget {
public:
    explicit TDecodingBudget(const std::vector<std::uint8_t>& whole) : last_(whole)
    {
        largeLeft_ = DeclaredArea(whole) > kLargeArea ? 0 : 1;
    }
    bool Allows(const std::vector<std::uint8_t>& selected)
    {
        if (selected == last_)
            return true;
        if (DeclaredArea(selected) > kLargeArea) {
            if (largeLeft_ == 0)
                return false;
            --largeLeft_;
        }
        last_ = selected;
        return true;
    }

private:
    std::vector<std::uint8_t> last_;
    int largeLeft_;
};

// Shows the picture's current frame at its own size, stretched, and as a
// caption's background: tiled over an area that starts off the canvas.
void DrawPicture(THTMLPicture& picture, TCanvas& canvas)
{
    canvas.Draw(1, 2, picture);
    canvas.StretchDraw(Rect(2, 1, 12, 9), picture);
    DrawTiled(canvas, Rect(-3, -5, 14, 11), picture);
}

void CheckShownFrame(THTMLPicture& picture, TBytesView data)
{
    if (picture.Empty() || picture.Width() <= 0)
        return;
    Require(picture.Height() > 0);
    if (IsGIF(data) && picture.FrameCount() > 0) {
        const TGifFrame f = SelectGifFrame(data, picture.Frame());
        Require(picture.FrameLeft() == f.Left && picture.FrameTop() == f.Top);
        Require(picture.ScreenWidth() == ReadU16(data, 6) && picture.ScreenHeight() == ReadU16(data, 8));
    }
}

void SetFrame(THTMLPicture& picture, int frame)
{
    try {
        picture.SetFrame(frame);
    } catch (const Exception& e) {
        RequireDecodingError(e);
    }
    Require(picture.Frame() == frame);
}

} // namespace
} // namespace htmlbtns

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    htmlbtns::EnsureFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace htmlbtns;
    static TBitmap bitmap(16, 12);
    static const int hostLimit = QImageReader::allocationLimit(); // read before any decoding
    const TBytesView bytes(data, size);
    const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());

    THTMLPicture picture;
    TMemoryStream in(input);
    in.SetPosition(size / 2); // the picture reads from the first byte whatever the position
    try {
        picture.LoadFromStream(&in);
    } catch (const Exception& e) {
        RequireDecodingError(e);
    }
    Require(QImageReader::allocationLimit() == hostLimit);
    Require(picture.ImageData() == input);
    const int frameCount = picture.FrameCount();
    Require(frameCount == (IsGIF(bytes) ? CountFrameMarkers(bytes) : -1));
    CheckShownFrame(picture, bytes);
    DrawPicture(picture, bitmap.Canvas());

    // The usual suspects around the ends, and a frame the input chooses. Frames
    // 1 and 0 show the whole file (as every frame does without frame markers):
    // they come first, together, since the picture decodes once for frames
    // that show the same bytes.
    const int chosen = size == 0 ? 3 : static_cast<int>(data[size - 1] % 8) - 2;
    const int frames[] = {1, 0, frameCount, 2, frameCount + 1, chosen};
    TDecodingBudget budget(input);
    for (const int frame : frames) {
        if (!budget.Allows(frameCount > 0 ? SelectGifFrame(bytes, frame).Bytes : input))
            continue;
        SetFrame(picture, frame);
        CheckShownFrame(picture, bytes);
        DrawPicture(picture, bitmap.Canvas());
    }
    CheckGifHelpers(bytes, frames);

    TMemoryStream out;
    picture.SaveToStream(&out);
    Require(out.Bytes() == input);
    return 0;
}
