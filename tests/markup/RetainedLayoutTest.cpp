// A measuring or hit-testing call answers from the layout that an earlier such
// call kept; it must answer exactly as laying the caption out again would.

#include "markup/DrawMarkup.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns {
namespace {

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
    const std::vector<std::string> captions = {
        "Click <A href=\"one\">here</A> or <A href=\"two\">there</A>",
        "some words <A href=\"mailto:a@b.c\">an anchor that wraps over several lines</A> after it",
        "<P align=\"center\">x<SUB>2</SUB> <A href=\"sub\">anchored <FONT size=\"14\">big</FONT></A></P>tail",
        "<A href=\"open\">never closed<BR>second line",
        "</A></A><A>no target</A><Z><A href=\"hidden\">hidden</A></Z>",
        "<A href=\"a\">one</A><A href=\"b\">two</A><BR><P align=\"right\"><A href=\"c\">three</A>",
    };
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
                ClearMarkupCaches();
                DrawMarkup(canvas, caption, request); // keeps the layout
                for (int y = -1; y <= 60; y += 3) {
                    for (int x = -1; x <= 120; x += 4) {
                        request.HitX = x;
                        request.HitY = y;
                        const MarkupResult kept = DrawMarkup(canvas, caption, request);
                        ClearMarkupCaches();
                        const MarkupResult fresh = DrawMarkup(canvas, caption, request);
                        ExpectSame(kept, fresh,
                            caption + " at " + std::to_string(x) + "," + std::to_string(y) +
                                (wordWrap ? " wrapped" : "") + (measureOnly ? " measured" : ""));
                    }
                }
            }
        }
    }
}

// The caller's AnchorAtPoint and AnchorRect stay as passed when nothing is hit,
// whether the layout is kept or not.
TEST(RetainedLayout, OutputsThatOnlyAHitSetsKeepTheCallersValues)
{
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
        TRect rect{1, 2, 3, 4};
        const bool hit = DrawMarkup(canvas, caption, {0, 0, 120, 30}, nullptr, 1, 5, -1, -1, 1, true, false, false,
            false, false, false, true, 1.0, clBlue, clNone, clNone, clGray, anchor, plain, focused, width, height,
            count, index, rect, nullptr, nullptr);
        EXPECT_FALSE(hit) << call;
        EXPECT_EQ(anchor, "before") << call;
        EXPECT_EQ(rect, (TRect{1, 2, 3, 4})) << call;
        EXPECT_EQ(index, -1) << call;
        EXPECT_EQ(count, 1) << call;
    }
}

} // namespace
} // namespace htmlbtns
