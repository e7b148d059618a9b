#include "PictureFixtures.h"

#include "pictures/DownLoadThread.h"
#include "pictures/HTMLPictureCache.h"
#include "platform/PictureFiles.h"
#include "platform/components/Exceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace htmlbtns {
namespace {

using testing::FixturePath;

// The first lookup loads and caches the picture. The second returns the same pointer without
// adding one.
TEST(PictureCache, ResourceSourceIsLoadedOnceAndFoundAgain)
{
    THTMLPictureCache cache;
    THTMLPicture* first = FindOrLoadPicture(cache, "RES://ICON");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(first->Source(), "RES://ICON");
    EXPECT_FALSE(first->Empty());
    EXPECT_EQ(first->Width(), 32);
    EXPECT_EQ(FindOrLoadPicture(cache, "RES://ICON"), first);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.PictureBySource("res://icon"), nullptr); // letter case matters
}

TEST(PictureCache, SourcesThatLoadNothingLeaveOneEmptyPicture)
{
    struct Case {
        const char* Source;
        const char* DownloadURL;
    };
    // None of these sources loads any bytes. The HTTP source is only recorded in DownloadURL,
    // since a cached picture never starts a download.
    const Case cases[] = {
        {"RES://", ""}, {"RES://MISSING", ""}, {"FILE:///NO/SUCH/FILE.GIF", ""},
        {"HTTP://EXAMPLE.ORG/A.GIF", "HTTP://EXAMPLE.ORG/A.GIF"}, // recorded, never fetched
    };
    for (const Case& c : cases) {
        THTMLPictureCache cache;
        // Comparing thread counts before and after shows the lookup started no thread.
        const int threadsBefore = TThread::RunningCount();
        THTMLPicture* p = FindOrLoadPicture(cache, c.Source);
        ASSERT_NE(p, nullptr) << c.Source;
        EXPECT_TRUE(p->Empty()) << c.Source;
        EXPECT_EQ(p->Source(), c.Source);
        EXPECT_EQ(p->DownloadURL(), c.DownloadURL);
        EXPECT_FALSE(p->DownloadStarted());
        EXPECT_EQ(TThread::RunningCount(), threadsBefore); // no download thread
        EXPECT_EQ(FindOrLoadPicture(cache, c.Source), p);
        EXPECT_EQ(cache.Count(), 1);
    }
}

// An undecodable resource raises, but its picture stays cached with bytes and width 0.
TEST(PictureCache, UndecodableResourceRaisesAndStaysCached)
{
    THTMLPictureCache cache;
    EXPECT_THROW(FindOrLoadPicture(cache, "RES://BROKEN"), Exception);
    ASSERT_EQ(cache.Count(), 1);
    THTMLPicture* p = cache.Pictures(0);
    EXPECT_FALSE(p->Empty());
    EXPECT_EQ(p->Width(), 0);
    EXPECT_EQ(FindOrLoadPicture(cache, "RES://BROKEN"), p); // not loaded again
}

TEST(PictureCache, AsynchronousAddressStartsOneThreadThatEndsByItself)
{
    THTMLPicture picture;
    ASSERT_TRUE(picture.AsyncDownload());
    // This starts a download because AsyncDownload defaults to true. The address is upper-cased
    // into DownloadURL, and Source is left empty.
    picture.LoadFromSource("http://example.org/a.gif");
    EXPECT_TRUE(picture.DownloadStarted());
    EXPECT_EQ(picture.DownloadURL(), "HTTP://EXAMPLE.ORG/A.GIF");
    EXPECT_EQ(picture.Source(), ""); // so no cache finds it by that text
    // The second call with the same address may run while the first download is still going.
    // WaitForAll must then find every thread ended, and the picture still Empty.
    picture.LoadFromSource("http://example.org/a.gif");
    TThread::WaitForAll();
    EXPECT_EQ(TThread::RunningCount(), 0);
    EXPECT_TRUE(picture.Empty());
}

TEST(PictureCache, FileSourcesMatchPathsWithoutLetterCaseAndEachCacheLoadsItsOwn)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "htmlbtns-cache-test" / "Pictures";
    fs::create_directories(dir);
    fs::copy_file(FixturePath("one-frame-20x20.gif"), dir / "Cpu.gif", fs::copy_options::overwrite_existing);
    // Captions hand the cache upper-cased sources: the whole path is upper case.
    std::string source = "FILE://" + (dir / "CPU.GIF").string();
    // Upper-casing the whole string also changes the temporary directory's components. The lookup
    // therefore has to ignore case in every part of the path, not only in "Cpu.gif".
    for (char& c : source)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    THTMLPictureCache first;
    THTMLPictureCache second;
    // The two caches load separately: the pointers differ but the bytes match.
    THTMLPicture* a = FindOrLoadPicture(first, source);
    THTMLPicture* b = FindOrLoadPicture(second, source);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->Empty());
    EXPECT_EQ(a->Width(), 20);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ImageData(), b->ImageData());
    fs::remove_all(dir.parent_path());
}

TEST(PictureCache, PathMatchingPrefersTheExactName)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "htmlbtns-path-test";
    fs::create_directories(dir / "Sub");
    // The three files differ only in letter case, so the lookup has to choose among them.
    for (const char* name : {"ICON.GIF", "Icon.gif", "icon.gif"})
        std::ofstream(dir / "Sub" / name) << name;
    const std::string upper = (dir / "SUB" / "ICON.GIF").string();
    EXPECT_EQ(FindPathIgnoringCase((dir / "Sub" / "Icon.gif").string()), (dir / "Sub" / "Icon.gif").string());
    // "SUB" matches no directory exactly and resolves to "Sub". "ICON.GIF" exists exactly, so it
    // wins over the other spellings, and a name with no match gives nullopt.
    EXPECT_EQ(FindPathIgnoringCase(upper), (dir / "Sub" / "ICON.GIF").string());
    EXPECT_EQ(FindPathIgnoringCase((dir / "SUB" / "NONE.GIF").string()), std::nullopt);
    fs::remove_all(dir);
}

TEST(PictureCache, FileLimitsLeaveThePictureEmpty)
{
    namespace fs = std::filesystem;
    const fs::path big = fs::temp_directory_path() / "htmlbtns-big.gif";
    fs::copy_file(FixturePath("one-frame-20x20.gif"), big, fs::copy_options::overwrite_existing);
    // The file is one byte past the limit. The padding bytes come from resize_file, and the
    // picture stays Empty.
    fs::resize_file(big, kMaxPictureFileBytes + 1);
    THTMLPicture tooLarge;
    tooLarge.LoadFromFile(big.string());
    EXPECT_TRUE(tooLarge.Empty());
    fs::remove(big);

    THTMLPicture device; // not a regular file: never blocks
    device.LoadFromFile("/dev/zero");
    EXPECT_TRUE(device.Empty());
}

TEST(PictureCache, PicturesIndexIsChecked)
{
    THTMLPictureCache cache;
    cache.AddPicture();
    EXPECT_NE(cache.Pictures(0), nullptr);
    // An index equal to Count (1 here) raises EListError carrying the index in its message, and -1
    // raises too.
    try {
        cache.Pictures(1);
        FAIL() << "no error raised";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (1)");
    }
    EXPECT_THROW(cache.Pictures(-1), EListError);
}

} // namespace
} // namespace htmlbtns
