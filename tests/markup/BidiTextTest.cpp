// Right-to-left and bidirectional captions: each line drawn and hit-tested in
// the visual order of the Unicode bidirectional algorithm. Words are told apart
// by colour and found where their ink lands.

#include "PixelProbes.h"

#include "markup/DrawMarkup.h"
#include "markup/MarkupAnchors.h"
#include "platform/BidiText.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <vector>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

// Hue pairs the colour written into markup with a pixel test that recognises that colour's ink.
// This lets a word's position be found by its colour alone. The loose thresholds let antialiased
// edges, where the hue blends with white, still count.
struct Hue {
    const char* Hex;
    PixelTest Test;
};

// Colored picks entries here by a word's logical position, so a caption built with it may hold at
// most four words.
const Hue kHues[] = {
    {"#FF0000", [](TColor c) { return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110; }},
    {"#0000FF", [](TColor c) { return GetBValue(c) > 150 && GetRValue(c) < 110 && GetGValue(c) < 110; }},
    {"#00B000", [](TColor c) { return GetGValue(c) > 120 && GetRValue(c) < 100 && GetBValue(c) < 100; }},
    {"#FF00FF", [](TColor c) { return GetRValue(c) > 150 && GetBValue(c) > 150 && GetGValue(c) < 110; }},
};

// Every test draws on one 400 x 40 bitmap. Draw clears it before drawing, so an ink probe sees
// only the latest caption. HitTest does not clear, so ink from the last Draw stays in place for
// probes taken after it.
class BidiTextTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 40;
    TBitmap bitmap{kWidth, kHeight};
    TCanvas& canvas = bitmap.Canvas();

    // Each test starts from a white bitmap and black text, so uncoloured words pass IsInk and the
    // coloured words keep their distinct hues.
    void SetUp() override { Clear(); }
    void Clear()
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, kWidth, kHeight});
        canvas.Font().SetColor(clBlack);
    }
    // Bounds cover the whole bitmap. UTF-8 encoding makes the multibyte Hebrew and Arabic words
    // read as characters. rightToLeft sets the layout direction that
    // RightToLeftLayoutStandsLinesAtTheRight checks.
    MarkupRequest Request(bool rightToLeft = false) const
    {
        MarkupRequest request;
        request.Bounds = {0, 0, kWidth, kHeight};
        request.Encoding = TTextEncoding::Utf8;
        request.RightToLeft = rightToLeft;
        return request;
    }
    MarkupResult Draw(const std::string& markup, MarkupRequest request)
    {
        Clear();
        return DrawMarkup(canvas, markup, request);
    }
    // Hit tests always use a left-to-right layout at (x, y) and leave the bitmap as the last Draw
    // left it.
    MarkupResult HitTest(const std::string& markup, int x, int y)
    {
        MarkupRequest request = Request();
        request.HitTestOnly = true;
        request.HitX = x;
        request.HitY = y;
        return DrawMarkup(canvas, markup, request);
    }
    TRect Ink(const PixelTest& test = IsInk) const { return InkBounds(bitmap, {0, 0, kWidth, kHeight}, test); }
    // The encoding is set first so the space is measured as the captions are. The result is the
    // least gap expected between neighbouring words.
    int SpaceWidth()
    {
        canvas.SetTextEncoding(TTextEncoding::Utf8);
        return canvas.TextWidth(" ");
    }
};

// Words in logical order, each in its own colour, joined by spaces.
std::string Colored(const std::vector<std::string>& words)
{
    std::string markup;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            markup += ' ';
        // Word i is wrapped in kHues[i].Hex, so kHues[i].Test later finds that word's ink wherever
        // the bidirectional ordering moved it.
        markup += std::string("<FONT color=\"") + kHues[i].Hex + "\">" + words[i] + "</FONT>";
    }
    return markup;
}

TEST_F(BidiTextTest, WordsStandInVisualOrderWithTheirSpaces)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Words; // as written
        // For example, the Arabic case {2, 1, 0} puts the last-written word leftmost and the
        // first-written word rightmost.
        std::vector<std::size_t> Visual; // the words' indexes from left to right
    };
    // In "Latin and a number in Hebrew", the outer Hebrew words swap sides. Between them, "world"
    // and "123" keep their left-to-right order, which gives 3, 1, 2, 0.
    const Case cases[] = {
        {"Arabic", {"تفعيل", "الحفظ", "التلقائي"}, {2, 1, 0}},
        {"Hebrew with a number", {"שמירה", "אוטומטית", "5", "דקות"}, {3, 2, 1, 0}},
        {"Latin and a number in Hebrew", {"שלום", "world", "123", "עולם"}, {3, 1, 2, 0}},
        {"Hebrew in Latin", {"Save", "שמירה", "אוטומטית", "now"}, {0, 2, 1, 3}},
        {"a bold word in Arabic", {"تفعيل", "<B>الحفظ</B>", "التلقائي"}, {2, 1, 0}},
    };
    // Measured once, because no case changes the canvas font.
    const int space = SpaceWidth();
    for (const Case& c : cases) {
        const MarkupResult r = Draw(Colored(c.Words), Request());
        std::vector<TRect> inks;
        // Probes are gathered in visual order, so neighbouring entries are neighbours on screen
        // and each gap below is between adjacent words.
        for (const std::size_t word : c.Visual)
            inks.push_back(Ink(kHues[word].Test));
        for (std::size_t i = 1; i < inks.size(); ++i) {
            // Left of the next word, a space apart at least.
            EXPECT_GE(inks[i].Left - inks[i - 1].Right, space - 2) << c.Name << ", word " << c.Visual[i];
        }
        // Drawn as wide as measured: no space lost, none added.
        const TRect all = Ink();
        // The 3 pixel tolerance covers antialiasing and glyph side bearings at the ink's two outer
        // edges.
        EXPECT_NEAR(all.Right - all.Left, r.MeasuredWidth, 3) << c.Name;
        // Request() leaves RightToLeft false, so even a line that starts with Arabic or Hebrew
        // starts at the left edge.
        EXPECT_LE(all.Left, 3) << c.Name << ": a left-to-right paragraph starts at the left";
    }
}

// The middle word is drawn plain and then bold. Its ink count rises, its width does not shrink,
// and it still stands between the other two words, which a right-to-left run places with word 2
// leftmost and word 0 rightmost.
TEST_F(BidiTextTest, BoldWordKeepsItsFontAtItsVisualPlace)
{
    const std::string plain = Colored({"تفعيل", "الحفظ", "التلقائي"});
    const std::string bold = Colored({"تفعيل", "<B>الحفظ</B>", "التلقائي"});
    Draw(plain, Request());
    const TRect thin = Ink(kHues[1].Test);
    // The count is taken only inside the plain word's rectangle and only of its hue, so the other
    // words add nothing to it.
    const int thinInk = CountPixels(bitmap, thin, kHues[1].Test);
    Draw(bold, Request());
    const TRect thick = Ink(kHues[1].Test);
    EXPECT_GT(CountPixels(bitmap, thick, kHues[1].Test), thinInk);
    EXPECT_GE(thick.Right - thick.Left, thin.Right - thin.Left);
    // Still between the other two words.
    EXPECT_LT(Ink(kHues[2].Test).Right, thick.Left);
    EXPECT_GT(Ink(kHues[0].Test).Left, thick.Right);
}

// The anchor is the first Hebrew word, so it is drawn at the line's right end. A hit at its ink
// must find it, and its rectangle must cover that ink. A hit where the word would stand in written
// order must miss, and MarkupAnchors must list a single piece around the same ink.
TEST_F(BidiTextTest, AnchorIsHitAndListedWhereItIsDrawn)
{
    const std::string caption = "<A href=\"later\">שמירה</A> אוטומטית 5 דקות";
    Draw(caption, Request());
    const TRect anchor = Ink(IsBlue);
    ASSERT_LT(anchor.Left, anchor.Right);
    // The vertical middle of the anchor's ink, used by both hit tests.
    const int y = (anchor.Top + anchor.Bottom) / 2;

    const MarkupResult hit = HitTest(caption, (anchor.Left + anchor.Right) / 2, y);
    EXPECT_TRUE(hit.AnchorHit);
    EXPECT_EQ(hit.AnchorAtPoint, "later");
    EXPECT_LE(hit.AnchorRect.Left, anchor.Left + 1);
    EXPECT_GE(hit.AnchorRect.Right, anchor.Right - 1);

    // Where the anchor would stand if the line read left to right as written
    // lies on other words.
    canvas.SetTextEncoding(TTextEncoding::Utf8);
    // This is the middle of the anchor word as if the line were drawn from the left in written
    // order. The 1 is the pixel by which lines start right of Bounds.Left.
    const int written = 1 + canvas.TextWidth("שמירה") / 2;
    // Precondition: that point must lie outside the anchor's ink, or the miss expected below would
    // prove nothing.
    ASSERT_TRUE(written < anchor.Left || written >= anchor.Right);
    EXPECT_FALSE(HitTest(caption, written, y).AnchorHit);

    const std::vector<TMarkupAnchor> anchors = MarkupAnchors(canvas, caption, Request());
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors[0].Text, "שמירה");
    ASSERT_EQ(anchors[0].Pieces.size(), 1u);
    EXPECT_LE(anchors[0].Pieces[0].Left, anchor.Left + 1);
    EXPECT_GE(anchors[0].Pieces[0].Right, anchor.Right - 1);
    // An upper bound as well: the listed piece may exceed the ink by less than 6 pixels, so it
    // cannot stretch over the whole line.
    EXPECT_LT(anchors[0].Pieces[0].Right - anchors[0].Pieces[0].Left, anchor.Right - anchor.Left + 6);
}

// The focus frame is found as the pixels that change between an unfocused and a focused drawing.
// The frame must enclose the anchor where the right-to-left line put it.
TEST_F(BidiTextTest, FocusFrameSurroundsTheAnchorWhereItIsDrawn)
{
    const std::string caption = "<A href=\"later\">שמירה</A> אוטומטית 5 דקות";
    Draw(caption, Request());
    const TRect anchor = Ink(IsBlue);
    EXPECT_NEAR(anchor.Right, Ink().Right, 1) << "the first word of a right-to-left line stands at its right";
    // The pixels are stored column by column at index x * kHeight + y, the same order the
    // comparison loop reads them back in.
    std::vector<TColor> unfocused;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            unfocused.push_back(bitmap.Pixel(x, y));

    MarkupRequest focused = Request();
    focused.FocusAnchorIndex = 0;
    Draw(caption, focused);
    // The frame starts inverted, with Left at kWidth and Right at -1, so the first changed pixel
    // sets both edges. Only the horizontal edges are tracked.
    TRect frame{kWidth, kHeight, -1, -1};
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (bitmap.Pixel(x, y) != unfocused[static_cast<std::size_t>(x * kHeight + y)]) {
                frame.Left = std::min(frame.Left, x);
                frame.Right = std::max(frame.Right, x + 1);
            }
    // The 4 pixel tolerance allows for the frame being drawn a little outside the glyphs' ink.
    EXPECT_NEAR(frame.Left, anchor.Left, 4);
    EXPECT_NEAR(frame.Right, anchor.Right, 4);
}

// An anchor that right-to-left text outside it splits in two on the line
// ("x abc שלום אבג y", the anchor "abc אבג") gets a focus frame round each
// piece, none round the word between, and its rectangle is the piece where it
// starts. Hit tests answer alike afresh and from the kept layout.
TEST_F(BidiTextTest, ASplitAnchorGetsAFocusFrameRoundEachPiece)
{
    const std::string caption = "x <A href=\"a\">abc \u05d0\u05d1\u05d2</A> \u05e9\u05dc\u05d5\u05dd y";
    Draw(caption, Request());
    std::vector<TColor> unfocused;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            unfocused.push_back(bitmap.Pixel(x, y));
    // The columns of blue ink (the anchor) and of black (the rest), left to right.
    const auto columnsOf = [&](const PixelTest& test) {
        std::vector<bool> columns(kWidth);
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                columns[static_cast<std::size_t>(x)] = columns[static_cast<std::size_t>(x)] || test(bitmap.Pixel(x, y));
        return columns;
    };
    const std::vector<bool> blue = columnsOf(IsBlue);
    MarkupRequest focused = Request();
    focused.FocusAnchorIndex = 0;
    Draw(caption, focused);
    std::vector<bool> frame(kWidth);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (bitmap.Pixel(x, y) != unfocused[static_cast<std::size_t>(x * kHeight + y)])
                frame[static_cast<std::size_t>(x)] = true;
    // Runs of columns: the frames, and the blue pieces.
    const auto runs = [](const std::vector<bool>& columns, int gap) {
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
            if (!columns[static_cast<std::size_t>(x)])
                continue;
            if (!found.empty() && x - found.back().second <= gap)
                found.back().second = x + 1;
            else
                found.emplace_back(x, x + 1);
        }
        return found;
    };
    // A gap of two spaces joins a piece's letters across the space inside it. The black word
    // between the pieces still keeps the two blue spans apart.
    const auto pieces = runs(blue, 2 * SpaceWidth());
    // A gap of 1 bridges a single unchanged column inside a frame's outline, but it does not merge
    // two separate frames.
    const auto frames = runs(frame, 1);
    ASSERT_EQ(pieces.size(), 2u) << "the anchor's text stands in two pieces";
    ASSERT_EQ(frames.size(), 2u) << "one frame round each";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_LE(frames[i].first, pieces[i].first);
        EXPECT_GE(frames[i].second, pieces[i].second);
    }
    // The first frame must end more than a space before the second piece starts, so no frame
    // covers the black word between them.
    EXPECT_LT(frames[0].second, pieces[1].first - SpaceWidth()) << "no frame round the word between";

    const int y = kHeight / 2;
    for (const auto& piece : pieces) {
        // Each piece is hit near the ink's bottom and compared with a hit at the first piece's
        // centre at mid height. Both must report the same AnchorRect, and that rectangle covers
        // only the first piece.
        const MarkupResult kept = HitTest(caption, (piece.first + piece.second) / 2, Ink().Bottom - 3);
        EXPECT_TRUE(kept.AnchorHit);
        EXPECT_EQ(kept.AnchorRect.Left, HitTest(caption, (pieces[0].first + pieces[0].second) / 2, y).AnchorRect.Left);
        EXPECT_LE(kept.AnchorRect.Left, pieces[0].first + 1) << "the piece where the anchor starts";
        EXPECT_LT(kept.AnchorRect.Right, pieces[1].first);
    }
}

// The layout direction comes from the request, not from the text. Hebrew in a left-to-right layout
// starts at the left, while Latin in a right-to-left layout stands at the right. An explicit P
// align="left" overrides the right-to-left layout.
TEST_F(BidiTextTest, RightToLeftLayoutStandsLinesAtTheRight)
{
    struct Case {
        const char* Markup;
        bool RightToLeft;
        bool AtRight;
    };
    const Case cases[] = {
        {"שמירה אוטומטית", false, false},
        {"שמירה אוטומטית", true, true},
        {"Save now", true, true},
        {"<P align=\"left\">שמירה אוטומטית</P>", true, false},
    };
    for (const Case& c : cases) {
        Draw(c.Markup, Request(c.RightToLeft));
        const TRect ink = Ink();
        // 4 pixels of tolerance at the right edge, and 3 at the left.
        if (c.AtRight)
            EXPECT_GE(ink.Right, kWidth - 4) << c.Markup;
        else
            EXPECT_LE(ink.Left, 3) << c.Markup;
    }
}

TEST_F(BidiTextTest, LineWithoutStrongCharacterReadsAsTheLayout)
{
    // Neutral text between two Hebrew words: the mirrored bracket and the order
    // follow the line, whose first strong character is Hebrew.
    const std::string markup = Colored({"שלום", "(1)", "עולם"});
    // Visually the colours run right to left as 0, 1, 2, so the bracketed number stays between the
    // two Hebrew words in right-to-left order.
    Draw(markup, Request());
    EXPECT_GT(Ink(kHues[0].Test).Left, Ink(kHues[1].Test).Right);
    EXPECT_GT(Ink(kHues[1].Test).Left, Ink(kHues[2].Test).Right);
}

TEST_F(BidiTextTest, WrappedLineReadsAsItsParagraph)
{
    // The second line holds a Hebrew word then a Latin one: a paragraph that
    // reads left to right keeps them so, one that starts there turns them.
    const std::string words = "<FONT color=\"#FF0000\">שמירה</FONT> <FONT color=\"#0000FF\">world</FONT>";
    canvas.SetTextEncoding(TTextEncoding::Utf8);
    // The width fits either of the two lines with 8 pixels to spare, but not both on one line, so
    // each caption takes exactly two lines.
    const int width = std::max(canvas.TextWidth("Save it now"), canvas.TextWidth("שמירה world")) + 8;
    struct Case {
        std::string Markup;
        bool HebrewLeft;
    };
    const Case cases[] = {
        {"Save it now " + words, true},
        {"Save it now<BR>" + words, false},
    };
    for (const Case& c : cases) {
        MarkupRequest request = Request();
        request.Bounds.Right = width;
        const MarkupResult r = Draw(c.Markup, request);
        // Asserted first: without exactly two lines, the second-line order under test would not
        // exist.
        ASSERT_EQ(r.MeasuredHeight, 2 * canvas.TextHeight("gh")) << c.Markup;
        const TRect hebrew = Ink(kHues[0].Test);
        const TRect latin = Ink(kHues[1].Test);
        // In the first case the paragraph starts with Latin and reads left to right, so Hebrew
        // stays left of "world". After <BR>, the new paragraph starts with Hebrew, so the two
        // words turn round.
        EXPECT_EQ(hebrew.Right < latin.Left, c.HebrewLeft) << c.Markup;
    }
}

// This calls the canvas's DrawTextEx directly. draw returns the leftmost 20 columns of every row,
// enough to compare single glyphs by their pixels.
TEST_F(BidiTextTest, TextReadingRightToLeftIsShapedAsSuch)
{
    canvas.SetTextEncoding(TTextEncoding::Utf8);
    const auto draw = [&](const std::string& text, TTextFormat reading) {
        Clear();
        TRect r{0, 0, kWidth, kHeight};
        canvas.DrawTextEx(text, r, DT_SINGLELINE | DT_NOPREFIX | reading);
        std::vector<TColor> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < 20; ++x)
                pixels.push_back(bitmap.Pixel(x, y));
        return pixels;
    };
    // A bracket turns round; punctuation's trailing space stands at its left.
    EXPECT_EQ(draw("(", DT_RTLREADING), draw(")", 0));
    EXPECT_NE(draw("(", DT_RTLREADING), draw("(", 0));
    draw("! ", 0);
    const TRect natural = Ink();
    draw("! ", DT_RTLREADING);
    // Moving the trailing space to the left shifts the mark's ink right by exactly one space
    // width.
    EXPECT_EQ(Ink().Left - natural.Left, canvas.TextWidth(" "));
    TRect measured{0, 0, 0, 0};
    // DT_CALCRECT only measures. Reading right to left must not change the width of the text,
    // space included.
    canvas.DrawTextEx("! ", measured, DT_CALCRECT | DT_RTLREADING);
    EXPECT_EQ(measured.Right, canvas.TextWidth("! "));
}

// BidiRuns returns {start, end, level} runs over byte offsets. For example, shalom + " 12" in a
// left-to-right paragraph gives the Hebrew and the space at level 1 over bytes [0, 9), and the
// digits at level 2 over [9, 11).
TEST(BidiRuns, LevelsOfLinesAsTheUnicodeRulesGiveThem)
{
    struct Case {
        std::string Text;
        TBaseDirection Base;
        std::vector<TBidiRun> Runs;
    };
    const std::string shalom = "שלום"; // 8 bytes
    const Case cases[] = {
        {"abc", TBaseDirection::LeftToRight, {{0, 3, 0}}},
        {"123", TBaseDirection::RightToLeft, {{0, 3, 2}}},
        {shalom + " 12", TBaseDirection::LeftToRight, {{0, 9, 1}, {9, 11, 2}}},
        {"ab " + shalom + " cd", TBaseDirection::LeftToRight, {{0, 3, 0}, {3, 11, 1}, {11, 14, 0}}},
        {shalom + " cd", TBaseDirection::RightToLeft, {{0, 9, 1}, {9, 11, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BidiRuns(c.Text, c.Base), c.Runs) << c.Text;

    // FirstStrongDirection skips digits, brackets and punctuation. It gives nullopt when no strong
    // character is found.
    EXPECT_EQ(FirstStrongDirection("12 ab " + shalom), TBaseDirection::LeftToRight);
    EXPECT_EQ(FirstStrongDirection("(12) " + shalom + " ab"), TBaseDirection::RightToLeft);
    EXPECT_EQ(FirstStrongDirection("(12) !"), std::nullopt);

    const std::vector<std::uint8_t> levels{0, 1, 1, 2, 1, 0};
    // Reversal runs from the highest level down. Level 2 reverses index 3 alone. Level 1 then
    // reverses indexes 1 to 4 into 4, 3, 2, 1, which gives 0, 4, 3, 2, 1, 5.
    EXPECT_EQ(VisualOrder(levels), (std::vector<std::size_t>{0, 4, 3, 2, 1, 5}));
    // A Latin caption with non-ASCII bytes holds no right-to-left text. A single Hebrew word is
    // enough to change that.
    EXPECT_FALSE(HoldsRightToLeft("plain ASCII \xC3\xA9t\xC3\xA9"));
    EXPECT_TRUE(HoldsRightToLeft("a " + shalom));
}

// An underlined word that reads right to left is underlined under itself,
// wherever the line stands and on a device of two pixels a pixel too, where
// the underline of an anchor in Hebrew once stood at twice its place.
TEST_F(BidiTextTest, RightToLeftTextIsUnderlinedUnderItselfAtAnyPixelRatio)
{
    const std::string word = "\u05E9\u05DC\u05D5\u05DD";
    for (const double ratio : {1.0, 2.0})
        for (const char* align : {"", "<P align=\"center\">"})
            for (const bool rightToLeft : {false, true}) {
                // Each failure is labelled with the combination of pixel ratio, alignment and
                // layout direction that produced it.
                SCOPED_TRACE(::testing::Message() << "pixel ratio " << ratio << (*align ? ", centred" : "")
                                                  << (rightToLeft ? ", laid out right to left" : ""));
                const auto paint = [&](const std::string& markup) {
                    // Each paint gets a fresh bitmap at the given pixel ratio, so the plain and
                    // underlined pictures differ only where the underline drew.
                    auto painted = std::make_unique<TBitmap>(kWidth, kHeight, ratio);
                    TCanvas& c = painted->Canvas();
                    c.Brush().SetColor(clWhite);
                    c.FillRect({0, 0, kWidth, kHeight});
                    c.Font().SetColor(clBlack);
                    DrawMarkup(c, std::string(align) + markup, Request(rightToLeft));
                    return painted;
                };
                const auto plain = paint(word);
                const auto underlined = paint("<U>" + word + "</U>");
                // In device pixels: the columns of the word's ink, and those
                // where the underline changed anything.
                const QImage& before = plain->Image();
                const QImage& after = underlined->Image();
                // Both ranges start inverted, so the asserts below catch a word with no ink and an
                // underline that changed nothing.
                int inkLeft = before.width(), inkRight = -1, changedLeft = before.width(), changedRight = -1;
                for (int y = 0; y < before.height(); ++y)
                    for (int x = 0; x < before.width(); ++x) {
                        if (before.pixel(x, y) != qRgb(255, 255, 255))
                            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                        if (before.pixel(x, y) != after.pixel(x, y))
                            changedLeft = std::min(changedLeft, x), changedRight = std::max(changedRight, x);
                    }
                ASSERT_LE(inkLeft, inkRight);
                ASSERT_LE(changedLeft, changedRight) << "no underline drawn";
                // The underline may overhang the ink by two logical pixels on either side, which
                // is 2 * ratio device pixels.
                EXPECT_GE(changedLeft, inkLeft - 2 * ratio);
                EXPECT_LE(changedRight, inkRight + 2 * ratio);
                // The changed span must cover at least three quarters of the ink width. For
                // example, ink 100 device pixels wide needs a change at least 75 wide.
                EXPECT_GE(changedRight - changedLeft, (inkRight - inkLeft) * 3 / 4);
            }
}

} // namespace
} // namespace htmlbtns
