/*
 * Runs DrawMarkup on white bitmaps in two ways. In hit-test mode it reports which anchor of a
 * caption lies under a point. In paint mode the pixels are counted to check anchor colour,
 * underline and focus outline. Expected positions are measured with the canvas's own font through
 * Width and LineHeight, plus the one-pixel left margin that every expectation adds. Hit and hover
 * numbers count anchors from 1, while FocusAnchorIndex counts from 0.
 */
#include "PixelProbes.h"

#include "markup/DrawMarkup.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

class AnchorTest : public ::testing::Test {
protected:
    // canvas refers into bitmap, so bitmap must be declared first; every hit test and measurement
    // uses this one canvas.
    TBitmap bitmap{300, 100};
    TCanvas& canvas = bitmap.Canvas();

    void SetUp() override
    {
        // A white brush and a black font give the pixel probes a known background and ink.
        canvas.Brush().SetColor(clWhite);
        canvas.Font().SetColor(clBlack);
    }

    // HitTestOnly asks only for the result at (x, y); the bounds default to the whole bitmap.
    MarkupResult HitTest(const std::string& markup, int x, int y, TRect bounds = {0, 0, 300, 100})
    {
        MarkupRequest request;
        request.Bounds = bounds;
        request.HitTestOnly = true;
        request.HitX = x;
        request.HitY = y;
        return DrawMarkup(canvas, markup, request);
    }

    // These measure with the canvas's current font, so a test that switches fonts restores it
    // first; "gh" spans ascender and descender.
    int Width(const std::string& text) { return canvas.TextWidth(text); }
    int LineHeight() { return canvas.TextHeight("gh"); }

    int Count(const TBitmap& b, const TRect& area, const PixelTest& test) const { return CountPixels(b, area, test); }
};

TEST_F(AnchorTest, HitOnAnchorTextReportsItsTargetAndNumber)
{
    const std::string caption = "Click <A href=\"one\">here</A> or <A href=\"Two\">there</A>";
    // The one-pixel margin plus the text before the anchor, then 2 pixels in, puts the point on
    // the anchor's first letter.
    const int here = 1 + Width("Click ") + 2;
    const int there = 1 + Width("Click here or ") + 2;
    const int y = LineHeight() / 2;
    struct Case {
        int X;
        bool Hit;
        const char* Target;
        int Index;
    };
    // Index -1 and an empty target mean no anchor. The fourth point lies on the "o" of "or",
    // between the anchors; 250 lies past the end of the text.
    const Case cases[] = {
        {here, true, "one", 1},
        {there, true, "Two", 2}, // the target keeps its letter case
        {3, false, "", -1}, // on "Click"
        {1 + Width("Click here o"), false, "", -1},
        {250, false, "", -1},
    };
    for (const Case& c : cases) {
        const MarkupResult r = HitTest(caption, c.X, y);
        EXPECT_EQ(r.AnchorHit, c.Hit) << c.X;
        EXPECT_EQ(r.AnchorAtPoint, c.Target) << c.X;
        EXPECT_EQ(r.AnchorIndexAtPoint, c.Index) << c.X;
        // AnchorCount is the caption's total, wherever the point lies.
        EXPECT_EQ(r.AnchorCount, 2);
    }
    const MarkupResult r = HitTest(caption, there, y);
    // The rectangle spans the anchor's text from its left to its right edge and takes the full
    // line height.
    EXPECT_EQ(r.AnchorRect, (TRect{1 + Width("Click here or "), 0, 1 + Width("Click here or there"), LineHeight()}));
}

TEST_F(AnchorTest, OnlyThePointsInsideTheTextBandCount)
{
    // A big first run makes the line taller than the anchor's text.
    const std::string caption = "<FONT size=\"24\">Big</FONT> <A href=\"x\">a</A>";
    TFont big = canvas.Font();
    big.SetSize(24);
    const TFont base = canvas.Font();
    canvas.SetFont(big);
    const int lineHeight = canvas.TextHeight("gh");
    const int bigWidth = canvas.TextWidth("Big");
    canvas.SetFont(base);
    // Margin, then the big word in the big font, then a space in the base font, then one pixel
    // into the anchor's letter.
    const int x = 1 + bigWidth + Width(" ") + 1;
    // The text band is the bottom LineHeight() rows of the tall line. With a line of 40 and a base
    // height of 16, bandTop is 24: rows 25 to 39 hit, and 24 and 40 miss.
    const int bandTop = lineHeight - LineHeight(); // exclusive

    const MarkupResult above = HitTest(caption, x, bandTop);
    EXPECT_FALSE(above.AnchorHit);
    // The target is still reported for a point in the anchor's columns above its text band.
    EXPECT_EQ(above.AnchorAtPoint, "x"); // set, though the point is not on the text
    EXPECT_TRUE(HitTest(caption, x, bandTop + 1).AnchorHit);
    EXPECT_TRUE(HitTest(caption, x, lineHeight - 1).AnchorHit);
    EXPECT_FALSE(HitTest(caption, x, lineHeight).AnchorHit);
}

TEST_F(AnchorTest, AnAnchorThatWrapsIsHitOnBothLines)
{
    const std::string caption = "<A href=\"w\">aaaa bbbb</A>";
    // The bounds fit "aaaa " plus 5 pixels, too narrow for "bbbb" as well, so the anchor wraps
    // after the space.
    const TRect bounds{0, 0, 1 + Width("aaaa ") + 5, 100};
    const int h = LineHeight();
    const MarkupResult first = HitTest(caption, 3, h / 2, bounds);
    const MarkupResult second = HitTest(caption, 3, h + h / 2, bounds);
    EXPECT_TRUE(first.AnchorHit);
    EXPECT_TRUE(second.AnchorHit);
    EXPECT_EQ(second.AnchorAtPoint, "w");
    // The rectangle covers the part on the line where the anchor ends.
    EXPECT_EQ(second.AnchorRect, (TRect{1, h, 1 + Width("bbbb"), 2 * h}));
}

TEST_F(AnchorTest, AnchorWithoutQuotedTargetIsStillAnAnchor)
{
    // An A tag without href gives an empty target but is still numbered as anchor 1.
    const MarkupResult r = HitTest("<A>text</A>", 3, LineHeight() / 2);
    EXPECT_TRUE(r.AnchorHit);
    EXPECT_EQ(r.AnchorAtPoint, "");
    EXPECT_EQ(r.AnchorIndexAtPoint, 1);
}

TEST_F(AnchorTest, HitOnTheLastAnchorOfAnAlignedLineIsNumbered)
{
    const std::string caption = "<P align=\"right\"><A href=\"a\">one</A> <A href=\"b\">two</A>";
    // 297 lies near the right edge of the 300-wide bounds, where right alignment puts the last
    // word.
    const MarkupResult r = HitTest(caption, 297, LineHeight() / 2);
    EXPECT_TRUE(r.AnchorHit);
    EXPECT_EQ(r.AnchorAtPoint, "b");
    EXPECT_EQ(r.AnchorIndexAtPoint, 2);
    EXPECT_EQ(r.AnchorRect.Right, 300);
}

TEST_F(AnchorTest, AnchorsTakeTheAnchorColourOrTheHoverColour)
{
    const std::string caption = "<A href=\"1\">first</A> <A href=\"2\">second</A> after";
    const int firstEnd = 1 + Width("first");
    const int secondStart = 1 + Width("first ");
    const int secondEnd = 1 + Width("first second");
    struct Case {
        bool HoverOnly;
        TColor HoverFontColor;
        bool KeepColors;
        bool FirstRed, FirstBlue, SecondBlue;
    };
    // Each case sets HoverOnly, the hover colour and KeepColors, then says whether the first
    // anchor shows red, the first shows blue and the second shows blue. KeepColors leaves both
    // anchors without blue.
    const Case cases[] = {
        {false, clNone, false, false, true, true},
        {true, clRed, false, true, false, true}, // only the hovered anchor shows the hover colour
        {false, clRed, false, false, true, true}, // without HoverOnly every anchor takes AnchorColor
        {false, clNone, true, false, false, false},
    };
    for (const Case& c : cases) {
        TBitmap b(300, 40);
        b.Canvas().Font().SetColor(clBlack);
        MarkupRequest request;
        request.Bounds = {0, 0, 300, 40};
        request.HoverOnly = c.HoverOnly;
        // Hover numbers count from 1, so 1 is "first".
        request.HoverAnchorIndex = 1;
        request.HoverFontColor = c.HoverFontColor;
        request.KeepColors = c.KeepColors;
        DrawMarkup(b.Canvas(), caption, request);
        EXPECT_EQ(Count(b, {0, 0, firstEnd, 40}, IsRed) > 0, c.FirstRed);
        EXPECT_EQ(Count(b, {0, 0, firstEnd, 40}, IsBlue) > 0, c.FirstBlue);
        EXPECT_EQ(Count(b, {secondStart, 0, secondEnd, 40}, IsBlue) > 0, c.SecondBlue);
        // Two pixels past the second anchor, the word "after" must carry no blue.
        EXPECT_EQ(Count(b, {secondEnd + 2, 0, 300, 40}, IsBlue), 0); // the base colour comes back
    }
}

TEST_F(AnchorTest, UnderlineGoesToEveryAnchorOrOnlyTheHoveredOne)
{
    const std::string caption = "<A href=\"1\">mmmm</A> <A href=\"2\">mmmm</A>";
    const int w = Width("mmmm");
    const int secondStart = 1 + Width("mmmm ");
    // An underline is a row of ink as wide as the word, below the letters.
    auto underlined = [&](const TBitmap& b, int left) {
        for (int y = 0; y < 40; ++y)
            if (Count(b, {left, y, left + w, y + 1}, IsInk) >= w - 1)
                return true;
        return false;
    };
    for (const bool hoverOnly : {false, true}) {
        TBitmap b(300, 40);
        MarkupRequest request;
        request.Bounds = {0, 0, 300, 40};
        request.HoverOnly = hoverOnly;
        request.HoverAnchorIndex = 2;
        DrawMarkup(b.Canvas(), caption, request);
        // With HoverOnly the first anchor, not hovered, loses its underline; the hovered second
        // keeps it in both runs.
        EXPECT_EQ(underlined(b, 1), !hoverOnly);
        EXPECT_TRUE(underlined(b, secondStart));
    }
}

TEST_F(AnchorTest, FocusRectangleSurroundsOneAnchorAndDrawingTwiceRestoresIt)
{
    const std::string caption = "<A href=\"one\">ab</A> <A href=\"two\">cd</A> ef";
    MarkupRequest plain;
    plain.Bounds = {0, 0, 300, 100};
    MarkupRequest focused = plain;
    // FocusAnchorIndex counts from 0, so 1 focuses the second anchor, "two".
    focused.FocusAnchorIndex = 1;

    TBitmap withoutFocus(300, 100);
    DrawMarkup(withoutFocus.Canvas(), caption, plain);
    TBitmap withFocus(300, 100);
    const MarkupResult r = DrawMarkup(withFocus.Canvas(), caption, focused);
    EXPECT_EQ(r.FocusedAnchor, "two");
    EXPECT_EQ(r.AnchorCount, 2);

    // Every changed pixel lies on the outline around "cd".
    const int left = 1 + Width("ab ") - 1;
    const int right = 1 + Width("ab cd") + 1;
    const TRect outline{left, 0, right, LineHeight()};
    int changed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            if (withFocus.Pixel(x, y) != withoutFocus.Pixel(x, y)) {
                ++changed;
                const bool onOutline =
                    x == outline.Left || x == outline.Right - 1 || y == outline.Top || y == outline.Bottom - 1;
                // Each differing pixel must lie on the outline's border, never inside it.
                ASSERT_TRUE(onOutline && outline.Contains({x, y})) << x << "," << y;
            }
    // More than 10 changed pixels shows that an outline was drawn at all.
    EXPECT_GT(changed, 10);

    // The rectangle inverts: a second paint takes it away again.
    DrawMarkup(withFocus.Canvas(), caption, focused);
    DrawMarkup(withoutFocus.Canvas(), caption, plain);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(withFocus.Pixel(x, y), withoutFocus.Pixel(x, y)) << x << "," << y;
}

TEST_F(AnchorTest, FocusRectangleOfAWrappedAnchorHasOnePiecePerLine)
{
    const std::string caption = "<A href=\"w\">aaaa bbbb</A>";
    MarkupRequest request;
    request.Bounds = {0, 0, 1 + Width("aaaa ") + 5, 100};
    TBitmap withoutFocus(300, 100);
    DrawMarkup(withoutFocus.Canvas(), caption, request);
    // Index 0 focuses the caption's only anchor.
    request.FocusAnchorIndex = 0;
    TBitmap withFocus(300, 100);
    EXPECT_EQ(DrawMarkup(withFocus.Canvas(), caption, request).FocusedAnchor, "w");
    const int h = LineHeight();
    auto changedIn = [&](int top, int bottom) {
        return testing::DifferingPixels(withFocus, withoutFocus, {0, top, 300, bottom});
    };
    // Changes in each line's band show one outline piece on each line the anchor covers.
    EXPECT_GT(changedIn(0, h), 0);
    EXPECT_GT(changedIn(h, 2 * h), 0);
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns {
namespace {

// An indent on an aligned line moves the text where the line's alignment puts
// it; the hit test finds the anchor where it is drawn and nowhere else.
TEST_F(AnchorTest, AnIndentedAnchorOnAnAlignedLineIsHitWhereItIsDrawn)
{
    for (const char* align : {"center", "right"}) {
        // The 20-pixel indent comes before the alignment places the text. In the 200-wide bounds,
        // center and right put the anchor at different places.
        const std::string caption = std::string("<P align=\"") + align + "\"><IND x=\"20\"><A href=\"t\">xx</A>";
        SCOPED_TRACE(caption);
        // The bitmap is cleared to white for each alignment, so InkBounds sees only this paint.
        canvas.FillRect({0, 0, 300, 100});
        MarkupRequest paint;
        paint.Bounds = {0, 0, 200, 100};
        DrawMarkup(canvas, caption, paint);
        const TRect ink = InkBounds(bitmap, {0, 0, 300, 100});
        ASSERT_LT(ink.Left, ink.Right);
        const int y = LineHeight() / 2;
        // The middle of the drawn ink must hit, and points 15 pixels outside the ink on either
        // side must miss. A hit area shifted by the indent or by the alignment fails one of the
        // three.
        EXPECT_TRUE(HitTest(caption, (ink.Left + ink.Right) / 2, y, paint.Bounds).AnchorHit);
        EXPECT_FALSE(HitTest(caption, ink.Left - 15, y, paint.Bounds).AnchorHit);
        EXPECT_FALSE(HitTest(caption, ink.Right + 15, y, paint.Bounds).AnchorHit);
    }
}

} // namespace
} // namespace htmlbtns
