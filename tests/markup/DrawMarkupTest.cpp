/*
 * These tests check DrawMarkup's measuring, word wrapping, lenient tag and entity reading,
 * colours, shadows, blinking, alignment, paragraph fills, clipping, rotation, the restoring of the
 * canvas, and the long-argument entry point. Each caption is laid out, and either the MarkupResult
 * fields or the ink counted on the fixture's 300 x 100 bitmap are compared with widths and heights
 * measured on the same canvas. Measure asks for measuring only, with a given line width. Paint
 * draws into Bounds, or into the whole bitmap when Bounds is left empty. Tests that paint more
 * than once call Clear between paints wherever earlier ink would otherwise be counted.
 */
#include "PixelProbes.h"

#include "markup/DrawMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

// Captions are laid out on the same canvas the expectations are measured on, so
// the tests hold for any font the machine resolves.
class DrawMarkupTest : public ::testing::Test {
protected:
    TBitmap bitmap{300, 100};
    TCanvas& canvas = bitmap.Canvas();

    // Black text on a white brush, so IsInk and the colour probes count only what a caption draws.
    void SetUp() override
    {
        canvas.Brush().SetColor(clWhite);
        canvas.Font().SetColor(clBlack);
    }

    // Lines start one pixel right of Bounds.Left, so a line of width w needs Bounds w + 1 wide.
    MarkupResult Measure(const std::string& markup, int lineWidth = 299, bool wordWrap = true)
    {
        MarkupRequest request;
        request.Bounds = {0, 0, lineWidth + 1, 100};
        request.MeasureOnly = true;
        request.WordWrap = wordWrap;
        return DrawMarkup(canvas, markup, request);
    }

    MarkupResult Paint(const std::string& markup, MarkupRequest request = {})
    {
        // A default request has empty Bounds, which are replaced by the whole bitmap.
        if (request.Bounds.IsEmpty())
            request.Bounds = {0, 0, 300, 100};
        return DrawMarkup(canvas, markup, request);
    }

    int Width(const std::string& text, TFontStyles style = {})
    {
        // The font is saved and restored so that measuring a style does not leak into later
        // layouts on the shared canvas.
        const TFont saved = canvas.Font();
        canvas.Font().SetStyle(style);
        const int w = canvas.TextWidth(text);
        canvas.SetFont(saved);
        return w;
    }

    // "gh" reaches both the ascender and the descender. It is the single line height every
    // expectation here is built from.
    int LineHeight() { return canvas.TextHeight("gh"); }

    int Count(const TRect& area, const PixelTest& test) const { return CountPixels(bitmap, area, test); }

    TRect Ink(const TRect& area = {0, 0, 300, 100}, const PixelTest& test = IsInk) const
    {
        return InkBounds(bitmap, area, test);
    }

    void Clear()
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 300, 100});
    }
};

TEST_F(DrawMarkupTest, WordWrapBreaksAfterSpacesWithAStrictFit)
{
    const int aaa = Width("aaa ");
    const int bbb = Width("bbb");
    // "bbb" would end exactly at the right edge: that is not a fit.
    const MarkupResult atEdge = Measure("aaa bbb", aaa + bbb);
    EXPECT_EQ(atEdge.MeasuredHeight, 2 * LineHeight());
    EXPECT_EQ(atEdge.MeasuredWidth, std::max(aaa - Width(" "), bbb));

    // One more pixel makes "bbb" fit, so the caption takes one line whose width includes the
    // space.
    const MarkupResult oneMore = Measure("aaa bbb", aaa + bbb + 1);
    EXPECT_EQ(oneMore.MeasuredHeight, LineHeight());
    EXPECT_EQ(oneMore.MeasuredWidth, aaa + bbb);
}

TEST_F(DrawMarkupTest, AWordWiderThanTheLineIsPlacedWholeOnTheCurrentLine)
{
    const std::string word = "wwwwwwwwwwwwww";
    // A word wider than the line stays on the current line after "a" instead of moving down. The
    // width is the sum of both parts.
    const MarkupResult r = Measure("a " + word, Width(word) - 5);
    EXPECT_EQ(r.MeasuredHeight, LineHeight());
    EXPECT_EQ(r.MeasuredWidth, Width("a ") + Width(word));
}

TEST_F(DrawMarkupTest, NonBreakingSpacesJoinWords)
{
    const int joined = Width("a b ");
    // The line is wide enough for "a b " but not for "c". The non-breaking space keeps "a b"
    // together, so the break falls before "c".
    const MarkupResult r = Measure("a&nbsp;b c", joined + 1);
    EXPECT_EQ(r.MeasuredHeight, 2 * LineHeight());
    EXPECT_EQ(r.MeasuredWidth, joined - Width(" "));
}

TEST_F(DrawMarkupTest, WithoutWordWrapTheFirstOverflowingRunEndsTheCaption)
{
    const int aaa = Width("aaa");
    // Precondition: bold "bb" alone would fit, so what overflows is the run placed after "aaa".
    ASSERT_LT(Width("bb", fsBold), aaa + 4);
    // Once "bb" overflows, reading stops, so the <BR> and "ccc" never count: the caption has one
    // line.
    const MarkupResult r = Measure("aaa<B>bb</B><BR>ccc", aaa + 4, false);
    EXPECT_EQ(r.MeasuredHeight, LineHeight());
    EXPECT_EQ(r.PlainText, "aaabb"); // nothing after the overflowing run is read

    // Without an overflow, <BR> still starts a second line when word wrap is off.
    const MarkupResult twoLines = Measure("aaa<BR>bbb", 299, false);
    EXPECT_EQ(twoLines.MeasuredHeight, 2 * LineHeight());
}

TEST_F(DrawMarkupTest, LineBreaksSumLineHeightsAndReportTheWidestLine)
{
    const MarkupResult r = Measure("Multiline<BR>checkbox");
    EXPECT_EQ(r.MeasuredHeight, 2 * LineHeight());
    EXPECT_EQ(r.MeasuredWidth, std::max(Width("Multiline"), Width("checkbox")));
    // A line break appears in PlainText as a carriage return.
    EXPECT_EQ(r.PlainText, "Multiline\rcheckbox");
}

TEST_F(DrawMarkupTest, EmptyCaptionMeasuresOneLineHigh)
{
    // An empty caption still measures one line high, with zero width.
    const MarkupResult r = Measure("");
    EXPECT_EQ(r.MeasuredWidth, 0);
    EXPECT_EQ(r.MeasuredHeight, LineHeight());
}

TEST_F(DrawMarkupTest, SubscriptsAndSuperscriptsAddAQuarterOfTheTextHeight)
{
    // An integer quarter: for example, a line height of 17 adds 4.
    const int quarter = LineHeight() / 4;
    EXPECT_EQ(Measure("x<SUB>2</SUB>").MeasuredHeight, LineHeight() + quarter);
    EXPECT_EQ(Measure("x<sup>2</sup>").MeasuredHeight, LineHeight() + quarter);
    EXPECT_EQ(Measure("x<SUB>2</SUB><BR>y").MeasuredHeight, 2 * LineHeight() + quarter);
    // The tag must read exactly SUB. <SUBSCRIPT> adds nothing.
    EXPECT_EQ(Measure("x<SUBSCRIPT>2").MeasuredHeight, LineHeight()); // must read exactly <SUB>
    // Across the two lines only one quarter is added, so </SUBSCRIPT> still leaves a single raised
    // line.
    EXPECT_EQ(Measure("<SUP>x</SUBSCRIPT>y<BR>z").MeasuredHeight, 2 * LineHeight() + quarter);
}

TEST_F(DrawMarkupTest, SubscriptIsDrawnLowerThanTheText)
{
    Paint("x<SUB>x</SUB>");
    const int xWidth = Width("x");
    // The split falls one pixel after the first "x", where lines start. The second area is 2
    // pixels wider to catch glyph overhang.
    const TRect normal = Ink({0, 0, 1 + xWidth, 100});
    const TRect sub = Ink({1 + xWidth, 0, 1 + 2 * xWidth + 2, 100});
    // The subscript's ink ends a quarter of the line height lower than the normal text's ink.
    EXPECT_EQ(sub.Bottom - normal.Bottom, LineHeight() / 4);
}

TEST_F(DrawMarkupTest, FontSizeRaisesTheLineAndTheClosingTagRestoresTheBaseFont)
{
    // The 14 point height and width are measured on the same canvas, then the base font is put
    // back before the caption is measured.
    TFont big = canvas.Font();
    big.SetSize(14);
    const TFont base = canvas.Font();
    canvas.SetFont(big);
    const int bigHeight = canvas.TextHeight("gh");
    const int bigWidth = canvas.TextWidth("big");
    canvas.SetFont(base);
    ASSERT_GT(bigHeight, LineHeight());

    const MarkupResult r = Measure("<FONT size=\"14\">big</FONT><BR>small");
    // Each line is as high as its own font. The closing </FONT> returns the second line to the
    // base font's height.
    EXPECT_EQ(r.MeasuredHeight, bigHeight + LineHeight());
    EXPECT_EQ(r.MeasuredWidth, std::max(bigWidth, Width("small")));
}

TEST_F(DrawMarkupTest, HiddenTextIsNeitherDrawnNorMeasuredButReachesPlainText)
{
    // Text inside <Z> adds no width and no ink, but it still reaches PlainText.
    const MarkupResult r = Measure("<Z>hidden</Z>shown");
    EXPECT_EQ(r.MeasuredWidth, Width("shown"));
    EXPECT_EQ(r.PlainText, "hiddenshown");

    Paint("<Z>hidden</Z>");
    EXPECT_EQ(Count({0, 0, 300, 100}, IsInk), 0);
}

TEST_F(DrawMarkupTest, MarkupIsReadLeniently)
{
    struct Case {
        const char* Markup;
        const char* PlainText;
    };
    // Each case pairs a piece of markup with the PlainText expected after lenient reading.
    const Case cases[] = {
        {"abc<def", "abc"}, // no ">": the rest is dropped
        {"ends<b", "ends"}, // "<" and one more character at the end
        {"text<", "text"},
        {"<BIG>x</BIG>", "x"}, // unknown tags are removed
        {"<#ID>text", "#IDtext"}, // the hash tag becomes text
        {"a &lt;b", "a "}, // an entity's "<" starts a tag
        {"x&amp;y", "x&&y"}, // drawn as one "&"
        {"</B", ""},
        {"<", ""},
    };
    // Every case is measured with the default line width, and only PlainText is compared.
    for (const Case& c : cases)
        EXPECT_EQ(Measure(c.Markup).PlainText, c.PlainText) << c.Markup;
}

TEST_F(DrawMarkupTest, EntitiesAreDecodedBeforeTagsAreRead)
{
    // "&lt;B&gt;" is decoded into a real <B> tag, so "Flat" measures bold. "&lt;b" becomes an
    // unterminated tag and measures nothing.
    EXPECT_EQ(Measure("&lt;B&gt;Flat").MeasuredWidth, Width("Flat", fsBold));
    EXPECT_EQ(Measure("&lt;b").MeasuredWidth, 0);
}

TEST_F(DrawMarkupTest, BoldAndColourRunsAreDrawnWhereTheyStand)
{
    Paint("<B>Flat</B> style <FONT color=\"clBlue\">checkbox</FONT> end");
    const int flat = Width("Flat", fsBold);
    // Lines start at x = 1, so "checkbox" begins after the bold "Flat" and " style ".
    const int before = 1 + flat + Width(" style ");
    const int checkbox = Width("checkbox");
    EXPECT_EQ(Count({0, 0, 1 + flat, 100}, IsBlue), 0);
    EXPECT_GT(Count({before, 0, before + checkbox, 100}, IsBlue), 10);
    // After </FONT> the text is in the base colour again.
    EXPECT_EQ(Count({before + checkbox + 1, 0, 300, 100}, IsBlue), 0);
    EXPECT_GT(Count({before + checkbox + 1, 0, 300, 100}, IsInk), 0);

    // Bold paints more ink than regular text of the same word.
    const int boldInk = Count({0, 0, 1 + flat, 100}, IsInk);
    Clear();
    Paint("Flat");
    EXPECT_GT(boldInk, Count({0, 0, 1 + flat, 100}, IsInk));
}

TEST_F(DrawMarkupTest, FontColourValues)
{
    struct Case {
        const char* Markup;
        bool Red;
    };
    // Quoted names and hex values turn the text red. An unquoted value or an unknown name leaves
    // the text black, and bgcolor never colours the text.
    const Case cases[] = {
        {"<FONT color=\"clRed\">x</FONT>", true},
        {"<FONT color=\"#FF0000\">x</FONT>", true},
        {"<FONT color=clRed>x</FONT>", false}, // unquoted: unchanged
        {"<FONT color=\"clpink\">x</FONT>", false}, // unknown name: black
        {"<FONT bgcolor=\"clRed\">x</FONT>", false},
    };
    for (const Case& c : cases) {
        Clear();
        Paint(c.Markup);
        EXPECT_EQ(Count({0, 0, 300, 100}, IsRed) > 0, c.Red) << c.Markup;
        // Every case still draws some ink, so a missing red means a wrong colour rather than no
        // text.
        EXPECT_GT(Count({0, 0, 300, 100}, IsInk), 0) << c.Markup;
    }
    EXPECT_EQ(Measure("<FONT color=\"clpink\">x</FONT>").PlainText, "x");
}

TEST_F(DrawMarkupTest, KeepColorsIgnoresFontColours)
{
    MarkupRequest request;
    request.KeepColors = true;
    Paint("<FONT color=\"clRed\">x</FONT>", request);
    // With KeepColors set, a FONT colour tag draws no red.
    EXPECT_EQ(Count({0, 0, 300, 100}, IsRed), 0);
}

TEST_F(DrawMarkupTest, ShadowDrawsTheRunTwiceOffsetInTheShadowColour)
{
    MarkupRequest request;
    request.ShadowColor = clRed;
    request.ShadowOffset = 2;
    Paint("<SH>one<BR>two</SH>three", request);
    const int h = LineHeight();
    // Each band is a line plus the 2 pixel offset, so a shadow pushed below its line is still
    // counted.
    EXPECT_GT(Count({0, 0, 300, h + 2}, IsRed), 0);
    EXPECT_GT(Count({0, h, 300, 2 * h + 2}, IsRed), 0);
    // The area after "two" and its shadow on the second line holds no red: "three" follows </SH>
    // and has no shadow.
    EXPECT_EQ(Count({1 + Width("two") + 2, h, 300, 2 * h + 2}, IsRed), 0); // "three" has none
    const TRect shadow = Ink({0, 0, 300, h + 2}, IsRed);
    const TRect text = Ink({0, 0, 300, h + 2}, IsDark);
    // The shadow's ink starts exactly ShadowOffset pixels right of the text's ink.
    EXPECT_EQ(shadow.Left - text.Left, 2);
}

TEST_F(DrawMarkupTest, BlinkingTextShowsOnlyInTheVisiblePhase)
{
    MarkupRequest request;
    request.BlinkVisible = false;
    // In the hidden phase, blinking text draws nothing.
    Paint("<BLINK>xx</BLINK>", request);
    EXPECT_EQ(Count({0, 0, 300, 100}, IsInk), 0);
    Paint("<BLINK>xx</BLINK>yy", request);
    // The bitmap is not cleared, which works only because the previous paint left no ink.
    EXPECT_GT(Count({0, 0, 300, 100}, IsInk), 0); // the closing tag brings the colour back
    Clear();
    request.BlinkVisible = true;
    Paint("<BLINK>xx</BLINK>", request);
    EXPECT_GT(Count({0, 0, 300, 100}, IsInk), 0);
}

TEST_F(DrawMarkupTest, ParagraphAlignmentHoldsForLaterLines)
{
    MarkupRequest request;
    request.Bounds = {0, 0, 200, 100};
    // Right alignment set by <P> still holds after <BR>. Both lines end at the 200 pixel edge of
    // Bounds.
    Paint("<P align=\"right\">abc<BR>d", request);
    const int h = LineHeight();
    EXPECT_NEAR(Ink({0, 0, 300, h}).Right, 200, 2);
    EXPECT_NEAR(Ink({0, h, 300, 2 * h}).Right, 200, 2);

    Clear();
    Paint("<p align=\"center\">abc</P>", request);
    const TRect ink = Ink();
    EXPECT_NEAR((ink.Left + ink.Right) / 2, 100, 2);

    // A centred line wider than the rectangle overhangs on both sides.
    Clear();
    // Bounds only 40 wide starting at x = 100. A centred line wider than that overhangs left of
    // 100.
    request.Bounds = {100, 0, 140, 100};
    Paint("<P align=\"center\">wwwwwwwwwwwwwwwwwwww", request);
    EXPECT_LT(Ink().Left, 100);
}

TEST_F(DrawMarkupTest, ParagraphBackgroundFillsEveryLineUntilItCloses)
{
    MarkupRequest request;
    request.Bounds = {0, 0, 200, 100};
    auto isYellow = [](TColor c) { return c == clYellow; };
    Paint("<P bgcolor=\"clYellow\">one<BR>two</P>three", request);
    const int h = LineHeight();
    // Column 198 lies inside the 200 wide Bounds. It is yellow on both lines inside <P> and not on
    // "three" after </P>.
    EXPECT_TRUE(isYellow(bitmap.Pixel(198, 1)));
    EXPECT_TRUE(isYellow(bitmap.Pixel(198, h + 1)));
    EXPECT_FALSE(isYellow(bitmap.Pixel(198, 2 * h + 1)));
    EXPECT_FALSE(isYellow(bitmap.Pixel(250, 1))); // the band stays inside Bounds
    // The brush colour is back to the fixture's white after the band fill.
    EXPECT_EQ(canvas.Brush().Color(), clWhite);
}

TEST_F(DrawMarkupTest, PaintingStopsBelowTheRectangleButMeasuringDoesNot)
{
    const std::string caption = "L1<BR>L2<BR>L3<BR>L4<BR>L5<BR>L6<BR>L7<BR>L8<BR>L9<BR>L10";
    const int h = LineHeight();
    // Measuring counts all 10 lines, whatever the rectangle's height.
    EXPECT_EQ(Measure(caption).MeasuredHeight, 10 * h);

    MarkupRequest request;
    request.Bounds = {0, 0, 300, 3 * h};
    // The rectangle is three lines high. L4 starts at its bottom edge and is still read into
    // PlainText, while L5 is never read.
    const MarkupResult painted = Paint(caption, request);
    // The line starting at the bottom edge is still laid out; the next one is not.
    EXPECT_NE(painted.PlainText.find("L4"), std::string::npos);
    EXPECT_EQ(painted.PlainText.find("L5"), std::string::npos);
}

TEST_F(DrawMarkupTest, RotationNeverOutlivesItsLineOrTheCall)
{
    MarkupRequest request;
    request.Bounds = {0, 40, 300, 100};
    Paint("<R a=\"90\">Up", request);
    // The font escapement is back at zero once the call returns.
    EXPECT_EQ(canvas.FontEscapement(), 0);
    const TRect up = Ink();
    EXPECT_GT(up.Height(), up.Width()); // drawn upwards
    // The rotated ink is taller than it is wide and still ends within the first line below
    // Bounds.Top.
    EXPECT_LE(up.Bottom, 40 + LineHeight());

    Clear();
    Paint("<R a=\"90\">x<BR>Flat text", request);
    // The probe starts one line down, so it sees only the text after <BR>, which must be level.
    const TRect second = Ink({0, 40 + LineHeight(), 300, 100});
    EXPECT_GT(second.Width(), second.Height()); // the next line is level again
}

TEST_F(DrawMarkupTest, TheCanvasGetsItsFontAndBrushBack)
{
    canvas.Font().SetColor(clGreen);
    canvas.Brush().SetColor(clSilver);
    const TFont before = canvas.Font();
    // Tags are left unclosed on purpose: bold, italic, face, size, colours and a paragraph fill
    // must all still be undone when the call returns.
    Paint("<B><I><FONT face=\"Courier New\" size=\"20\" color=\"clRed\" bgcolor=\"clBlue\">x<P bgcolor=\"clRed\">");
    EXPECT_EQ(canvas.Font(), before);
    EXPECT_EQ(canvas.Brush().Color(), clSilver);
    EXPECT_EQ(canvas.Brush().Style(), bsSolid);
}

TEST_F(DrawMarkupTest, PublishedRoutineKeepsUnsetOutputsAsPassed)
{
    std::string anchorAtPoint = "kept";
    std::string plainText = "old";
    std::string focusedAnchor = "old";
    int measuredWidth = -1;
    int measuredHeight = -1;
    int anchorCount = -1;
    int anchorIndexAtPoint = 7;
    TRect anchorRect{1, 2, 3, 4};
    // The long-argument form writes its results into the variables passed in. Outputs the call
    // does not set keep their passed values.
    const bool hit = DrawMarkup(canvas, "<B>Flat</B> text", {0, 0, 300, 100}, nullptr, 5, 5, -1, -1, 1, true, false,
        false, false, false, false, true, 1.0, clBlue, clNone, clNone, clGray, anchorAtPoint, plainText, focusedAnchor,
        measuredWidth, measuredHeight, anchorCount, anchorIndexAtPoint, anchorRect, nullptr, nullptr);
    EXPECT_FALSE(hit);
    // There is no anchor under the point, so the anchor text and rectangle come back as passed.
    EXPECT_EQ(anchorAtPoint, "kept");
    EXPECT_EQ(anchorRect, (TRect{1, 2, 3, 4}));
    // "old" is gone, and the runs appear twice, once for each pass.
    EXPECT_EQ(plainText, "Flat textFlat text"); // each pass appends its runs
    EXPECT_EQ(focusedAnchor, "");
    // Each measured piece is rounded from fractional advances, so the engine's
    // pieces may add up a pixel away from these two.
    EXPECT_NEAR(measuredWidth, Width("Flat", fsBold) + Width(" text"), 1);
    EXPECT_EQ(measuredHeight, LineHeight());
    EXPECT_EQ(anchorCount, 0);
    // With no anchor hit, the index comes back as -1, replacing the 7 passed in.
    EXPECT_EQ(anchorIndexAtPoint, -1);
}

} // namespace
} // namespace htmlbtns
