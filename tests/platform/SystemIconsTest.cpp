/*
 * Tests the desktop system icon helpers: how a name is read either as a list index or as a file,
 * folder or extension, which theme icon name that picks, and how DrawSystemIcon measures, draws
 * and scales. Tests that need an icon theme first measure or draw one and skip when the reported
 * width is zero. The SystemIconDrawing fixture fills its 100x100 bitmap red before each test, so
 * any pixel that is not red was painted by the icon.
 */
#include "PixelProbes.h"

#include "platform/Rounding.h"
#include "platform/desktop/SystemIcons.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

TEST(SystemIcons, NumbersAreIndexesAndEverythingElseIsAName)
{
    struct Case {
        const char* Name;
        std::optional<int> Index;
    };
    // Digits may have leading spaces and a sign, "$" starts hex ("$A" is 10), and an empty name is
    // 0; trailing text, a bare "$" or a value too big for int gives no index.
    for (const Case c : {Case{"0", 0}, Case{"00", 0}, Case{"", 0}, Case{"$A", 10}, Case{" 3", 3}, Case{"-2", -2},
             Case{"3 ", std::nullopt}, Case{"3X", std::nullopt}, Case{"$", std::nullopt},
             Case{"99999999999", std::nullopt}, Case{"FOLDER", std::nullopt}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SystemIconIndex(c.Name), c.Index);
    }
}

TEST(SystemIcons, NamesFindTheIconOfTheirFolderOrType)
{
    EXPECT_EQ(SystemIconThemeName(""), kSystemIconNames[0]);
    EXPECT_EQ(SystemIconThemeName("3"), "folder");
    EXPECT_EQ(SystemIconThemeName("1000"), ""); // past the table: no icon
    // An existing directory gets the folder icon, the same name index 3 gives.
    EXPECT_EQ(SystemIconThemeName(std::filesystem::temp_directory_path().string()), "folder");

    TPoint size;
    TBitmap b(1, 1);
    // Measuring index 0 without drawing shows whether a theme exists; the file-type lookups below
    // only make sense with one.
    DrawSystemIcon(b.Canvas(), 0, 0, "", false, false, false, 1.0, size);
    if (size.X == 0)
        GTEST_SKIP() << "no icon theme";
    // A name that is not a number is a file name: its type's icon, never index 3's.
    EXPECT_NE(SystemIconThemeName("3 "), "folder");
    EXPECT_TRUE(SystemIconThemeName("/no/such/picture.png").starts_with("image-"));
    EXPECT_TRUE(SystemIconThemeName("PICTURE.PNG").starts_with("image-"));
    // An extension alone names its type, as a file of that type does.
    for (const char* extension : {".pdf", ".PDF", "/no/such/.png"}) {
        SCOPED_TRACE(extension);
        const std::string alone = SystemIconThemeName(extension);
        // This puts an "x" before the last dot, so ".pdf" becomes "x.pdf" and "/no/such/.png"
        // becomes "/no/such/x.png"; both must give the same icon.
        EXPECT_EQ(alone, SystemIconThemeName(std::string(extension).insert(std::string(extension).rfind('.'), "x")));
        EXPECT_NE(alone, SystemIconThemeName("no-extension"));
    }
}

class SystemIconDrawing : public ::testing::Test {
protected:
    TBitmap bitmap{100, 100};
    void SetUp() override
    {
        bitmap.Canvas().Brush().SetColor(clRed);
        bitmap.Canvas().FillRect({0, 0, 100, 100});
    }
    // Draws or only measures at (10, 20) and returns the size the call reports.
    TPoint Draw(const std::string& name, bool large, bool draw, bool scaled = false, double scale = 1.0)
    {
        TPoint size;
        DrawSystemIcon(bitmap.Canvas(), 10, 20, name, large, draw, scaled, scale, size);
        return size;
    }
    int NotRed(const TRect& r) const
    {
        return CountPixels(bitmap, r, [](TColor c) { return c != clRed; });
    }
};

TEST_F(SystemIconDrawing, MeasuringGivesTheListsSizeAndDrawsNothing)
{
    const TPoint small = Draw("3", false, false);
    if (small.X == 0)
        GTEST_SKIP() << "no icon theme";
    EXPECT_EQ(small, (TPoint{16, 16}));
    EXPECT_EQ(Draw("3", true, false), (TPoint{32, 32}));
    EXPECT_EQ(NotRed({0, 0, 100, 100}), 0);
}

TEST_F(SystemIconDrawing, IconsDrawTransparentlyAtTheirOwnSize)
{
    if (Draw("3", true, true).X == 0)
        GTEST_SKIP() << "no icon theme";
    const int drawn = NotRed({0, 0, 100, 100});
    EXPECT_GT(drawn, 0);
    // Every changed pixel lies in the 32x32 square whose top left is (10, 20).
    EXPECT_EQ(NotRed({10, 20, 42, 52}), drawn);
    EXPECT_LT(drawn, 32 * 32); // the corners of a folder stay as they were
}

TEST_F(SystemIconDrawing, ScaledIconsCoverTheirScaledRectangleOnWhite)
{
    // With scale 1.5 the 16-pixel small icon fills 24x24 pixels, starting with white at its top
    // left, while the reported size stays 16.
    const TPoint size = Draw("0", false, true, true, 1.5);
    if (size.X == 0)
        GTEST_SKIP() << "no icon theme";
    EXPECT_EQ(size, (TPoint{16, 16})); // the unscaled size
    EXPECT_EQ(NotRed({10, 20, 34, 44}), 24 * 24);
    EXPECT_EQ(NotRed({0, 0, 100, 100}), 24 * 24);
    EXPECT_EQ(bitmap.Pixel(10, 20), clWhite);
}

TEST(SystemIcons, ScaledSizesRoundHalvesToEven)
{
    struct Case {
        int Size;
        double Scale;
        int Scaled;
    };
    // 21 x 0.5 = 10.5 rounds to 10 and 23 x 0.5 = 11.5 to 12; very large scales are clamped to
    // plus or minus kMaxScaledPicturePixels.
    for (const Case c : {Case{16, 1.5, 24}, Case{21, 0.5, 10}, Case{23, 0.5, 12}, Case{32, 0.0, 0},
             Case{16, 1e12, kMaxScaledPicturePixels}, Case{16, -1e12, -kMaxScaledPicturePixels}}) {
        SCOPED_TRACE(::testing::Message() << c.Size << " x " << c.Scale);
        EXPECT_EQ(ScaledPictureSize(c.Size, c.Scale), c.Scaled);
    }
}

} // namespace
} // namespace htmlbtns
