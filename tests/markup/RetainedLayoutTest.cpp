// A measuring or hit-testing call answers from the layout that an earlier such
// call kept; it must answer exactly as laying the caption out again would.

#include "CaptionPictures.h"

#include "markup/DrawMarkup.h"
#include "markup/RetainedLayout.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <string>
#include <vector>

namespace htmlbtns {
namespace {

// Compares every output a hit test, measure or focus can set; where names the caption, point and
// mode in each failure message.
void ExpectSame(const MarkupResult& kept, const MarkupResult& fresh, const std::string& where)
{
    EXPECT_EQ(kept.AnchorHit, fresh.AnchorHit) << where;
    EXPECT_EQ(kept.AnchorAtPoint, fresh.AnchorAtPoint) << where;
    EXPECT_EQ(kept.PlainText, fresh.PlainText) << where;
    EXPECT_EQ(kept.FocusedAnchor, fresh.FocusedAnchor) << where;
    EXPECT_EQ(kept.MeasuredWidth, fresh.MeasuredWidth) << where;
    EXPECT_EQ(kept.MeasuredHeight, fresh.MeasuredHeight) << where;
    EXPECT_EQ(kept.AnchorCount, fresh.AnchorCount) << where;
    EXPECT_EQ(kept.AnchorIndexAtPoint, fresh.AnchorIndexAtPoint) << where;
    EXPECT_EQ(kept.AnchorRect, fresh.AnchorRect) << where;
}

TEST(RetainedLayout, HitTestsAndMeasuresAnswerAsAFreshLayoutWould)
{
    // Covers wrapping anchors, an anchor that is never closed, stray closing tags, an unknown tag,
    // right alignment and mixed-direction text, each of which lays out lines differently.
    const std::vector<std::string> captions = {
        "Click <A href=\"one\">here</A> or <A href=\"two\">there</A>",
        "some words <A href=\"mailto:a@b.c\">an anchor that wraps over several lines</A> after it",
        "<P align=\"center\">x<SUB>2</SUB> <A href=\"sub\">anchored <FONT size=\"14\">big</FONT></A></P>tail",
        "<A href=\"open\">never closed<BR>second line",
        "</A></A><A>no target</A><Z><A href=\"hidden\">hidden</A></Z>",
        "<A href=\"a\">one</A><A href=\"b\">two</A><BR><P align=\"right\"><A href=\"c\">three</A>",
        // UTF-8, in visual order: an anchor split by right-to-left text, and
        // a right-to-left paragraph that wraps with an image among its words.
        "x <A href=\"a\">abc \u05d0\u05d1\u05d2</A> \u05e9\u05dc\u05d5\u05dd y",
        "\u05e9\u05dc\u05d5\u05dd <A href=\"w\">\u05e2\u05d5\u05dc\u05dd and more words</A> <B>\u05d8\u05d5\u05d1</B> "
        "end",
        "a\u05d0a\u05d0 <A href=\"z\">b\u05d1 c\u05d2</A> d\u05d3<BR><A href=\"q\">\u05e7</A>",
    };
    // A small 120 x 60 area makes the longer captions wrap, so kept layouts with several lines are
    // compared.
    TBitmap bitmap(120, 60);
    TCanvas& canvas = bitmap.Canvas();
    for (const std::string& caption : captions) {
        for (const bool wordWrap : {true, false}) {
            for (const bool measureOnly : {false, true}) {
                MarkupRequest request;
                request.Bounds = {0, 0, 120, 60};
                request.WordWrap = wordWrap;
                request.HitTestOnly = !measureOnly;
                request.MeasureOnly = measureOnly;
                // Captions whose chars are all positive are read as Windows-1252; the others,
                // which hold multi-byte letters, are read as UTF-8.
                const bool ascii = std::all_of(caption.begin(), caption.end(), [](char c) { return c > 0; });
                request.Encoding = ascii ? TTextEncoding::Windows1252 : TTextEncoding::Utf8;
                // Starts each mode without a kept layout, so the next call lays the caption out
                // and keeps it.
                ClearMarkupCaches();
                DrawMarkup(canvas, caption, request); // keeps the layout
                // The grid starts at -1 so points just left of and above the bounds are asked too;
                // x runs -1, 3, ... 119 and y runs -1, 2, ... 59.
                for (int y = -1; y <= 60; y += 3) {
                    for (int x = -1; x <= 120; x += 4) {
                        request.HitX = x;
                        request.HitY = y;
                        // The fresh call below keeps its own layout again, so each following kept
                        // call answers from the layout the previous point's fresh call left.
                        const MarkupResult kept = DrawMarkup(canvas, caption, request);
                        ClearMarkupCaches();
                        const MarkupResult fresh = DrawMarkup(canvas, caption, request);
                        ExpectSame(kept, fresh,
                            caption + " at " + std::to_string(x) + "," + std::to_string(y)
                                + (wordWrap ? " wrapped" : "") + (measureOnly ? " measured" : ""));
                    }
                }
            }
        }
    }
}

// Captions of one length that begin and end alike, each under two widths,
// kept side by side and asked in turn as the mouse crosses a window: every
// call finds its own layout, never a neighbour's.
TEST(RetainedLayout, LayoutsKeptSideBySideAnswerForTheirOwnKeys)
{
    const std::vector<std::string> captions = {
        "<A href=\"one\">first words</A> and the end",
        "<A href=\"two\">other</A> words and the end",
    };
    TBitmap bitmap(120, 60);
    TCanvas& canvas = bitmap.Canvas();
    // Caption points into captions, which is not resized afterwards, so every pointer stays valid
    // for the test.
    struct Ask {
        const std::string* Caption;
        MarkupRequest Request;
    };
    std::vector<Ask> asks;
    for (const std::string& caption : captions) {
        for (const int width : {120, 40}) {
            MarkupRequest request;
            request.Bounds = {0, 0, width, 60};
            request.HitTestOnly = true;
            asks.push_back({&caption, request});
        }
    }
    // Fresh results are stored in the same order as the kept pass walks them, x outer and asks
    // inner: 41 x values by 4 asks give 164 results.
    std::vector<MarkupResult> fresh;
    for (int x = -1; x <= 120; x += 3) {
        for (Ask& a : asks) {
            a.Request.HitX = x;
            a.Request.HitY = 6;
            // Clearing before every ask makes each stored result come from a layout built for that
            // ask alone.
            ClearMarkupCaches();
            fresh.push_back(DrawMarkup(canvas, *a.Caption, a.Request));
        }
    }
    ClearMarkupCaches();
    // All four layouts are kept together, so a lookup has to tell apart captions and widths that
    // share a cache.
    for (const Ask& a : asks)
        DrawMarkup(canvas, *a.Caption, a.Request); // keeps every layout
    std::size_t next = 0;
    for (int x = -1; x <= 120; x += 3) {
        // Successive calls switch caption and width, so a lookup that returned the last-used
        // layout would fail here.
        for (Ask& a : asks) {
            a.Request.HitX = x;
            ExpectSame(DrawMarkup(canvas, *a.Caption, a.Request), fresh[next++],
                *a.Caption + " in " + std::to_string(a.Request.Bounds.Right) + " at " + std::to_string(x));
        }
    }
}

// The caller's AnchorAtPoint and AnchorRect stay as passed when nothing is hit,
// whether the layout is kept or not.
TEST(RetainedLayout, OutputsThatOnlyAHitSetsKeepTheCallersValues)
{
    // Each loop iteration passes fresh output variables; the first call lays the caption out and
    // keeps it, and the second answers from the kept layout.
    TBitmap bitmap(120, 30);
    TCanvas& canvas = bitmap.Canvas();
    const std::string caption = "Click <A href=\"one\">here</A>";
    for (int call = 0; call < 2; ++call) {
        std::string anchor = "before";
        std::string plain;
        std::string focused;
        int width = 0;
        int height = 0;
        int count = 0;
        int index = 0;
        // A sentinel rectangle shows whether a miss writes into the caller's rect.
        TRect rect{1, 2, 3, 4};
        const bool hit = DrawMarkup(canvas, caption, {0, 0, 120, 30}, nullptr, 1, 5, -1, -1, 1, true, false, false,
            false, false, false, true, 1.0, clBlue, clNone, clNone, clGray, anchor, plain, focused, width, height,
            count, index, rect, nullptr, nullptr);
        // The point misses the anchor, so only outputs written on every call may change.
        EXPECT_FALSE(hit) << call;
        EXPECT_EQ(anchor, "before") << call;
        EXPECT_EQ(rect, (TRect{1, 2, 3, 4})) << call;
        // Unlike anchor and rect, the index is written on a miss: passed as 0, it comes back as
        // -1, and count comes back as the caption's one anchor.
        EXPECT_EQ(index, -1) << call;
        EXPECT_EQ(count, 1) << call;
    }
}

// A result kept from call to call is filled as a fresh one: nothing of an
// earlier hit, measure or focused anchor stays in it.
TEST(RetainedLayout, AKeptResultIsFilledAsAFreshOne)
{
    TBitmap bitmap(120, 30);
    TCanvas& canvas = bitmap.Canvas();
    const std::string caption = "Click <A href=\"one\">here</A> or <A href=\"two\">there</A>";
    // Scans row 5 from the left for the first x that hits an anchor, so the first and fourth
    // requests below are sure to hit.
    int here = -1;
    for (int x = 0; x < 120 && here < 0; ++x)
        if (DrawMarkup(canvas, caption, {.Bounds = {0, 0, 120, 30}, .HitX = x, .HitY = 5, .HitTestOnly = true})
                .AnchorHit)
            here = x;
    ASSERT_GE(here, 0);
    // Each request follows one that sets fields it must not inherit: a miss after a hit, a focused
    // draw, a hit after focus, a measure after a hit, and a miss after a measure.
    const MarkupRequest requests[] = {
        {.Bounds = {0, 0, 120, 30}, .HitX = here, .HitY = 5, .HitTestOnly = true},
        {.Bounds = {0, 0, 120, 30}, .HitX = 1, .HitY = 25, .HitTestOnly = true},
        {.Bounds = {0, 0, 120, 30}, .FocusAnchorIndex = 1},
        {.Bounds = {0, 0, 120, 30}, .HitX = here, .HitY = 5, .HitTestOnly = true},
        {.Bounds = {0, 0, 120, 30}, .MeasureOnly = true},
        {.Bounds = {0, 0, 120, 30}, .HitX = 1, .HitY = 25, .HitTestOnly = true},
    };
    // One result object is reused across all calls, which is the case a leftover field would show
    // up in.
    MarkupResult kept;
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        DrawMarkup(canvas, caption, requests[i], kept);
        // The reference is a new result from the by-value call with the same request, so any
        // difference comes from what the reused object carried over.
        ExpectSame(kept, DrawMarkup(canvas, caption, requests[i]), "call " + std::to_string(i));
    }
}

// Captions with pictures from every source, some anchored, one with an ALT
// picture of another size that shows under the point.
class PictureCaptionLayouts : public ::testing::Test {
protected:
    // The area is larger than the pictures, so every caption fits and grid points fall both on and
    // off them.
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 80;
    TBitmap bitmap{kWidth, kHeight};
    TCanvas& canvas = bitmap.Canvas();
    testing::CaptionPictures pictures;

    void SetUp() override
    {
        // Two named pictures of different sizes and colours, plus a 16 x 16 image list with two
        // entries, so only IDX:0 and IDX:1 exist.
        pictures.AddPicture("CPU", testing::SolidPng(24, 20, clRed));
        pictures.AddPicture("WIDE", testing::SolidPng(40, 10, clLime));
        pictures.FillImageList(16, 16, {clBlue, clYellow});
        // Also run again for each change in the loop below, so every change starts with the same
        // sources and no kept layout.
        ClearMarkupCaches();
    }
    void TearDown() override { ClearMarkupCaches(); }

    // A request either hit-tests or measures, never both, matching the two kinds of call that keep
    // a layout.
    MarkupRequest Request(bool measureOnly)
    {
        MarkupRequest r = pictures.Request({0, 0, kWidth, kHeight});
        r.HitTestOnly = !measureOnly;
        r.MeasureOnly = measureOnly;
        return r;
    }

    // A layout counts as kept if the lookup by caption, font, request and text-cache generation
    // finds one.
    bool Kept(const std::string& caption, const MarkupRequest& r)
    {
        return FindRetainedLayout(caption, canvas.Font(), r, TCanvas::TextCacheGeneration()) != nullptr;
    }

    // Each call from what the previous one kept, against a fresh layout.
    void ExpectKeptAnswersAsFresh(const std::string& caption, const std::string& where)
    {
        // Same kept-then-fresh pattern as the first test, over a grid with step 3 from -1 up to 79
        // across and 158 down the width.
        for (const bool measureOnly : {false, true}) {
            MarkupRequest r = Request(measureOnly);
            for (int y = -1; y <= kHeight; y += 3) {
                for (int x = -1; x <= kWidth; x += 3) {
                    r.HitX = x;
                    r.HitY = y;
                    const MarkupResult kept = DrawMarkup(canvas, caption, r);
                    ClearMarkupCaches();
                    const MarkupResult fresh = DrawMarkup(canvas, caption, r);
                    ExpectSame(kept, fresh,
                        where + ": " + caption + " at " + std::to_string(x) + "," + std::to_string(y)
                            + (measureOnly ? " measured" : ""));
                }
            }
        }
    }
};

const std::vector<std::string> kPictureCaptions = {
    "<A href=\"cpu\"><IMG src=\"CPU\" align=\"middle\"></A> Upgrade <A href=\"after\">the CPU</A> now",
    "<A href=\"list\"><IMG src=\"IDX:1\"> listed</A><IMG src=\"IDX:7\"><A href=\"x\">missing</A>",
    "<A href=\"icon\"><IMG src=\"RES://ICON\"></A><A href=\"next\">next to the icon</A>",
    "<A href=\"alt\"><IMG src=\"CPU\" alt=\"WIDE\"></A><A href=\"b\">beside</A> and more words that wrap",
    "<IMG src=\"NOSUCH\"><A href=\"late\">named later</A><IMG src=\"WIDE\">",
};

TEST_F(PictureCaptionLayouts, KeptLayoutsAnswerAsAFreshLayoutWould)
{
    for (const std::string& caption : kPictureCaptions)
        ExpectKeptAnswersAsFresh(caption, "unchanged");
}

TEST_F(PictureCaptionLayouts, AreKeptUntilAPictureChangesAndNeverOnAnAltPicture)
{
    // Caption 3 is the one whose anchored picture has an ALT picture of another size.
    const std::string caption = kPictureCaptions[3];
    MarkupRequest r = Request(false);
    DrawMarkup(canvas, caption, r);
    EXPECT_TRUE(Kept(caption, r)) << "a caption with pictures keeps its layout";

    // Item 0 (CPU) takes item 1's picture, which changes the source behind a kept layout.
    pictures.Container.Items().Items(0)->Picture().Assign(&pictures.Container.Items().Items(1)->Picture());
    EXPECT_FALSE(Kept(caption, r)) << "a changed picture forgets the layout";

    // On the anchored picture its ALT picture shows, which is that point's own layout.
    DrawMarkup(canvas, caption, r);
    // This point lies on the anchored CPU picture at the caption's left, where its ALT picture is
    // shown.
    r.HitX = 5;
    r.HitY = 5;
    ClearMarkupCaches();
    const MarkupResult onAlt = DrawMarkup(canvas, caption, r);
    EXPECT_EQ(onAlt.AnchorAtPoint, "alt");
    // The layout drawn with the ALT picture is not kept, so the lookup finds nothing.
    EXPECT_FALSE(Kept(caption, r));
}

// Loose bounds accept fuchsia even if drawing shifts its shades: red and blue high, green low.
bool IsFuchsia(TColor c) { return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) > 150; }

// Appends one solid image at the list's own size, so the list's dimensions stay the same.
void AddListImage(TCustomImageList& images, TColor color)
{
    TBitmap b(images.Width(), images.Height());
    b.Canvas().Brush().SetColor(color);
    b.Canvas().FillRect({0, 0, images.Width(), images.Height()});
    images.Add(b);
}

// Every way a picture source can change: the next hit test, measure and paint
// follow it, though a layout was kept just before.
TEST_F(PictureCaptionLayouts, TheNextCallsFollowEveryChangeOfAPictureSource)
{
    // NewPictureShows tells whether fuchsia must appear in the paint after the change.
    struct Change {
        const char* What;
        std::string Caption;
        std::function<void(testing::CaptionPictures&)> Make;
        bool NewPictureShows;
    };
    // Every new picture is fuchsia and sized unlike the old ones, so a stale layout would measure,
    // hit or paint differently.
    const auto png = [](int w, int h) { return testing::SolidPng(w, h, clFuchsia); };
    const std::vector<Change> changes = {
        {"container picture loaded anew", kPictureCaptions[0],
            [&](testing::CaptionPictures& p) {
                TMemoryStream bytes(png(60, 30));
                p.Container.Items().Items(0)->Picture().LoadFromStream(&bytes);
            },
            true},
        {"container picture emptied", kPictureCaptions[0],
            [](testing::CaptionPictures& p) { p.Container.Items().Items(0)->Picture().Assign(nullptr); }, false},
        {"container item renamed", kPictureCaptions[0],
            [](testing::CaptionPictures& p) { p.Container.Items().Items(0)->SetName("OTHER"); }, false},
        {"container item deleted", kPictureCaptions[0],
            [](testing::CaptionPictures& p) { p.Container.Items().Delete(0); }, false},
        {"container item added under a name that showed nothing", kPictureCaptions[4],
            [&](testing::CaptionPictures& p) { p.AddPicture("NOSUCH", png(50, 12)); }, true},
        {"container items moved: another picture goes by the name", kPictureCaptions[0],
            [&](testing::CaptionPictures& p) {
                // A second "CPU" item is added at index 2 and moved to the front, so the name now
                // leads to the fuchsia picture.
                p.AddPicture("CPU", png(70, 8));
                p.Container.Items().Items(2)->SetIndex(0);
            },
            true},
        {"image list resized", kPictureCaptions[1],
            [](testing::CaptionPictures& p) {
                // The list is refilled at 30 x 30, so every index keeps its place but changes
                // size.
                p.Images.Clear();
                p.FillImageList(30, 30, {clFuchsia, clFuchsia});
            },
            true},
        {"image list grown past an index", kPictureCaptions[1],
            [](testing::CaptionPictures& p) {
                // Six more images make eight, so IDX:7, which showed nothing before, now resolves.
                for (int i = 0; i < 6; ++i)
                    AddListImage(p.Images, clFuchsia);
            },
            true},
        {"cache entry replaced", kPictureCaptions[2],
            [&](testing::CaptionPictures& p) {
                TMemoryStream bytes(png(48, 40));
                p.Cache.PictureBySource("RES://ICON")->LoadFromStream(&bytes);
            },
            true},
        {"cache entry dropped", kPictureCaptions[2], [](testing::CaptionPictures& p) { p.Cache.SetByteBudget(0); },
            false},
    };
    for (const Change& c : changes) {
        // Resets the pictures and clears kept layouts; the clean-up at the end of the loop keeps
        // this from adding entries twice.
        SetUp();
        // Keeps both a hit-testing and a measuring layout, so each kind must notice the change.
        for (const bool measureOnly : {false, true}) {
            DrawMarkup(canvas, c.Caption, Request(measureOnly));
            ASSERT_TRUE(Kept(c.Caption, Request(measureOnly))) << c.What;
        }
        c.Make(pictures);
        ExpectKeptAnswersAsFresh(c.Caption, c.What);

        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, kWidth, kHeight});
        DrawMarkup(canvas, c.Caption, pictures.Request({0, 0, kWidth, kHeight}));
        EXPECT_EQ(testing::CountPixels(bitmap, {0, 0, kWidth, kHeight}, IsFuchsia) > 0, c.NewPictureShows) << c.What;

        // Empties every source before the next SetUp: a budget of 0 drops cached pictures, and the
        // default budget is then restored.
        pictures.Container.Items().Clear();
        pictures.Images.Clear();
        pictures.Cache.SetByteBudget(0);
        pictures.Cache.SetByteBudget(THTMLPictureCache::DefaultByteBudget());
    }
}

} // namespace
} // namespace htmlbtns
