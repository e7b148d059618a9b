// Pictures named by captions that the program did not write: one cache entry
// per file whatever its spelling, no bytes kept for what does not decode,
// bounded path matching, each folder listed once per caption, no wait on what
// is no regular file, tiling whose cost follows what is seen, and no change to
// the host program's own image settings.

#include "markup/CaptionPictures.h"
#include "pictures/PictureFixtures.h"

#include "pictures/FolderListings.h"
#include "pictures/HTMLPicture.h"
#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureFiles.h"
#include "platform/Bitmap.h"
#include "platform/desktop/SystemIcons.h"
#include "platform/graphics/DecodedImage.h"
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

    const fs::path dir = fs::temp_directory_path() /
        ("htmlbtns-untrusted-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

// Past its budget a cache drops the pictures used least recently, never the
// one it was asked for; a dropped picture loads again when asked for.
TEST_F(PictureFolder, PicturesStayWithinTheCachesByteBudget)
{
    const auto png = SolidPng(40, 40, clRed);
    for (const char* name : {"a.png", "b.png", "c.png"})
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
            static_cast<std::streamsize>(png.size()));
    THTMLPictureCache cache;
    THTMLPicture* a = FindOrLoadPicture(cache, File("/A.PNG"));
    const std::size_t one = cache.HeldBytes();
    ASSERT_GE(one, 40u * 40u * 4u);
    cache.SetByteBudget(2 * one);
    FindOrLoadPicture(cache, File("/B.PNG"));
    EXPECT_EQ(FindOrLoadPicture(cache, File("/A.PNG")), a) << "kept, and now used last";
    THTMLPicture* c = FindOrLoadPicture(cache, File("/C.PNG"));
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.HeldBytes(), 2 * one);
    EXPECT_EQ(FindOrLoadPicture(cache, File("/A.PNG")), a);
    EXPECT_NE(cache.IndexOf(c), -1);
    EXPECT_EQ(cache.PictureBySource(File("/B.PNG")), nullptr) << "B was used least recently";

    cache.SetByteBudget(0);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.HeldBytes(), 0u);
    EXPECT_FALSE(FindOrLoadPicture(cache, File("/B.PNG"))->Empty()) << "loaded again, though past the budget";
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
