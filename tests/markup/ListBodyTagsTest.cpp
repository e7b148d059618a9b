#include "CaptionPictures.h"
#include "PixelProbes.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

class ListBodyTagsTest : public ::testing::Test {
protected:
    TBitmap bitmap{300, 100};
    TCanvas& canvas = bitmap.Canvas();
    CaptionPictures pictures;

    void SetUp() override { canvas.Font().SetColor(clBlack); }

    MarkupResult Paint(const std::string& markup)
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 300, 100});
        return DrawMarkup(canvas, markup, pictures.Request({0, 0, 300, 100}));
    }
    MarkupResult Measure(const std::string& markup)
    {
        MarkupRequest request = pictures.Request({0, 0, 300, 100});
        request.MeasureOnly = true;
        return DrawMarkup(canvas, markup, request);
    }
    int Width(const char* text) { return canvas.TextWidth(text); }
    int Gh() { return canvas.TextHeight("gh"); }
    int Count(const TRect& area, const PixelTest& test) const { return CountPixels(bitmap, area, test); }
};

TEST_F(ListBodyTagsTest, ListItemsIndentByLevelAndASecondItemStartsANewLine)
{
    struct Case {
        const char* Markup;
        int Width;
        int Lines;
    };
    const int a = Width("a");
    for (const Case c : {
             Case{"<UL><LI>a</UL>", 12 + a, 1},
             Case{"<UL><UL><LI>a</UL></UL>", 24 + a, 1},
             // The second item's indent counts on the first line before it moves on.
             Case{"<UL><LI>a<LI>a</UL>", 12 + a + 12, 2},
             // At level 0 an item indents nothing, and its bullet stands left of the text.
             Case{"<LI>a", a, 1},
         }) {
        SCOPED_TRACE(c.Markup);
        const MarkupResult r = Measure(c.Markup);
        EXPECT_EQ(r.MeasuredWidth, c.Width);
        EXPECT_EQ(r.MeasuredHeight, c.Lines * Gh());
    }
}

TEST_F(ListBodyTagsTest, BulletsStandTwelvePixelsLeftOfTheItemsText)
{
    Paint("<UL><LI>x</UL>");
    const TRect text = InkBounds(bitmap, {13, 0, 300, 100});
    const TRect bullet = InkBounds(bitmap, {0, 0, 13, 100});
    EXPECT_FALSE(bullet.IsEmpty());
    EXPECT_GE(bullet.Left, 1);
    EXPECT_LT(text.Left, 13 + Width("x"));
    // Odd levels draw a bullet, even ones an "o": different marks.
    const int bulletInk = Count({0, 0, 13, 100}, IsInk);
    Paint("<UL><UL><LI>x</UL></UL>");
    EXPECT_EQ(Count({0, 0, 13, 100}, IsInk), 0);
    EXPECT_NE(Count({13, 0, 25, 100}, IsInk), bulletInk);
}

// The bullet is the same mark in every encoding: the canvas reads the text it
// draws in the caption's encoding, where a Windows-1252 byte is no character.
TEST_F(ListBodyTagsTest, TheBulletIsABulletInEveryEncoding)
{
    TBitmap expected(300, 100);
    TCanvas& direct = expected.Canvas();
    direct.Font().SetColor(clBlack);
    direct.Brush().SetColor(clWhite);
    direct.FillRect({0, 0, 300, 100});
    direct.SetBackgroundTransparent(true);
    direct.SetTextEncoding(TTextEncoding::Windows1252);
    TRect r{1, 0, 300, Gh()};
    direct.DrawText("\x95", r);
    for (const TTextEncoding encoding : {TTextEncoding::Windows1252, TTextEncoding::Utf8}) {
        SCOPED_TRACE(encoding == TTextEncoding::Utf8 ? "UTF-8" : "Windows-1252");
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 300, 100});
        MarkupRequest request = pictures.Request({0, 0, 300, 100});
        request.Encoding = encoding;
        DrawMarkup(canvas, "<UL><LI>first</UL>", request);
        EXPECT_EQ(DifferingPixels(bitmap, expected, {0, 0, 13, 100}), 0);
    }
}

// The marker stands before the item's text in reading order: at the right of
// a right-to-left paragraph, whichever way the caption is laid out, and its
// indent at the paragraph's start.
TEST_F(ListBodyTagsTest, TheBulletStandsBeforeTheTextInReadingOrder)
{
    struct Case {
        const char* Text;
        bool RightToLeftLayout;
        bool BulletAtRight;
    };
    for (const Case c : {
             Case{"first", false, false},
             Case{"first", true, false},
             Case{"\u05E9\u05DC\u05D5\u05DD", false, true},
             Case{"\u05E9\u05DC\u05D5\u05DD", true, true},
             Case{"\u05E9\u05DC\u05D5\u05DD ok", true, true},
             Case{"ok \u05E9\u05DC\u05D5\u05DD", true, false},
         }) {
        for (const int level : {1, 2}) {
            SCOPED_TRACE(std::string(c.Text) + (c.RightToLeftLayout ? " laid out right to left" : "") + " level "
                + std::to_string(level));
            canvas.Brush().SetColor(clWhite);
            canvas.FillRect({0, 0, 300, 100});
            MarkupRequest request = pictures.Request({0, 0, 300, 100});
            request.Encoding = TTextEncoding::Utf8;
            request.RightToLeft = c.RightToLeftLayout;
            const std::string open = level == 1 ? "<UL>" : "<UL><UL>";
            const std::string close = level == 1 ? "</UL>" : "</UL></UL>";
            const MarkupResult r =
                DrawMarkup(canvas, open + "<LI><FONT color=\"#FF0000\">" + c.Text + "</FONT>" + close, request);
            const TRect text = InkBounds(bitmap, {0, 0, 300, 100}, IsRed);
            const TRect bullet = InkBounds(bitmap, {0, 0, 300, 100}, IsDark);
            ASSERT_FALSE(text.IsEmpty());
            ASSERT_FALSE(bullet.IsEmpty());
            const int lineLeft = c.RightToLeftLayout ? 300 - r.MeasuredWidth : 1;
            const int lineRight = lineLeft + r.MeasuredWidth;
            if (c.BulletAtRight) {
                EXPECT_GE(bullet.Left, text.Right);
                // The deeper level's indent stands right of its bullet.
                EXPECT_LE(bullet.Right, lineRight - (level - 1) * 12);
                EXPECT_GT(bullet.Right, lineRight - level * 12);
            } else {
                EXPECT_LE(bullet.Right, text.Left);
                EXPECT_GE(bullet.Left, lineLeft + (level - 1) * 12);
            }
        }
    }
}

// Lines aligned to the right end where their text ends: the indent of the
// item that ends a line counts in the caption's width, not in that line's.
TEST_F(ListBodyTagsTest, ItemsAlignedToTheRightEndTogether)
{
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({0, 0, 300, 100});
    MarkupRequest request = pictures.Request({0, 0, 300, 100});
    request.RightToLeft = true;
    DrawMarkup(canvas, "<UL><LI>first<LI>second<UL><LI>nested</UL><LI>third</UL>", request);
    const int gh = Gh();
    const int right = InkBounds(bitmap, {0, 0, 300, gh}).Right;
    for (int line = 1; line < 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_NEAR(InkBounds(bitmap, {0, line * gh, 300, (line + 1) * gh}).Right, right, 1);
    }
}

TEST_F(ListBodyTagsTest, ClosingAListBelowLevelZeroEndsUnderline)
{
    Paint("<U>ab</UL>cd");
    const int underlineRow = InkBounds(bitmap, {0, 0, 300, 100}).Bottom - 1;
    const int ab = Width("ab");
    EXPECT_GT(Count({1, underlineRow, 1 + ab, underlineRow + 1}, IsInk), ab - 2);
    EXPECT_LT(Count({1 + ab, underlineRow, 1 + ab + Width("cd"), underlineRow + 1}, IsInk), Width("cd") / 2);
}

TEST_F(ListBodyTagsTest, IndentTakesOnlyAWholeNumberAndNeverMovesLeft)
{
    struct Case {
        const char* Markup;
        int Width;
    };
    const int a = Width("a");
    const int wide = Width("aaaaaaaaaa");
    for (const Case c : {
             Case{"<IND x=\"20\">a", 20 + a}, Case{"<IND x=\"20px\">a", a}, Case{"<IND x=\"\">a", a},
             Case{"aaaaaaaaaa<IND x=\"5\">a", wide + a}, Case{"<IND x=\"99999999999\">a", a}, // out of range: no number
         }) {
        SCOPED_TRACE(c.Markup);
        EXPECT_EQ(Measure(c.Markup).MeasuredWidth, c.Width);
    }
    // Drawn, an indent past the text moves it right by the indent; one that the
    // text has passed leaves it exactly where it would be without the tag.
    const TRect whole{0, 0, 300, 100};
    Paint("a");
    const TRect plain = InkBounds(bitmap, whole);
    Paint("<IND x=\"40\">a");
    EXPECT_EQ(InkBounds(bitmap, whole), (TRect{plain.Left + 39, plain.Top, plain.Right + 39, plain.Bottom}));
    Paint("aaaaaaaaaab");
    const TRect unmoved = InkBounds(bitmap, whole);
    ASSERT_LT(unmoved.Left, unmoved.Right);
    Paint("aaaaaaaaaa<IND x=\"5\">b");
    EXPECT_EQ(InkBounds(bitmap, whole), unmoved);
}

TEST_F(ListBodyTagsTest, ARuleIsOnePixelBelowItsLineAndEndsIt)
{
    Paint("<HR>");
    const int row = Gh() + 1;
    EXPECT_EQ(Count({0, row, 300, row + 1}, IsDark), 299); // x = 1 up to the right edge
    EXPECT_EQ(Count({0, 0, 300, 100}, IsInk), 299);
    EXPECT_EQ(Measure("a<HR>b").MeasuredHeight, 2 * Gh());
}

TEST_F(ListBodyTagsTest, BodyColourFillsTheLayoutRectangle)
{
    struct Case {
        const char* Markup;
        PixelTest Test;
    };
    for (const Case& c : {Case{"<BODY bgcolor=\"clRed\">", IsRed}, Case{"<BODY bgcolor=\"#0000FF\">", IsBlue},
             Case{"<BODY bgcolor=\"#FF0000\">", IsRed}}) {
        SCOPED_TRACE(c.Markup);
        Paint(c.Markup);
        EXPECT_EQ(Count({0, 0, 300, 100}, c.Test), 300 * 100);
    }
    // A value that is neither a name nor "#..." keeps the brush colour.
    Paint("<BODY bgcolor=\"red\">");
    EXPECT_EQ(Count({0, 0, 300, 100}, IsInk), 0);
}

TEST_F(ListBodyTagsTest, BodyBackgroundTilesThePictureWithTheColourOverIt)
{
    // A 4 x 3 tile, red at its top-left pixel only.
    pictures.AddPicture("TILE", PngBytes(4, 3, [](int x, int y) { return x == 0 && y == 0 ? clRed : clWhite; }));
    Paint("<BODY background=\"TILE\">");
    EXPECT_EQ(Count({0, 0, 300, 100}, IsRed), 75 * 34);
    for (const TPoint p : {TPoint{0, 0}, TPoint{4, 3}, TPoint{296, 99}})
        EXPECT_TRUE(IsRed(bitmap.Pixel(p.X, p.Y))) << p.X << "," << p.Y;
    EXPECT_FALSE(IsRed(bitmap.Pixel(1, 0)));

    Paint("<BODY background=\"TILE\" bgcolor=\"clBlue\">");
    EXPECT_EQ(Count({0, 0, 300, 100}, IsBlue), 300 * 100);
}

} // namespace
} // namespace htmlbtns
