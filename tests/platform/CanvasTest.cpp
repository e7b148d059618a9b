/*
 * Checks TCanvas drawing against pixels read back from a TBitmap: lines, rectangles and pens, the
 * inverting focus rectangle, clipping, ampersand prefixes, text measuring, alignment, tabs,
 * ellipsis, text clipping and rotation, and colour and font-size conversions. Most tests use the
 * CanvasTest fixture, so each test starts with a fresh 60 x 40 bitmap and its canvas. The checks
 * expect an untouched pixel to be clWhite and the default pen to draw black. Ink extents and
 * counts come from the PixelProbes helpers.
 */
#include "PixelProbes.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace htmlbtns {
namespace {

class CanvasTest : public ::testing::Test {
protected:
    TBitmap bitmap{60, 40};
    // Bound to bitmap's canvas, so it must stay declared after bitmap, which is then constructed
    // first.
    TCanvas& canvas = bitmap.Canvas();

    // Scans the whole bitmap, so ink anywhere counts toward the bounds.
    TRect InkBounds() const { return testing::InkBounds(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}); }
};

TEST_F(CanvasTest, LinePaintsItsStartButNotItsEndAndLeavesThePenThere)
{
    // From (2, 5) to (6, 5), pixels x 2 to 5 turn black and x 6 stays white. The end point is left
    // for the next segment, which starts at the pen position (6, 5).
    canvas.MoveTo(2, 5);
    canvas.LineTo(6, 5);
    EXPECT_EQ(bitmap.Pixel(2, 5), clBlack);
    EXPECT_EQ(bitmap.Pixel(5, 5), clBlack);
    EXPECT_EQ(bitmap.Pixel(6, 5), clWhite);
    EXPECT_EQ(canvas.PenPos(), (TPoint{6, 5}));

    canvas.LineTo(6, 1); // upwards from the pen position
    // The start (6, 5) is painted again, and the line stops at y 2, one short of its end.
    EXPECT_EQ(bitmap.Pixel(6, 5), clBlack);
    EXPECT_EQ(bitmap.Pixel(6, 2), clBlack);
    EXPECT_EQ(bitmap.Pixel(6, 1), clWhite);

    canvas.MoveTo(10, 10);
    // Diagonals follow the same rule: (10, 10) to (12, 12) are painted and (13, 13) is not.
    canvas.LineTo(13, 13);
    EXPECT_EQ(bitmap.Pixel(10, 10), clBlack);
    EXPECT_EQ(bitmap.Pixel(12, 12), clBlack);
    EXPECT_EQ(bitmap.Pixel(13, 13), clWhite);
}

TEST_F(CanvasTest, RectangleFillsAndOutlinesLeftToRightMinusOne)
{
    canvas.Brush().SetColor(clRed);
    canvas.Pen().SetColor(clBlue);
    // Right and Bottom are exclusive: the blue outline takes columns 2 to 5 and rows 2 to 4. That
    // leaves the red inside at columns 3 and 4 of row 3, and column 6 and row 5 white.
    canvas.Rectangle(2, 2, 6, 5);
    EXPECT_EQ(bitmap.Pixel(2, 2), clBlue);
    EXPECT_EQ(bitmap.Pixel(5, 4), clBlue);
    EXPECT_EQ(bitmap.Pixel(3, 3), clRed);
    EXPECT_EQ(bitmap.Pixel(6, 3), clWhite);
    EXPECT_EQ(bitmap.Pixel(3, 5), clWhite);

    // A clear brush leaves the inside alone; a clNone pen draws no outline.
    canvas.Brush().SetColor(clNone);
    canvas.Rectangle(10, 10, 15, 15);
    EXPECT_EQ(bitmap.Pixel(12, 12), clWhite);
    // The pen is still blue from the first rectangle, so the outline still draws.
    EXPECT_EQ(bitmap.Pixel(10, 10), clBlue);
    canvas.Brush().SetColor(clLime);
    canvas.Pen().SetColor(clNone);
    canvas.Rectangle(20, 10, 25, 15);
    // With no outline, the lime fill reaches the corner (20, 10) that the pen would have covered.
    EXPECT_EQ(bitmap.Pixel(20, 10), clLime);
}

TEST_F(CanvasTest, WidePenStraddlesTheOutline)
{
    canvas.Brush().SetColor(clRed);
    canvas.Pen().SetWidth(2);
    // The 2-pixel pen is centred on the outline. On the left it covers x 9 and 10; on the right,
    // at Right minus one, it covers x 19 and 20. The red fill starts at 11, x 21 stays white, and
    // the top edge reaches up only to y 9.
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(bitmap.Pixel(9, 15), clBlack);
    EXPECT_EQ(bitmap.Pixel(10, 15), clBlack);
    EXPECT_EQ(bitmap.Pixel(11, 15), clRed);
    EXPECT_EQ(bitmap.Pixel(19, 15), clBlack);
    EXPECT_EQ(bitmap.Pixel(20, 15), clBlack);
    EXPECT_EQ(bitmap.Pixel(21, 15), clWhite);
    EXPECT_EQ(bitmap.Pixel(15, 8), clWhite);
}

TEST_F(CanvasTest, FocusRectangleInvertsEveryOtherPixelAndTwiceRestores)
{
    canvas.Brush().SetColor(clRed);
    canvas.FillRect({0, 0, 30, 30});
    const TRect focus{5, 5, 15, 12};
    // The dots start on the corner (5, 5) and alternate along the edge, so (6, 5) keeps the red
    // fill.
    canvas.DrawFocusRect(focus);
    EXPECT_EQ(bitmap.Pixel(5, 5), 0xFFFF00); // red inverted
    EXPECT_EQ(bitmap.Pixel(6, 5), clRed);
    EXPECT_EQ(bitmap.Pixel(7, 5), 0xFFFF00);
    EXPECT_EQ(bitmap.Pixel(10, 8), clRed); // inside untouched
    // Inverting the same pixels again restores them, so the whole 30 x 30 red area is back as it
    // was.
    canvas.DrawFocusRect(focus);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), clRed) << x << "," << y;
}

TEST_F(CanvasTest, ClipLimitsDrawingUntilRemoved)
{
    canvas.Brush().SetColor(clBlue);
    canvas.SetClipRect({10, 10, 20, 20});
    // The fill covers the bitmap, but only the clip area takes ink; after RemoveClip a fill at the
    // corner reaches (0, 0).
    canvas.FillRect({0, 0, 60, 40});
    EXPECT_EQ(InkBounds(), (TRect{10, 10, 20, 20}));
    canvas.RemoveClip();
    canvas.FillRect({0, 0, 5, 5});
    EXPECT_EQ(bitmap.Pixel(0, 0), clBlue);
}

TEST(PrefixedText, AmpersandUnderlinesTheNextCharacter)
{
    struct Case {
        const char* In;
        const char* Visible;
        std::vector<int> Underlined;
    };
    // A doubled ampersand gives one literal ampersand and a trailing one vanishes. Underline
    // indices count positions in the visible text, so "&a&b" underlines 0 and 1.
    const Case cases[] = {
        {"&Save", "Save", {0}},
        {"a&&b", "a&b", {}},
        {"a&", "a", {}},
        {"&a&b", "ab", {0, 1}},
        {"plain", "plain", {}},
    };
    for (const Case& c : cases) {
        const TPrefixedText parsed = ParsePrefixedText(c.In);
        EXPECT_EQ(parsed.Visible, c.Visible) << c.In;
        EXPECT_EQ(parsed.Underlined, c.Underlined) << c.In;
    }
}

TEST_F(CanvasTest, TextMeasuresWithoutPrefixesAndBottomAligns)
{
    TRect r{0, 0, 60, 40};
    // With DT_CALCRECT the call returns the text height and sets r to the extent of the visible
    // "Save". The ink checks below rely on these measuring calls leaving no ink.
    const int height = canvas.DrawTextEx("&Save", r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.Right, canvas.TextWidth("Save"));
    EXPECT_EQ(height, canvas.TextHeight("Save"));
    EXPECT_EQ(r.Bottom, height);
    TRect amp{0, 0, 60, 40};
    canvas.DrawTextEx("&&", amp, DT_CALCRECT);
    EXPECT_EQ(amp.Right, canvas.TextWidth("&"));
    TRect noPrefix{0, 0, 60, 40};
    // DT_NOPREFIX measures both ampersands as written.
    canvas.DrawTextEx("&&", noPrefix, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(noPrefix.Right, canvas.TextWidth("&&"));

    TRect line{5, 0, 60, 30};
    canvas.DrawTextEx("gh", line, DT_BOTTOM | DT_SINGLELINE);
    const TRect ink = InkBounds();
    EXPECT_GE(ink.Left, 5);
    EXPECT_LE(ink.Bottom, 30);
    EXPECT_GE(ink.Top, 30 - height); // the text sits in the last text height of the rectangle
}

TEST_F(CanvasTest, TabsExpandToTabStops)
{
    TRect plain{0, 0, 60, 40};
    // The tab carries the b past where a single space would put it.
    canvas.DrawTextEx("a\tb", plain, DT_CALCRECT | DT_EXPANDTABS);
    TRect twoTabs{0, 0, 60, 40};
    // A second tab adds one whole stop S: plain.Right is S plus the width of b and twoTabs.Right
    // is 2S plus it, so their difference equals S.
    canvas.DrawTextEx("a\t\tb", twoTabs, DT_CALCRECT | DT_EXPANDTABS);
    EXPECT_GT(plain.Right, canvas.TextWidth("ab") + canvas.TextWidth(" "));
    EXPECT_EQ(twoTabs.Right - plain.Right, plain.Right - canvas.TextWidth("b"));
}

TEST_F(CanvasTest, LongTextIsClippedAndCanEndInAnEllipsis)
{
    const std::string text = "WWWWWWWWWWWWWWWWWWWW";
    TRect clipped{0, 0, 30, 15};
    // Twenty W's overflow the 30-pixel rectangle, yet no ink may pass its right edge.
    canvas.DrawTextEx(text, clipped, DT_SINGLELINE);
    EXPECT_LE(InkBounds().Right, 30);

    TBitmap ellipsis(60, 40);
    TRect r{0, 0, 30, 15};
    ellipsis.Canvas().DrawTextEx(text, r, DT_SINGLELINE | DT_END_ELLIPSIS);
    // The dots stand at the end: the last columns hold less ink than W's would.
    auto inkIn = [&](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = fromX; x < toX; ++x)
                count += ellipsis.Pixel(x, y) != clWhite ? 1 : 0;
        return count;
    };
    const int inkInFirstColumns = inkIn(0, 6);
    const int inkInLastColumns = inkIn(24, 30);
    // Nothing may spill past the rectangle, and the first six columns must hold ink so that
    // comparing them with the last six is not trivially true.
    EXPECT_EQ(inkIn(30, 60), 0);
    EXPECT_GT(inkInFirstColumns, 0);
    EXPECT_LT(inkInLastColumns, inkInFirstColumns);
}

// Text is drawn unclipped when its ink stays inside its rectangle; wherever
// ink would leave it, it is clipped exactly as a painter clip of the same
// rectangle clips it.
TEST(CanvasTextClip, TextLeavesNoInkOutsideItsRectangle)
{
    struct Case {
        const char* What;
        std::string Text;
        TFontStyles Style;
        int Height;
        TRect Bounds;
        TTextFormat Format;
    };
    const Case cases[] = {
        {"italic overhang on the left", "fjord", TFontStyles{fsItalic}, -24, {20, 5, 120, 40},
            DT_SINGLELINE | DT_BOTTOM},
        {"right edge inside a word", "Wide words", {}, -20, {5, 5, 40, 35}, DT_SINGLELINE | DT_BOTTOM},
        {"rectangle lower than the font", "\xC5gjpq", {}, -24, {5, 10, 120, 26}, DT_SINGLELINE | DT_BOTTOM},
        {"text that fits", "\xC5gjpq", {}, -24, {5, 5, 120, 55}, 0},
        {"underline below a short rectangle", "under", TFontStyles{fsUnderline}, -14, {5, 5, 100, 16},
            DT_SINGLELINE | DT_BOTTOM},
        {"filled background", "fill", {}, -14, {5, 5, 30, 12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TBitmap drawn(140, 60);
        TBitmap reference(140, 60);
        // Both bitmaps get the same font, and only the filled-background case gets a yellow brush,
        // so the clipping method is the one difference.
        for (TBitmap* b : {&drawn, &reference}) {
            b->Canvas().Font().SetHeight(c.Height);
            b->Canvas().Font().SetStyle(c.Style);
            b->Canvas().Brush().SetColor(std::string_view(c.What) == "filled background" ? clYellow : clNone);
        }
        TRect r = c.Bounds;
        drawn.Canvas().DrawTextEx(c.Text, r, c.Format);
        // The reference clips with the painter alone and passes DT_NOCLIP, so any pixel the canvas
        // draws differently shows up as a difference.
        reference.Canvas().Painter().setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
        reference.Canvas().DrawTextEx(c.Text, r, c.Format | DT_NOCLIP);

        // Some ink must show, so a blank result cannot pass the comparison.
        EXPECT_GT(testing::CountPixels(drawn, {0, 0, 140, 60}, testing::IsInk), 0);
        EXPECT_EQ(testing::DifferingPixels(drawn, reference, {0, 0, 140, 60}), 0);
    }
}

TEST_F(CanvasTest, RotatedTextRunsUpwards)
{
    TBitmap tall(40, 120);
    TCanvas& c = tall.Canvas();
    // An escapement of 900 turns the text a quarter turn, so it runs up the bitmap from the
    // rectangle.
    c.SelectFontEscapement(900);
    TRect r{10, 100, 40, 115};
    c.DrawTextEx("Rotated", r, DT_SINGLELINE | DT_NOCLIP);
    // The start values lie outside the bitmap, so the first ink pixel replaces them. With no ink,
    // bottom minus top is negative and the check fails.
    int top = 120, bottom = -1, left = 40, right = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 40; ++x)
            if (tall.Pixel(x, y) != clWhite) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(bottom - top, 2 * (right - left));
    EXPECT_LE(bottom, 100 + c.TextHeight("R"));
}

TEST(Colors, SystemColoursComeFromThePaletteAndFixedOnesStay)
{
    // Fixed colours pass through and clNone resolves to white. System colours resolve to plain RGB
    // values from the palette, and window and window text differ.
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clNone), clWhite);
    EXPECT_FALSE(IsSystemColor(ColorToRGB(clWindowText)));
    EXPECT_NE(ColorToRGB(clWindow), ColorToRGB(clWindowText));
}

TEST(Fonts, SizeAndHeightFollowEachOther)
{
    TFont f;
    // The figures match 96 pixels per inch. 8 points times 96/72 is 10.67, a height of -11; 14
    // points gives -19; -16 pixels gives 12 points.
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(14);
    EXPECT_EQ(f.Height(), -19);
    f.SetHeight(-16);
    EXPECT_EQ(f.Size(), 12);
}

} // namespace
} // namespace htmlbtns
