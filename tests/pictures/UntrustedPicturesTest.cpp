// Pictures named by captions that the program did not write: one cache entry
// per file whatever its spelling, no bytes kept for what does not decode,
// bounded path matching, each folder listed once per caption, no wait on what
// is no regular file, tiling whose cost follows what is seen, and no change to
// the host program's own image settings.

#include "markup/CaptionPictures.h"
#include "pictures/PictureFixtures.h"

#include "platform/FolderListings.h"
#include "pictures/HTMLPicture.h"
#include "pictures/HTMLPictureCache.h"
#include "platform/PictureFiles.h"
#include "platform/Bitmap.h"
#include "platform/desktop/SystemIcons.h"
#include "platform/graphics/DecodedImage.h"
#include "platform/graphics/PictureMemory.h"
#include "platform/graphics/TiledDraw.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace htmlbtns::testing {
namespace {

namespace fs = std::filesystem;

class PictureFolder : public ::testing::Test {
protected:
    PictureFolder()
    {
        fs::create_directories(dir / "Sub");
        fs::copy_file(FixturePath("one-frame-20x20.gif"), dir / "Sub" / "Cpu.gif");
        fs::copy_file(FixturePath("not-an-image.bin"), dir / "broken.gif");
        fs::create_symlink(dir / "Sub" / "Cpu.gif", dir / "link.gif");
    }
    ~PictureFolder() override { fs::remove_all(dir); }
    std::string File(const std::string& rest) const { return "FILE://" + dir.string() + rest; }

    const fs::path dir = fs::temp_directory_path()
        / ("htmlbtns-untrusted-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(PictureFolder, EverySpellingOfOneFileSharesOneEntry)
{
    THTMLPictureCache cache;
    THTMLPicture* first = FindOrLoadPicture(cache, File("/Sub/Cpu.gif"));
    ASSERT_FALSE(first->Empty());
    for (const std::string spelling : {"/SUB/CPU.GIF", "/./Sub/././Cpu.gif", "/Sub/../Sub/cpu.GIF", "/link.gif"})
        EXPECT_EQ(FindOrLoadPicture(cache, File(spelling)), first) << spelling;
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(PictureFolder, AFileThatDoesNotDecodeKeepsNoBytes)
{
    THTMLPictureCache cache;
    THTMLPicture* broken = FindOrLoadPicture(cache, File("/broken.gif"));
    EXPECT_TRUE(broken->Empty());
    EXPECT_TRUE(broken->ImageData().empty());
    EXPECT_EQ(FindOrLoadPicture(cache, File("/broken.gif")), broken) << "not read again";
}

TEST_F(PictureFolder, PathsAreMadePlainBeforeTheyAreMatched)
{
    std::string detour;
    for (int i = 0; i < 5000; ++i)
        detour += "QT6/../";
    const auto found = FindPathIgnoringCase(dir.string() + "/" + detour + "SUB/CPU.GIF");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (dir / "Sub" / "Cpu.gif").string());

    std::string deep = dir.string();
    for (std::size_t i = 0; i < kMostPathParts; ++i)
        deep += "/d";
    EXPECT_EQ(FindPathIgnoringCase(deep + "/CPU.GIF"), std::nullopt);
}

// However many of a caption's pictures look in one folder, and however their
// paths reach it (here a link to "." followed up to 20 times), the caption
// lists it once. The engine upper-cases sources, so that every folder on the
// way is listed to match the lower-case names.
TEST_F(PictureFolder, EachFolderIsListedOncePerCaption)
{
    fs::create_symlink(".", dir / "here");
    std::string caption;
    for (int i = 0; i < 100; ++i)
        caption += "<IMG src=\"" + File("/missing" + std::to_string(i) + ".png") + "\">";
    std::string linked = "/";
    for (int i = 0; i < 20; ++i) {
        linked += "here/";
        caption += "<IMG src=\"" + File(linked + "missing.png") + "\">";
    }
    const auto folders = static_cast<std::uint64_t>(std::distance(dir.begin(), dir.end()));
    THTMLPictureCache cache;
    MarkupRequest request;
    request.Bounds = {0, 0, 200, 40};
    request.PictureCache = &cache;
    TBitmap bitmap(200, 40);
    const std::uint64_t before = FolderListingsRead();
    DrawMarkup(bitmap.Canvas(), caption, request);
    EXPECT_GE(FolderListingsRead() - before, 1u);
    EXPECT_LE(FolderListingsRead() - before, folders) << "the root and each folder down to " << dir;
}

// A folder's kept listing answers as reading it did: of names alike but for
// case, the least in byte order, whatever order the folder holds them in.
TEST_F(PictureFolder, AKeptListingChoosesAsTheFirstReading)
{
    for (int letters = 0; letters < 16; ++letters) { // "icon.gif" to "ICON.gif"
        std::string name = "icon.gif";
        for (int i = 0; i < 4; ++i)
            if (letters & (1 << i))
                name[i] = UpperAscii(name[i]);
        std::ofstream(dir / "Sub" / name) << name;
    }
    const TFolderListingScope scope;
    const std::uint64_t before = FolderListingsRead();
    for (int reading = 0; reading < 2; ++reading)
        EXPECT_EQ(FindPathIgnoringCase(dir.string() + "/Sub/ICON.GIF"), (dir / "Sub" / "ICON.gif").string()) << reading;
    EXPECT_EQ(FolderListingsRead() - before, 1u);
}

// What is no regular file gives no byte and never makes the reader wait: a
// FIFO without a writer, a link to one, a device, a folder, a /proc file. A
// link to a picture file still reads the file.
TEST_F(PictureFolder, OnlyRegularFilesAreReadAndNothingWaits)
{
    const fs::path fifo = dir / "pipe.gif";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir / "to-pipe.gif");
    for (const std::string& path : {fifo.string(), (dir / "to-pipe.gif").string(), std::string("/dev/zero"),
             (dir / "Sub").string(), std::string("/proc/self/environ")}) {
        auto read = std::async(std::launch::async, [path] { return ReadPictureFile(path); });
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // A writer that comes and goes lets a reader waiting on the FIFO go.
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << path << " waited";
        }
        const auto bytes = read.get();
        EXPECT_TRUE(!bytes || bytes->empty()) << path;
        EXPECT_FALSE(SystemIconThemeName(path).empty()) << path;
    }
    const auto linked = ReadPictureFile((dir / "link.gif").string());
    ASSERT_TRUE(linked);
    EXPECT_EQ(*linked, ReadPictureFile((dir / "Sub" / "Cpu.gif").string()));
    EXPECT_FALSE(linked->empty());
}

// Past its budget a cache refuses a picture, which keeps its size and holds
// nothing, rather than drop one that the caption shown still uses; nothing is
// decoded again while the caption stays. Once the caption changes, the
// pictures it no longer uses make room first, and a refused one is tried again.
TEST_F(PictureFolder, PastTheBudgetAPictureIsRefusedWithItsPlaceKept)
{
    const auto png = SolidPng(40, 30, clRed);
    for (const char* name : {"a.png", "b.png", "c.png"})
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    THTMLPictureCache cache;
    const auto entry = [&](const char* name) { return cache.PictureBySource(UpperCaseAscii(File(name))); };
    THTMLPicture* a = FindOrLoadPicture(cache, File("/A.PNG"));
    const std::size_t one = cache.HeldBytes();
    ASSERT_GE(one, 40u * 30u * 4u);
    cache.SetByteBudget(2 * one);
    THTMLPicture* b = FindOrLoadPicture(cache, File("/B.PNG"));
    THTMLPicture* c = FindOrLoadPicture(cache, File("/C.PNG"));
    EXPECT_FALSE(a->Refused() || b->Refused());
    EXPECT_TRUE(c->Refused());
    EXPECT_EQ(c->Width(), 40);
    EXPECT_EQ(c->Height(), 30);
    EXPECT_TRUE(c->ImageData().empty());
    EXPECT_EQ(cache.HeldBytes(), 2 * one);

    const std::uint64_t decodings = TDecodedImage::Decodings();
    for (int pass = 0; pass < 3; ++pass)
        for (THTMLPicture* p : {a, b, c})
            EXPECT_EQ(FindOrLoadPicture(cache, UpperCaseAscii(p->Source())), p);
    EXPECT_EQ(TDecodedImage::Decodings(), decodings) << "nothing decoded again while the caption stays";

    cache.CaptionChanged(); // to a caption of C and B
    c = FindOrLoadPicture(cache, File("/C.PNG"));
    EXPECT_FALSE(c->Refused());
    EXPECT_EQ(entry("/A.PNG"), nullptr) << "dropped: the new caption did not use it";
    EXPECT_FALSE(FindOrLoadPicture(cache, File("/B.PNG"))->Refused());
    EXPECT_EQ(cache.HeldBytes(), 2 * one);

    cache.SetByteBudget(0);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.HeldBytes(), 0u);
}

// A picture drawn smaller than its size is decoded at the half, quarter, ...
// that covers the device pixels drawn; drawn larger it is decoded again, once;
// its size, which the caption lays out with, stays.
TEST_F(PictureFolder, APictureDrawnSmallIsDecodedSmall)
{
    const auto png = SolidPng(400, 300, clLime);
    std::ofstream(dir / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    THTMLPictureCache cache;
    const std::string caption = "<IMG src=\"" + File("/photo.png") + "\" width=\"40\" height=\"30\">";
    TBitmap bitmap(60, 40);
    MarkupRequest request;
    request.Bounds = {0, 0, 60, 40};
    request.PictureCache = &cache;
    DrawMarkup(bitmap.Canvas(), caption, request);
    ASSERT_EQ(cache.Count(), 1);
    THTMLPicture* photo = cache.Pictures(0);
    EXPECT_EQ(photo->Width(), 400);
    EXPECT_EQ(photo->Height(), 300);
    EXPECT_EQ(photo->HeldBytes(), 50u * 38u * 4u + png.size()) << "400 x 300 halved three times";
    EXPECT_EQ(CountPixels(bitmap, {0, 0, 60, 40}, [](TColor c) { return c == clLime; }), 40 * 30);

    const std::uint64_t decodings = TDecodedImage::Decodings();
    EXPECT_EQ(FindOrLoadPicture(cache, File("/photo.png"), 20, 15), photo);
    EXPECT_EQ(FindOrLoadPicture(cache, File("/photo.png"), 50, 38), photo);
    EXPECT_EQ(TDecodedImage::Decodings(), decodings) << "the pixels held cover these";
    FindOrLoadPicture(cache, File("/photo.png"), 150, 100);
    EXPECT_EQ(photo->HeldBytes(), 200u * 150u * 4u + png.size());
    EXPECT_EQ(cache.HeldBytes(), photo->HeldBytes());
    FindOrLoadPicture(cache, File("/photo.png"), 40, 30);
    EXPECT_EQ(TDecodedImage::Decodings(), decodings + 1);
    EXPECT_EQ(photo->Width(), 400);
    FindOrLoadPicture(cache, File("/photo.png"));
    EXPECT_EQ(photo->HeldBytes(), 400u * 300u * 4u + png.size()) << "shown at its own size somewhere too";
}

// A tile taller than what is seen is cut to the rows seen, wherever the area
// starts: here 10 rows from the end of one tile and the start of the next.
TEST(TiledPictures, ATileLargerThanTheDeviceShowsTheRowsThatReachIt)
{
    constexpr int kRows = 5000;
    const auto colourOfRow = [](int y) { return RGB(y % 251, (y / 251) % 256, 7); };
    THTMLPicture tall;
    TMemoryStream stream(PngBytes(2, kRows, [&](int, int y) { return colourOfRow(y); }));
    tall.LoadFromStream(&stream);
    ASSERT_EQ(tall.Height(), kRows);

    TBitmap bitmap(40, 30);
    DrawTiled(bitmap.Canvas(), {0, 10 - kRows, 40, 30}, tall);
    for (const auto [x, y] : {std::array{0, 0}, std::array{5, 9}, std::array{39, 10}, std::array{20, 29}}) {
        const int row = (y - (10 - kRows)) % kRows;
        EXPECT_EQ(bitmap.Pixel(x, y), colourOfRow(row)) << x << "," << y;
    }
}

// An icon file's directory may give any size: the pixel limit holds each image
// to the size its own header gives, before a pixel is read, and the larger
// images read for a denser screen count in the budget, which may refuse them.
std::vector<std::uint8_t> Icon(const std::vector<std::pair<int, std::vector<std::uint8_t>>>& images)
{
    std::vector<std::uint8_t> bytes{0, 0, 1, 0, static_cast<std::uint8_t>(images.size()), 0};
    std::size_t offset = 6 + 16 * images.size();
    const auto put32 = [&](std::size_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (const auto& [claimed, data] : images) {
        bytes.insert(
            bytes.end(), {static_cast<std::uint8_t>(claimed), static_cast<std::uint8_t>(claimed), 0, 0, 1, 0, 32, 0});
        put32(data.size());
        put32(offset);
        offset += data.size();
    }
    for (const auto& image : images)
        bytes.insert(bytes.end(), image.second.begin(), image.second.end());
    return bytes;
}

TEST(DecodedImages, IconImagesAreHeldToTheLimitsByTheirOwnSize)
{
    // A PNG header of 5000 x 5000 (100 MB decoded) in an entry that says 32 x 32.
    std::vector<std::uint8_t> huge = SolidPng(8, 8, clRed);
    for (const int at : {16, 20}) {
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = 5000 >> 8;
        huge[at + 3] = 5000 & 0xFF;
    }
    const std::uint64_t decodings = TDecodedImage::Decodings();
    EXPECT_FALSE(TDecodedImage::Decode(Icon({{32, huge}})));
    const auto withHuge = Icon({{32, SolidPng(32, 32, clRed)}, {48, huge}});
    const auto shown = TDecodedImage::Decode(withHuge);
    ASSERT_TRUE(shown);
    TBitmap twice(32, 32, 2);
    shown->Draw(twice.Canvas(), {0, 0, 32, 32}, withHuge);
    EXPECT_EQ(TDecodedImage::Decodings(), decodings + 1) << "the 32 x 32 image alone: no 5000 x 5000 one is read";
    const auto size = ImageSizeOf(Icon({{32, huge}}));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Width, 5000);

    const auto icon = Icon({{32, SolidPng(32, 32, clRed)}, {64, SolidPng(64, 64, clLime)}});
    const std::size_t budget = TPictureMemory::Budget();
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room);
        const auto decoded = TDecodedImage::Decode(icon, {0, 0, true});
        ASSERT_TRUE(decoded);
        const std::size_t held = decoded->HeldBytes();
        EXPECT_EQ(held, 32u * 32u * 4u + icon.size());
        TPictureMemory::SetBudget(TPictureMemory::Held() + (room ? 64 * 64 * 4 : 0));
        TBitmap dense(32, 32, 2);
        decoded->Draw(dense.Canvas(), {0, 0, 32, 32}, icon);
        EXPECT_EQ(decoded->HeldBytes(), held + (room ? 64u * 64u * 4u : 0u));
        EXPECT_EQ(dense.Image().pixelColor(10, 10), room ? QColor(Qt::green) : QColor(Qt::red));
        TPictureMemory::SetBudget(budget);
    }
}

TEST(DecodedImages, SizeLimitIsReadFromTheHeaderAndQtsOwnIsLeftAlone)
{
    const int hostLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(300);
    EXPECT_TRUE(TDecodedImage::Decode(SolidPng(20, 20, clRed)));
    // A PNG of 4200 x 4200 (70 MB decoded): refused before a pixel is read.
    QImage large(4200, 4200, QImage::Format_RGB32);
    large.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "PNG");
    EXPECT_FALSE(TDecodedImage::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())}));
    EXPECT_EQ(QImageReader::allocationLimit(), 300);
    QImageReader::setAllocationLimit(hostLimit);
}

} // namespace
} // namespace htmlbtns::testing
