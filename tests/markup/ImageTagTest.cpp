#include "CaptionPictures.h"
#include "PixelProbes.h"
#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

class ImageTagTest : public ::testing::Test {
protected:
    TBitmap bitmap{300, 100};
    TCanvas& canvas = bitmap.Canvas();
    CaptionPictures pictures;

    void SetUp() override
    {
        canvas.Brush().SetColor(clWhite);
        canvas.Font().SetColor(clBlack);
        pictures.AddPicture("CPU", SolidPng(32, 32, clRed));
        pictures.AddPicture("GREEN", SolidPng(32, 32, clLime));
    }

    MarkupResult Paint(const std::string& markup, MarkupRequest request)
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 300, 100});
        return DrawMarkup(canvas, markup, request);
    }
    MarkupResult Paint(const std::string& markup) { return Paint(markup, pictures.Request({0, 0, 300, 100})); }

    // Lines start one pixel right of Bounds.Left, so a line of width w needs Bounds w + 1 wide.
    MarkupResult Measure(const std::string& markup, int lineWidth = 299)
    {
        MarkupRequest request = pictures.Request({0, 0, lineWidth + 1, 100});
        request.MeasureOnly = true;
        return DrawMarkup(canvas, markup, request);
    }

    int Gh() { return canvas.TextHeight("gh"); }
    int Count(const TRect& area, const PixelTest& test) const { return CountPixels(bitmap, area, test); }
    TRect Ink(const PixelTest& test, TRect area = {0, 0, 300, 100}) const { return InkBounds(bitmap, area, test); }
};

TEST_F(ImageTagTest, AlignLiftsTheLinesTextToTheImagesTopOrMiddle)
{
    Paint("Upgrade");
    const TRect alone = Ink(IsDark);
    const int g = Gh();
    struct Case {
        const char* Align;
        int Lift;
    };
    // A 13-pixel font beside a 32-pixel picture: middle lifts by 9, top by 19.
    for (const Case c : {Case{"", 0}, Case{" align=\"middle\"", (32 - g) / 2}, Case{" align=\"top\"", 32 - g}}) {
        SCOPED_TRACE(c.Align);
        const MarkupResult r = Paint(std::string("<IMG src=\"CPU\"") + c.Align + ">Upgrade");
        EXPECT_EQ(r.MeasuredHeight, 32);
        EXPECT_EQ(Ink(IsRed), (TRect{1, 0, 33, 32})); // the picture at the line's top
        // Text sits on the line's bottom, less the lift.
        EXPECT_EQ(Ink(IsDark, {33, 0, 300, 100}), alone.Offset(32, 32 - g - c.Lift));
    }
}

TEST_F(ImageTagTest, WidthAndHeightStretchThePictureAndLayItOutAtThatSize)
{
    Paint("<IMG src=\"CPU\" width=\"16\" height=\"8\">");
    EXPECT_EQ(Ink(IsRed), (TRect{1, 0, 17, 8}));
    EXPECT_EQ(Measure("<IMG src=\"CPU\" width=\"16\" height=\"8\">x").MeasuredWidth, 16 + canvas.TextWidth("x"));
    // Only both together stretch; absurd sizes are held to a limit and never overflow.
    EXPECT_EQ(Measure("<IMG src=\"CPU\" width=\"16\">").MeasuredWidth, 32);
    EXPECT_EQ(Measure("<IMG src=\"CPU\" width=\"99999999999\" height=\"1\">").MeasuredWidth, 10000);
}

TEST_F(ImageTagTest, ImageListImagesByIndex)
{
    pictures.FillImageList(16, 16, {clRed, clLime, clBlue});
    Paint("<IMG src=\"IDX:2\">");
    EXPECT_EQ(Ink(IsBlue), (TRect{1, 0, 17, 16}));
    EXPECT_EQ(Ink(IsInk).Right, 17);
    EXPECT_EQ(Measure("<IMG src=\"IDX:2\">x").MeasuredWidth, 16 + canvas.TextWidth("x"));

    // Past the end, or without a list: nothing drawn and no room taken.
    Paint("<IMG src=\"IDX:3\">");
    EXPECT_EQ(Count({0, 0, 300, 100}, IsInk), 0);
    EXPECT_EQ(Measure("<IMG src=\"IDX:3\">x").MeasuredWidth, canvas.TextWidth("x"));
    MarkupRequest noList = pictures.Request({0, 0, 300, 100});
    noList.Images = nullptr;
    noList.MeasureOnly = true;
    EXPECT_EQ(DrawMarkup(canvas, "<IMG src=\"IDX:0\">", noList).MeasuredWidth, 0);
}

TEST_F(ImageTagTest, AnImageThatDoesNotFitMovesToTheNextLineUnlessWiderThanTheLine)
{
    pictures.AddPicture("WIDE", SolidPng(60, 40, clRed));
    const int aaa = canvas.TextWidth("aaa");
    const int g = Gh();
    struct Case {
        const char* Markup;
        int LineWidth;
        int Height;
    };
    for (const Case c : {
             Case{"aaa<IMG src=\"CPU\">", aaa + 31, g + 32}, // one pixel short: next line
             Case{"aaa<IMG src=\"CPU\">", aaa + 32, 32}, // reaches the right edge exactly: stays
             Case{"aaa<IMG src=\"WIDE\">", 50, 40}, // wider than the line: stays and overhangs
         }) {
        SCOPED_TRACE(c.LineWidth);
        EXPECT_EQ(Measure(c.Markup, c.LineWidth).MeasuredHeight, c.Height);
    }
    // Drawn where it was laid out: after the text on the first line.
    Paint("aaa<IMG src=\"WIDE\">", pictures.Request({0, 0, 51, 100}));
    EXPECT_EQ(Ink(IsRed), (TRect{1 + aaa, 0, 61 + aaa, 40}));
}

TEST_F(ImageTagTest, ASpaceBeforeAnImageThatEndsTheLineCounts)
{
    // Only a space that ends the line is left out of its width: laid out in
    // its own measured width, the caption keeps the picture on its line.
    const int width = Measure("two <IMG src=\"CPU\">").MeasuredWidth;
    EXPECT_EQ(width, canvas.TextWidth("two ") + 32);
    EXPECT_EQ(Measure("two <IMG src=\"CPU\">", width).MeasuredHeight, 32);
    EXPECT_EQ(Measure("two ").MeasuredWidth, canvas.TextWidth("two"));
}

TEST_F(ImageTagTest, ResourcesLoadIntoTheCacheOnceAndFailuresDrawNothing)
{
    Paint("<IMG src=\"res://ICON\">");
    ASSERT_EQ(pictures.Cache.Count(), 1);
    THTMLPicture* icon = pictures.Cache.Items(0);
    EXPECT_EQ(icon->Source(), "RES://ICON");
    EXPECT_GT(Count({0, 0, 300, 100}, IsInk), 0);
    Paint("<IMG src=\"RES://ICON\">");
    EXPECT_EQ(pictures.Cache.Count(), 1);
    EXPECT_EQ(pictures.Cache.Items(0), icon);

    // Bytes that do not decode, a truncated file, a missing one: no picture, no
    // room, no exception, and each source is tried once.
    const std::string truncated = std::string(HTMLBTNS_BUILD_DIR) + "/"
        + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-truncated.png";
    {
        const auto png = SolidPng(8, 8, clRed);
        std::ofstream(truncated, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), 30);
    }
    for (const std::string& src :
        std::vector<std::string>{"RES://BROKEN", "FILE://" + truncated, "FILE:///NO/SUCH.PNG", "NOPICTURE"}) {
        SCOPED_TRACE(src);
        const std::string markup = "<IMG src=\"" + src + "\">x";
        EXPECT_NO_THROW(Paint(markup));
        EXPECT_EQ(Count({0, 0, 300, 100}, IsRed), 0);
        EXPECT_EQ(Measure(markup).MeasuredWidth, canvas.TextWidth("x"));
    }
    EXPECT_EQ(pictures.Cache.Count(), 4);
}

TEST_F(ImageTagTest, AnAnchoredImageIsAHitAndShowsItsAltUnderThePoint)
{
    const std::string markup = "<A href=\"go\"><IMG src=\"NONE\" alt=\"CPU\"><IMG src=\"CPU\" alt=\"GREEN\"></A>";
    MarkupRequest hit = pictures.Request({0, 0, 300, 100});
    hit.HitTestOnly = true;
    struct Case {
        int X, Y;
        bool Hit;
    };
    // Strictly inside the image: its edges are not hits.
    for (const Case c : {Case{10, 10, true}, Case{32, 31, true}, Case{1, 10, false}, Case{33, 10, false},
             Case{10, 0, false}, Case{10, 32, false}}) {
        SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y);
        hit.HitX = c.X;
        hit.HitY = c.Y;
        const MarkupResult r = DrawMarkup(canvas, markup, hit);
        EXPECT_EQ(r.AnchorHit, c.Hit);
        EXPECT_EQ(r.AnchorAtPoint, c.Hit ? "go" : "");
    }

    // Painting with the point on the second image shows its ALT picture (the
    // first image, which names nothing, still counts as image 1), and reports
    // the hit as a hit test does.
    MarkupRequest paint = pictures.Request({0, 0, 300, 100});
    paint.HitX = 10;
    paint.HitY = 10;
    EXPECT_TRUE(Paint(markup, paint).AnchorHit);
    EXPECT_EQ(Ink(IsGreen), (TRect{1, 0, 33, 32}));
    EXPECT_EQ(Count({0, 0, 300, 100}, IsRed), 0);

    // After text, the picture is found where it is drawn, in every pass.
    const int before = canvas.TextWidth("text ");
    // Text may have coloured fringes: only the pictures' own colours count.
    const auto isLime = [](TColor c) { return c == clLime; };
    const std::string afterText = "text <A href=\"go\"><IMG src=\"CPU\" alt=\"GREEN\"></A>";
    for (const int x : {before + 2, before + 30}) {
        paint.HitX = x;
        EXPECT_TRUE(Paint(afterText, paint).AnchorHit) << x;
        EXPECT_EQ(Ink(isLime), (TRect{1 + before, 0, 33 + before, 32})) << x;
    }
    paint.HitX = 3; // over the text: the picture itself
    EXPECT_FALSE(Paint(afterText, paint).AnchorHit);
    EXPECT_EQ(Ink([](TColor c) { return c == clRed; }), (TRect{1 + before, 0, 33 + before, 32}));
}

TEST_F(ImageTagTest, ScaledImagesDrawStretchedToTheScaledSize)
{
    pictures.FillImageList(16, 16, {clBlue});
    MarkupRequest scaled = pictures.Request({0, 0, 300, 100});
    scaled.ScaleImages = true;
    scaled.ImageScale = 0.5;
    const MarkupResult r = Paint("<IMG src=\"CPU\"><IMG src=\"IDX:0\">", scaled);
    EXPECT_EQ(Ink(IsRed), (TRect{1, 0, 17, 16}));
    EXPECT_EQ(Ink(IsBlue), (TRect{17, 0, 25, 8}));
    EXPECT_EQ(r.MeasuredHeight, 16);
}

TEST_F(ImageTagTest, AnAnimatedPictureShowsItsFrameAtItsOffsetOverTheBackground)
{
    TPictureItem* item = pictures.Container.Items().Add();
    item->SetName("ANIM");
    TMemoryStream stream(FixtureBytes("three-frames.gif"));
    item->Picture().LoadFromStream(&stream);
    item->Picture().SetFrame(2); // green, 10 x 10 at (5, 6) of a 30 x 20 screen
    canvas.Brush().SetColor(clYellow);
    canvas.FillRect({0, 0, 300, 100});
    DrawMarkup(canvas, "<IMG src=\"ANIM\">", pictures.Request({0, 0, 300, 100}));
    const auto isYellow = [](TColor c) { return c == clYellow; };
    EXPECT_EQ(Ink(IsGreen), (TRect{6, 6, 16, 16}));
    // Around the frame the caption's background shows, not the GIF's own.
    EXPECT_EQ(Count({0, 0, 300, 100}, isYellow), 300 * 100 - 10 * 10);
    EXPECT_EQ(Measure("<IMG src=\"ANIM\">").MeasuredWidth, 30);
}

TEST_F(ImageTagTest, ImagesAreNeverTakenFromAnEarlierCallsLayout)
{
    // A measuring call keeps layouts; a caption with an image is laid out again,
    // so a picture that changes between calls counts at once.
    EXPECT_EQ(Measure("<IMG src=\"LATER\">").MeasuredWidth, 0);
    pictures.AddPicture("LATER", SolidPng(20, 5, clRed));
    EXPECT_EQ(Measure("<IMG src=\"LATER\">").MeasuredWidth, 20);
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns::testing {
namespace {

// A source left out of PictureSources is not looked up and takes no room;
// every other source still shows.
TEST_F(ImageTagTest, PictureSourcesLeftOutTakeNoRoom)
{
    pictures.FillImageList(16, 16, {clBlue});
    const std::string file = "FILE://" + FixturePath("one-frame-20x20.gif");
    const struct {
        const char* Src;
        TPictureSource Source;
    } cases[] = {
        {"CPU", psContainer},
        {"IDX:0", psImageList},
        {"RES://ICON", psResources},
        {nullptr, psFiles},
    };
    const int bare = Measure("x").MeasuredWidth;
    for (const auto& c : cases) {
        const std::string src = c.Src ? c.Src : file;
        SCOPED_TRACE(src);
        const std::string caption = "<IMG src=\"" + src + "\">x";
        MarkupRequest request = pictures.Request({0, 0, 300, 100});
        request.MeasureOnly = true;
        EXPECT_GT(DrawMarkup(canvas, caption, request).MeasuredWidth, bare);
        request.PictureSources = psAllPictureSources & ~c.Source;
        EXPECT_EQ(DrawMarkup(canvas, caption, request).MeasuredWidth, bare);
    }
}

} // namespace
} // namespace htmlbtns::testing

namespace htmlbtns::testing {
namespace {

// Sources are matched upper-cased, while the desktop's folders are written in
// any case: an existing folder shows the folder icon however it is spelt.
TEST_F(ImageTagTest, ADesktopIconOfAFolderWrittenInLowerCaseIsTheFolderIcon)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("htmlbtns-icons-" + std::to_string(getpid()));
    fs::create_directories(folder);
    struct RemoveFolder {
        fs::path Path;
        ~RemoveFolder() { std::filesystem::remove(Path); }
    } removeFolder{folder};
    if (Measure("<IMG src=\"SSYS:3\">").MeasuredWidth == 0)
        GTEST_SKIP() << "no icon theme";
    const auto drawn = [this](const std::string& src) {
        Paint("<IMG src=\"" + src + "\">");
        return bitmap.Image().copy(0, 0, 40, 40);
    };
    const QImage folderIcon = drawn("SSYS:3");
    ASSERT_FALSE(drawn("SSYS:0") == folderIcon);
    EXPECT_TRUE(drawn("SSYS:" + folder.string()) == folderIcon);
    EXPECT_TRUE(drawn("sSys:" + folder.string()) == folderIcon);
}

} // namespace
} // namespace htmlbtns::testing
