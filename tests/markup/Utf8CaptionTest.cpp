// Captions in UTF-8: the same engine, the caption's bytes read as UTF-8.

#include "PixelProbes.h"

#include "markup/DrawMarkup.h"
#include "markup/Entities.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

TEST(Utf8Caption, EntitiesGiveTheirCharactersInEitherEncoding)
{
    struct Case {
        std::string In;
        std::string Windows1252;
        std::string Utf8;
    };
    const Case cases[] = {
        {"&euro;&trade;&copy;", "\x80\x99\xA9", "\u20AC\u2122\u00A9"}, {"&LT;b&gt; &amp;", "<b> &&", "<b> &&"},
        {"Gr\u00FC\u00DFe &sect;", "Gr\u00FC\u00DFe \xA7", "Gr\u00FC\u00DFe \u00A7"}, // UTF-8 bytes pass unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeEntities(c.In), c.Windows1252) << c.In;
        EXPECT_EQ(DecodeEntities(c.In, TTextEncoding::Utf8), c.Utf8) << c.In;
    }
}

class Utf8CaptionTest : public ::testing::Test {
protected:
    TBitmap bitmap{300, 60};
    TCanvas& canvas = bitmap.Canvas();

    void SetUp() override { Clear(); }
    void Clear()
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 300, 60});
        canvas.Font().SetColor(clBlack);
    }
    std::vector<TColor> Pixels() const
    {
        std::vector<TColor> out;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                out.push_back(bitmap.Pixel(x, y));
        return out;
    }
    MarkupResult Run(const std::string& markup, bool measure, TTextEncoding encoding, int width = 299)
    {
        MarkupRequest request;
        request.Bounds = {0, 0, width + 1, 60};
        request.MeasureOnly = measure;
        request.Encoding = encoding;
        return DrawMarkup(canvas, markup, request);
    }
};

TEST_F(Utf8CaptionTest, MeasuresAndDrawsTheCharactersItHolds)
{
    const std::string unicode = "<b>Gr\u00FC\u00DFe</b>, \u4F60\u597D, \u2713";
    const std::string replaced = "<b>Gr??e</b>, ??, ?";
    const MarkupResult measured = Run(unicode, true, TTextEncoding::Utf8);
    EXPECT_EQ(measured.PlainText, "Gr\u00FC\u00DFe, \u4F60\u597D, \u2713");
    // Read as Windows-1252, the same bytes are more (and other) characters.
    EXPECT_NE(measured.MeasuredWidth, Run(unicode, true, TTextEncoding::Windows1252).MeasuredWidth);
    EXPECT_EQ(canvas.TextEncoding(), TTextEncoding::Windows1252) << "the canvas is left as it was";

    Run(unicode, false, TTextEncoding::Utf8);
    const std::vector<TColor> drawn = Pixels();
    Clear();
    Run(replaced, false, TTextEncoding::Utf8);
    EXPECT_NE(drawn, Pixels());
    EXPECT_GT(CountPixels(bitmap, {0, 0, 300, 60}, IsDark), 0);
}

TEST_F(Utf8CaptionTest, AcceleratorUnderlinesTheWholeCharacterAfterIt)
{
    canvas.SetTextEncoding(TTextEncoding::Utf8);
    const int first = canvas.TextWidth("\u4F60");
    const int both = canvas.TextWidth("\u4F60\u597D");
    TRect r{0, 0, 300, 60};
    canvas.DrawText("\u4F60\u597D", r);
    const std::vector<TColor> plain = Pixels();
    Clear();
    r = {0, 0, 300, 60};
    canvas.DrawText("\u4F60&\u597D", r);
    // The underline lies under the second character, from its start to its end.
    TRect underline{300, 60, -1, -1};
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x)
            if (bitmap.Pixel(x, y) != plain[static_cast<std::size_t>(y * 300 + x)]) {
                underline.Left = std::min(underline.Left, x);
                underline.Right = std::max(underline.Right, x + 1);
            }
    EXPECT_GE(underline.Left, first - 1);
    EXPECT_LE(underline.Right, both + 1);
    EXPECT_GE(underline.Right - underline.Left, both - first - 2);
}

TEST_F(Utf8CaptionTest, EllipsisAndWrapKeepWholeCharacters)
{
    // Wrapping breaks only at spaces: every line of plain text is whole words.
    const std::string words = "\u00FC\u00FC\u00FC \u4F60\u597D \U0001F600\U0001F600 \u00DF\u00DF";
    const MarkupResult wrapped = Run(words, true, TTextEncoding::Utf8, 40);
    EXPECT_GT(wrapped.MeasuredHeight, canvas.TextHeight("gh"));
    EXPECT_EQ(wrapped.PlainText.find('?'), std::string::npos);

    // An ellipsis after a character outside the 16-bit plane keeps it whole or
    // drops it: the drawn start matches the same text cut before it.
    canvas.SetTextEncoding(TTextEncoding::Utf8);
    const std::string pairs = "a\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600";
    const int room = canvas.TextWidth("a\U0001F600") + canvas.TextWidth("...") + 1;
    TRect r{0, 0, room, 30};
    canvas.DrawTextEx(pairs, r, DT_END_ELLIPSIS | DT_SINGLELINE);
    const std::vector<TColor> cut = Pixels();
    Clear();
    r = {0, 0, room, 30};
    canvas.DrawTextEx("a\U0001F600...", r, DT_SINGLELINE);
    EXPECT_EQ(cut, Pixels());
}

} // namespace
} // namespace htmlbtns
