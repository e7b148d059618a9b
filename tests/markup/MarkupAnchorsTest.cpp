// The anchors of a caption as the engine lists them (for assistive technology):
// their text, target and place must be those the engine's own hit test finds.
#include "CaptionPictures.h"

#include "markup/MarkupAnchors.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

class MarkupAnchorsTest : public ::testing::Test {
protected:
    TBitmap bitmap{300, 100};
    TCanvas& canvas = bitmap.Canvas();

    MarkupRequest Request(TRect bounds = {0, 0, 300, 100})
    {
        MarkupRequest request;
        request.Bounds = bounds;
        return request;
    }

    // The target of the anchor that the engine's hit test finds at (x, y).
    std::string HitTarget(const std::string& markup, const MarkupRequest& base, int x, int y)
    {
        MarkupRequest request = base;
        request.HitTestOnly = true;
        request.HitX = x;
        request.HitY = y;
        const MarkupResult r = DrawMarkup(canvas, markup, request);
        return r.AnchorHit ? r.AnchorAtPoint : std::string("(none)");
    }

    int LineHeight() { return canvas.TextHeight("gh"); }
};

TEST_F(MarkupAnchorsTest, EachAnchorWithItsTextTargetAndPlaces)
{
    struct Case {
        const char* Markup;
        TRect Bounds;
        std::vector<std::pair<std::string, std::string>> Anchors; // text, target
        std::vector<int> Pieces; // pieces of each anchor
    };
    const int lh = canvas.TextHeight("gh");
    const int narrow = canvas.TextWidth("one two ") + 4;
    const std::vector<Case> cases = {
        {"Click <A href=\"one\">here</A> or <A href=\"Two\">&there</A>", {0, 0, 300, 100},
            {{"here", "one"}, {"there", "Two"}}, {1, 1}},
        // Wrapped by the rectangle or by a line break: one piece per line, the
        // lines' text joined by a space.
        {"<A href=\"w\">one two three</A>", {0, 0, narrow, 100}, {{"one two three", "w"}}, {2}},
        {"<A href=\"b\">one<BR>two</A> after", {0, 0, 300, 100}, {{"one two", "b"}}, {2}},
        {"<P align=\"right\">go <A href=\"r\">right</A>", {0, 0, 300, 100}, {{"right", "r"}}, {1}},
        {"<A>no target</A>", {0, 0, 300, 100}, {{"no target", ""}}, {1}},
        // Nothing drawn: no anchor.
        {"<A href=\"e\"></A>text", {0, 0, 300, 100}, {}, {}},
        // A line that starts below the rectangle is not laid out.
        {"a<BR>b<BR><A href=\"low\">c</A>", {0, 0, 300, lh}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Markup);
        const MarkupRequest request = Request(c.Bounds);
        const std::vector<TMarkupAnchor> anchors = MarkupAnchors(canvas, c.Markup, request);
        ASSERT_EQ(anchors.size(), c.Anchors.size());
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            EXPECT_EQ(anchors[i].Text, c.Anchors[i].first);
            EXPECT_EQ(anchors[i].Target, c.Anchors[i].second);
            ASSERT_EQ(anchors[i].Pieces.size(), static_cast<std::size_t>(c.Pieces[i]));
            for (const TRect& piece : anchors[i].Pieces) {
                EXPECT_GT(piece.Right - piece.Left, 0);
                EXPECT_GT(piece.Bottom - piece.Top, 0);
                // The middle of every piece is where a click finds the anchor.
                const int x = (piece.Left + piece.Right) / 2;
                const int y = (piece.Top + piece.Bottom) / 2;
                EXPECT_EQ(HitTarget(c.Markup, request, x, y), c.Anchors[i].second) << x << "," << y;
            }
        }
    }
}

TEST_F(MarkupAnchorsTest, PiecesFollowTheRectangleAndTheAlignment)
{
    const std::string caption = "<P align=\"right\"><A href=\"r\">right</A>";
    const auto at = MarkupAnchors(canvas, caption, Request({10, 20, 210, 100}));
    ASSERT_EQ(at.size(), 1u);
    const TRect& piece = at[0].Pieces.front();
    EXPECT_EQ(piece.Right, 210);
    EXPECT_EQ(piece.Right - piece.Left, canvas.TextWidth("right"));
    EXPECT_EQ(piece.Top, 20);
    EXPECT_EQ(piece.Bottom, 20 + LineHeight());
}

TEST_F(MarkupAnchorsTest, APictureInsideAnAnchorIsPartOfIt)
{
    testing::CaptionPictures pictures;
    pictures.FillImageList(16, 16, {clRed});
    const MarkupRequest request = pictures.Request({0, 0, 300, 100});
    // A picture alone: no text, and its place is the picture's.
    auto anchors = MarkupAnchors(canvas, "ab<A href=\"p\"><IMG src=\"IDX:0\"></A>", request);
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors[0].Text, "");
    const int left = 1 + canvas.TextWidth("ab");
    EXPECT_EQ(anchors[0].Pieces.front(), (TRect{left, 0, left + 16, 16}));
    EXPECT_EQ(HitTarget("ab<A href=\"p\"><IMG src=\"IDX:0\"></A>", request, left + 8, 8), "p");
    // With text, the piece holds both; a picture from no source takes no room.
    anchors = MarkupAnchors(canvas, "<A href=\"p\"><IMG src=\"IDX:0\"><IMG src=\"none\">pic</A>", request);
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors[0].Text, "pic");
    EXPECT_EQ(anchors[0].Pieces.front().Right - anchors[0].Pieces.front().Left, 16 + canvas.TextWidth("pic"));
}

TEST_F(MarkupAnchorsTest, ListingLeavesHitTestsAsTheyWere)
{
    // The listing lays the caption out afresh; a kept layout still answers
    // hit tests with the same targets afterwards.
    const std::string caption = "x <A href=\"k\">kept</A>";
    const auto anchors = MarkupAnchors(canvas, caption, Request());
    ASSERT_EQ(anchors.size(), 1u);
    const TRect& piece = anchors[0].Pieces.front();
    const int x = (piece.Left + piece.Right) / 2;
    const int y = (piece.Top + piece.Bottom) / 2;
    EXPECT_EQ(HitTarget(caption, Request(), x, y), "k");
    EXPECT_EQ(HitTarget(caption, Request(), x, y), "k");
    EXPECT_EQ(MarkupAnchors(canvas, caption, Request()).size(), 1u);
}

} // namespace
} // namespace htmlbtns
