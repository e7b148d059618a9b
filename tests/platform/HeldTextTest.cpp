// The canvas holds the glyphs of consecutive texts back and draws them with
// one call: whatever comes between them must leave the pixels that drawing
// each text on its own leaves.

#include "PixelProbes.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <string>
#include <vector>

namespace htmlbtns {
namespace {

using Step = std::function<void(TCanvas&)>;

// Text drawn unclipped unless a right edge is given (glyphs that reach left
// of their origin are clipped apart from the rest).
Step Word(std::string text, int x, int y, TColor color, TFontStyles style = {}, int right = 0, bool opaque = false)
{
    return [=](TCanvas& canvas) {
        canvas.Font().SetName("Times New Roman");
        canvas.Font().SetHeight(-22);
        canvas.Font().SetStyle(style);
        canvas.Font().SetColor(color);
        canvas.Brush().SetColor(clYellow);
        canvas.SetBackgroundTransparent(!opaque);
        TRect r{x, y, right ? right : 400, y + 40};
        canvas.DrawTextEx(text, r, right ? 0 : DT_NOCLIP);
    };
}

Step Fill(TRect r)
{
    return [=](TCanvas& canvas) {
        canvas.Brush().SetColor(clAqua);
        canvas.FillRect(r);
    };
}

Step Clip(TRect r)
{
    return [=](TCanvas& canvas) { canvas.SetClipRect(r); };
}

Step Unclip()
{
    return [](TCanvas& canvas) { canvas.RemoveClip(); };
}

struct HeldTextCase {
    const char* Name;
    std::vector<Step> Steps;
};

// Italic glyphs reach past their advance into the next word's place, so the
// order of what overlaps shows.
const TFontStyles kItalic = TFontStyles{}.Include(fsItalic);

std::vector<HeldTextCase> Cases()
{
    return {
        {"words in one font and colour",
            {Word("Waffles ", 2, 2, clBlack), Word("of ", 80, 2, clBlack), Word("fjord", 106, 2, clBlack)}},
        {"a colour between", {Word("red ", 2, 2, clBlack), Word("blue ", 40, 2, clRed), Word("black", 88, 2, clBlack)}},
        {"another font between",
            {Word("plain ", 2, 2, clBlack), Word("leaf ", 60, 2, clBlack, kItalic), Word("plain", 100, 2, clBlack)}},
        {"an underline and a strike-out between",
            {Word("lined ", 2, 2, clBlack), Word("under ", 56, 2, clBlue, TFontStyles{}.Include(fsUnderline)),
                Word("struck ", 120, 2, clBlack, TFontStyles{}.Include(fsStrikeOut)), Word("plain", 190, 2, clBlack)}},
        {"an opaque word over an overhang",
            {Word("staff", 2, 2, clBlack, kItalic), Word("filled", 44, 2, clBlack, {}, 0, true),
                Word("then", 120, 2, clBlack)}},
        {"a fill over held words",
            {Word("covered ", 2, 2, clBlack), Fill({30, 8, 60, 20}), Word("after", 90, 2, clBlack)}},
        {"a word cut by its rectangle",
            {Word("whole ", 2, 2, clBlack), Word("clipped", 64, 2, clBlack, {}, 90), Word("whole", 150, 2, clBlack)}},
        {"a clip set and removed between",
            {Word("outside ", 2, 2, clBlack), Clip({100, 0, 160, 40}), Word("inside words", 90, 2, clBlack), Unclip(),
                Word("free", 200, 2, clBlack)}},
        {"lines of words",
            {Word("first ", 2, 2, clBlack), Word("line", 50, 2, clBlack), Word("second ", 2, 26, clBlack),
                Word("line", 70, 26, clBlack)}},
    };
}

TEST(HeldText, DrawsWhatEachTextDrawnOnItsOwnDraws)
{
    for (const HeldTextCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        TBitmap held(260, 56);
        {
            const TCanvas::TextHold hold(held.Canvas());
            for (const Step& step : c.Steps)
                step(held.Canvas());
        }

        // A canvas of its own for every step draws each text at once.
        TBitmap alone(260, 56);
        QPainter& painter = alone.Canvas().Painter();
        for (const Step& step : c.Steps) {
            TCanvas canvas(painter);
            step(canvas);
        }

        EXPECT_EQ(testing::DifferingPixels(held, alone, {0, 0, 260, 56}), 0);
    }
}

TEST(HeldText, ThePainterShowsTextOutsideAHoldAtOnceAndHeldTextOnceAskedForOrWhenTheHoldEnds)
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto inked = [&] {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    TCanvas canvas(painter);
    Word("free", 2, 2, clBlack)(canvas);
    EXPECT_TRUE(inked());
    image.fill(Qt::white);
    {
        const TCanvas::TextHold hold(canvas);
        Word("held", 2, 2, clBlack)(canvas);
        canvas.Painter();
        EXPECT_TRUE(inked());
        image.fill(Qt::white);
        Word("held", 2, 2, clBlack)(canvas);
    }
    EXPECT_TRUE(inked());
}

} // namespace
} // namespace htmlbtns
