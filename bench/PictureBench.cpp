// Pictures against Qt's image reader on the same bytes. Ours: a THTMLPicture
// loading from a TMemoryStream. LoadFromStream (and SetFrame) decode at once
// into the image the picture draws, so loading and reading Width and Height is
// the counterpart of QImageReader::read() giving a QImage; drawing is timed
// apart, as THTMLPicture::Draw on a bitmap's canvas against
// QPainter::drawImage of the reader's image.

#include "BenchNames.h"

#include "pictures/HTMLPicture.h"
#include "platform/Bitmap.h"
#include "platform/graphics/DecodedImage.h"
#include "platform/graphics/Stream.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace htmlbtns::bench {

namespace {

struct PictureCase {
    const char* Name;
    const char* File;
    int Frame; // 1-based, as THTMLPicture::Frame
};

const PictureCase kCases[] = {
    {"icon, the 32x32 of three sizes", "several-sizes.ico", 1},
    {"GIF 20x20, one frame", "one-frame-20x20.gif", 1},
    {"GIF 30x20, frame 3 of three", "three-frames.gif", 3},
};

std::vector<std::uint8_t> ReadFixture(const char* file)
{
    std::ifstream in(std::string(HTMLBTNS_PICTURE_FIXTURES) + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture's bytes, read once, and the icon image ours picks, so that the
// reader jumps to the same one.
struct LoadedCase {
    const PictureCase* Case;
    std::vector<std::uint8_t> Bytes;
    QByteArray Data;
    int IconImage;
};

LoadedCase Load(const PictureCase& c)
{
    LoadedCase loaded{&c, ReadFixture(c.File), {}, -1};
    loaded.Data =
        QByteArray(reinterpret_cast<const char*>(loaded.Bytes.data()), static_cast<qsizetype>(loaded.Bytes.size()));
    loaded.IconImage = ChooseIconImage(loaded.Bytes);
    return loaded;
}

QImage ReadWithQt(const LoadedCase& c)
{
    QBuffer buffer;
    buffer.setData(c.Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (c.IconImage > 0)
        reader.jumpToImage(c.IconImage);
    // The GIF reader cannot jump; it reaches a frame by reading those before.
    QImage image;
    for (int frame = 1; frame <= c.Case->Frame; ++frame)
        image = reader.read();
    return image;
}

void LoadOurs(THTMLPicture& picture, TMemoryStream& stream, int frame)
{
    picture.LoadFromStream(&stream);
    if (frame != 1)
        picture.SetFrame(frame);
}

// Both sides must show the same image, or the figures compare nothing.
bool SameSize(const LoadedCase& c, benchmark::State& state)
{
    if (c.Bytes.empty()) {
        state.SkipWithError("picture fixture not found");
        return false;
    }
    TMemoryStream stream(c.Bytes);
    THTMLPicture picture;
    try {
        LoadOurs(picture, stream, c.Case->Frame);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
    const QImage image = ReadWithQt(c);
    if (!image.isNull() && image.width() == picture.Width() && image.height() == picture.Height())
        return true;
    state.SkipWithError("ours and Qt's image reader decode different images");
    return false;
}

void OurDecode(benchmark::State& state, const LoadedCase& c)
{
    if (!SameSize(c, state))
        return;
    TMemoryStream stream(c.Bytes);
    for (auto _ : state) {
        THTMLPicture picture;
        LoadOurs(picture, stream, c.Case->Frame);
        benchmark::DoNotOptimize(picture.Width() + picture.Height());
    }
}

void QtDecode(benchmark::State& state, const LoadedCase& c)
{
    if (!SameSize(c, state))
        return;
    for (auto _ : state) {
        const QImage image = ReadWithQt(c);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void OurDraw(benchmark::State& state, const LoadedCase& c)
{
    if (!SameSize(c, state))
        return;
    TMemoryStream stream(c.Bytes);
    THTMLPicture picture;
    LoadOurs(picture, stream, c.Case->Frame);
    TBitmap bitmap(picture.Width(), picture.Height());
    const TRect r{0, 0, picture.Width(), picture.Height()};
    for (auto _ : state) {
        picture.Draw(bitmap.Canvas(), r);
        benchmark::ClobberMemory();
    }
}

void QtDraw(benchmark::State& state, const LoadedCase& c)
{
    if (!SameSize(c, state))
        return;
    const QImage image = ReadWithQt(c);
    QImage target(image.size(), QImage::Format_RGB32); // as TBitmap paints into
    target.fill(Qt::white);
    QPainter painter(&target);
    const QRect r(QPoint(0, 0), image.size());
    for (auto _ : state) {
        painter.drawImage(r, image);
        benchmark::ClobberMemory();
    }
}

void Register(const char* figure, const LoadedCase& c, void (*run)(benchmark::State&, const LoadedCase&))
{
    benchmark::RegisterBenchmark(BenchName(figure, c.Case->Name).c_str(), [&c, run](benchmark::State& state) {
        run(state, c);
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

const std::vector<std::string>& PictureCaseNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const PictureCase& c : kCases)
            v.emplace_back(c.Name);
        return v;
    }();
    return names;
}

void RegisterPictureBenchmarks()
{
    static const std::vector<LoadedCase> loaded = [] {
        std::vector<LoadedCase> v;
        for (const PictureCase& c : kCases)
            v.push_back(Load(c));
        return v;
    }();
    for (const LoadedCase& c : loaded) {
        Register(figure::OurPictureDecode, c, OurDecode);
        Register(figure::QtPictureDecode, c, QtDecode);
        Register(figure::OurPictureDraw, c, OurDraw);
        Register(figure::QtPictureDraw, c, QtDraw);
    }
}

} // namespace htmlbtns::bench
