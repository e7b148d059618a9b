// The canvas under values far outside what a caption needs: it must draw what
// shows, and nothing may overflow or take time in proportion to what cannot show.

#include "platform/Bitmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace htmlbtns {
namespace {

TEST(CanvasLimits, PixelSizesClampToAThousandWithoutOverflow)
{
    TBitmap bitmap(10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetHeight(-1000);
    const int largest = canvas.TextHeight("gh");
    canvas.Font().SetHeight(-1);
    const int smallest = canvas.TextHeight("gh");
    ASSERT_GT(largest, smallest);

    // A positive height is a cell height: 4/5 of it is the character height.
    for (const int height : {INT_MIN, -1000000, INT_MAX, 1250, 1000000}) {
        canvas.Font().SetHeight(height);
        EXPECT_EQ(canvas.TextHeight("gh"), largest) << height;
    }
    canvas.Font().SetHeight(1);
    EXPECT_EQ(canvas.TextHeight("gh"), smallest);
}

TEST(CanvasLimits, FocusRectangleFarPastTheBitmapKeepsItsDotPhase)
{
    TBitmap bitmap(60, 40);
    TCanvas& canvas = bitmap.Canvas();
    const TRect huge{-5, 2, 2000000000, 30};
    canvas.DrawFocusRect(huge);
    // A dot wherever (x - Left) + (y - Top) is even; the left and right edges lie off the bitmap.
    for (int x = 0; x < 60; ++x) {
        EXPECT_EQ(bitmap.Pixel(x, 2), (x + 5) % 2 == 0 ? clBlack : clWhite) << x;
        EXPECT_EQ(bitmap.Pixel(x, 29), (x + 5 + 27) % 2 == 0 ? clBlack : clWhite) << x;
    }
    for (int y = 3; y < 29; ++y)
        EXPECT_EQ(bitmap.Pixel(59, y), clWhite) << y;
    canvas.DrawFocusRect(huge);
    EXPECT_EQ(bitmap.Pixel(1, 2), clWhite); // drawn twice, restored
}

// Underlines are placed by measuring the text before each one; clipped text
// leaves out those past the clip, which must not lose one that shows.
TEST(CanvasLimits, LongUnderlinedRunDrawsTheSameClippedOrNot)
{
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "&x";
    auto draw = [&](TTextFormat format) {
        TBitmap bitmap(120, 20);
        TRect r{0, 0, 120, 20};
        bitmap.Canvas().DrawTextEx(text, r, format);
        return bitmap.Image().copy();
    };
    const QImage clipped = draw(DT_SINGLELINE);
    EXPECT_EQ(clipped, draw(DT_SINGLELINE | DT_NOCLIP));

    TBitmap plain(120, 20);
    TRect r{0, 0, 120, 20};
    plain.Canvas().DrawTextEx(std::string(400, 'x'), r, DT_SINGLELINE);
    EXPECT_NE(clipped, plain.Image()); // the underlines are there
}

// Runs of spaces draw nothing and are skipped, unless something marks them.
TEST(CanvasLimits, SpacesShowOnlyWhenUnderlinedStruckOrFilled)
{
    struct Case {
        const char* Name;
        TFontStyles Style;
        bool Opaque;
        std::string Text;
        bool Ink;
    };
    const Case cases[] = {
        {"plain", {}, false, "    ", false},
        {"underlined", fsUnderline, false, "    ", true},
        {"struck out", fsStrikeOut, false, "    ", true},
        {"filled", {}, true, "    ", true},
        {"one prefixed", {}, false, "  & ", true},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(60, 20);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font().SetStyle(c.Style);
        canvas.Brush().SetColor(clRed);
        canvas.SetBackgroundTransparent(!c.Opaque);
        TRect r{0, 0, 60, 20};
        canvas.DrawTextEx(c.Text, r, DT_SINGLELINE);
        bool ink = false;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                ink = ink || bitmap.Pixel(x, y) != clWhite;
        EXPECT_EQ(ink, c.Ink) << c.Name;
    }
}

} // namespace
} // namespace htmlbtns
