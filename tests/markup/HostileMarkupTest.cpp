// Absurd numbers in markup: sizes and angles of any magnitude draw like the
// largest or the reduced value, and nothing overflows on the way.

#include "markup/CaptionPictures.h"

#include "markup/DrawMarkup.h"
#include "platform/Rounding.h"
#include "platform/Bitmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace htmlbtns {
namespace {

MarkupResult Measure(const std::string& markup, TTextEncoding encoding = TTextEncoding::Windows1252)
{
    TBitmap bitmap(10, 10);
    MarkupRequest request;
    request.Bounds = {0, 0, 100000, 100000};
    request.MeasureOnly = true;
    request.Encoding = encoding;
    return DrawMarkup(bitmap.Canvas(), markup, request);
}

// The caption's line lies in the middle of the image, so that text turned any
// way stays partly in view.
QImage Paint(const std::string& markup)
{
    TBitmap bitmap(120, 80);
    MarkupRequest request;
    request.Bounds = {0, 35, 120, 80};
    DrawMarkup(bitmap.Canvas(), markup, request);
    return bitmap.Image().copy();
}

TEST(HostileMarkup, FontSizesOfAnyMagnitudeDrawAtTheLargestSize)
{
    const MarkupResult largest = Measure("<FONT size=\"1000\">W</FONT>");
    for (const char* size : {"2147483647", "-2147483648", "$7FFFFFFF", "1610612736", "99999999999", "-1000"}) {
        const std::string markup = std::string("<FONT size=\"") + size + "\">W</FONT>";
        const MarkupResult r = Measure(markup);
        EXPECT_EQ(r.MeasuredWidth, largest.MeasuredWidth) << size;
        EXPECT_EQ(r.MeasuredHeight, largest.MeasuredHeight) << size;
        EXPECT_EQ(Paint(markup), Paint("<FONT size=\"1000\">W</FONT>")) << size;
    }
}

TEST(HostileMarkup, AnglesOfAnyMagnitudeTurnByTheirRemainder)
{
    struct Case {
        const char* Absurd;
        const char* Reduced;
    };
    const Case cases[] = {
        {"2147483647", "127"}, // 2147483647 = 5965232 * 360 + 127
        {"-2147483648", "-127"}, // read as -2147483647
        {"99999999999", "127"}, // numbers saturate at 2147483647
        {"$FFFFFFFF", "127"},
        {"720", "0"},
    };
    const auto rotated = [](const char* angle) {
        return Paint(std::string("xxxxxxxxx<R a=\"") + angle + "\">rotated</R>");
    };
    ASSERT_NE(rotated("127"), rotated("0"));
    ASSERT_NE(rotated("-127"), rotated("0"));
    for (const Case& c : cases)
        EXPECT_EQ(rotated(c.Absurd), rotated(c.Reduced)) << c.Absurd;
}

// A run far wider than Qt's 26.6 fixed point can hold (2^25 pixels) is measured
// in pieces: its width is the sum of its glyphs, not a wrapped-around number.
TEST(HostileMarkup, RunsWiderThanQtCanPlaceMeasureAsTheirGlyphs)
{
    const MarkupResult one = Measure("<FONT size=\"1000\">W</FONT>");
    const int count = 60000;
    const MarkupResult many = Measure("<FONT size=\"1000\">" + std::string(count, 'W') + "</FONT>");
    const double expected = static_cast<double>(one.MeasuredWidth) * count;
    EXPECT_GT(many.MeasuredWidth, 0.99 * expected);
    EXPECT_LT(many.MeasuredWidth, 1.01 * expected);
}

// Words wider than the line all go on it; those far past the image draw nothing,
// and leaving them out must not change what shows.
TEST(HostileMarkup, WordsFarPastTheImageLeaveItAsTheFirstWordDoes)
{
    std::string words;
    for (int i = 0; i < 300; ++i)
        words += "W ";
    EXPECT_EQ(Paint("<FONT size=\"150\">" + words), Paint("<FONT size=\"150\">W "));
    EXPECT_NE(Paint("<FONT size=\"150\">W "), Paint(""));
    EXPECT_EQ(Paint("<R a=\"30\"><FONT size=\"150\">" + words), Paint("<R a=\"30\"><FONT size=\"150\">W "));
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns::testing {
namespace {

// More pictures than an int of pixels can hold, on one line or one per line:
// the measured extent stops at the layout's limit instead of wrapping round.
TEST(HostileMarkup, ExtentsPastAnIntOfPixelsSaturate)
{
    CaptionPictures pictures;
    pictures.AddPicture("P", SolidPng(1, 1, clRed));
    constexpr int kPictures = 220000; // of 10000 pixels: 2.2e9 in all
    std::string wide, tall;
    for (int i = 0; i < kPictures; ++i) {
        wide += "<IMG src=\"P\" width=\"10000\" height=\"1\">";
        tall += "<IMG src=\"P\" width=\"1\" height=\"10000\"><BR>";
    }
    TBitmap bitmap(1, 1);
    MarkupRequest request = pictures.Request({0, 0, 100, 100});
    request.MeasureOnly = true;
    EXPECT_EQ(DrawMarkup(bitmap.Canvas(), wide, request).MeasuredWidth, kMostLayoutPixels);
    EXPECT_EQ(DrawMarkup(bitmap.Canvas(), tall, request).MeasuredHeight, kMostLayoutPixels);
}

} // namespace
} // namespace htmlbtns::testing

namespace htmlbtns {
namespace {

MarkupResult MeasureUtf8(const std::string& markup) { return Measure(markup, TTextEncoding::Utf8); }

// Controls and format characters (a NUL, bidi isolates and marks) take no
// room, whatever was measured before: Qt's own advance of them changes once
// it has met them.
TEST(HostileMarkup, ControlsAndFormatCharactersTakeNoRoomWhateverWasMeasuredBefore)
{
    using namespace std::string_literals;
    const struct {
        std::string Caption;
        std::string Roomy;
    } cases[] = {
        {"<B>a\0\u2068b</B>"s, "<B>ab</B>"},
        {"x\x01y\x7fz"s, "xyz"},
        {"a\u200eb\u200fc \u2067d\u2069"s, "abc d"},
        {"\u2066\u2069"s, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Roomy);
        ClearMarkupCaches();
        const MarkupResult cold = MeasureUtf8(c.Caption);
        const MarkupResult warm = MeasureUtf8(c.Caption);
        ClearMarkupCaches();
        (void)MeasureUtf8(c.Roomy);
        const MarkupResult afterOthers = MeasureUtf8(c.Caption);
        for (const MarkupResult* r : {&cold, &warm, &afterOthers}) {
            EXPECT_EQ(r->MeasuredWidth, MeasureUtf8(c.Roomy).MeasuredWidth);
            EXPECT_EQ(r->MeasuredHeight, MeasureUtf8(c.Roomy).MeasuredHeight);
        }
    }
}

} // namespace
} // namespace htmlbtns
