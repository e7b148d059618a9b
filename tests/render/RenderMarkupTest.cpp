/*
 * Renders markup into a bitmap through options parsed from command-line arguments, then checks
 * pixels or measured sizes. OptionsFor fails the test on any parse error. Measure prepends
 * --measure, so only the result's sizes matter.
 */
#include "CommandLine.h"
#include "RenderMarkup.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns {
namespace {

RenderOptions OptionsFor(std::vector<std::string_view> arguments)
{
    const CommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.Error, "");
    return parsed.Options;
}

// Counts every pixel that differs at all from color, so anti-aliased edges count as well.
int PixelsOtherThan(const TBitmap& bitmap, TColor color)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            count += bitmap.Pixel(x, y) != color;
    return count;
}

MarkupResult Measure(std::vector<std::string_view> arguments)
{
    arguments.insert(arguments.begin(), "--measure");
    const RenderOptions options = OptionsFor(arguments);
    TBitmap bitmap(options.Width, options.Height);
    return RenderMarkup(bitmap, options.Markup, options);
}

TEST(RenderMarkup, PaintsTextInTheFontColourOverTheBackground)
{
    const RenderOptions options =
        OptionsFor({"--size", "60x20", "--background", "#00FF00", "--color", "#FF0000", "HHHH"});
    TBitmap bitmap(options.Width, options.Height);
    RenderMarkup(bitmap, options.Markup, options);

    // The opposite corners stay pure background. The red check asks only for one strongly red
    // pixel somewhere, which allows for anti-aliased glyph edges.
    const TColor green = RGB(0, 0xFF, 0);
    EXPECT_EQ(bitmap.Pixel(0, 0), green);
    EXPECT_EQ(bitmap.Pixel(59, 19), green);
    bool redFound = false;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            redFound |= GetRValue(bitmap.Pixel(x, y)) > 200 && GetGValue(bitmap.Pixel(x, y)) < 60;
    EXPECT_TRUE(redFound);
}

// Measuring and hit-testing draw nothing: the image stays the background.
TEST(RenderMarkup, OnlyPaintingDraws)
{
    for (const std::string_view mode : {"--measure", "--hit"}) {
        std::vector<std::string_view> arguments = {"--size", "60x20", "--background", "#00FF00", mode};
        // --hit takes its point as the next argument, so the point must come before the markup.
        if (mode == "--hit")
            arguments.push_back("5,10");
        arguments.push_back("HHHH");
        const RenderOptions options = OptionsFor(arguments);
        TBitmap bitmap(options.Width, options.Height);
        const MarkupResult result = RenderMarkup(bitmap, options.Markup, options);
        EXPECT_EQ(PixelsOtherThan(bitmap, RGB(0, 0xFF, 0)), 0) << mode;
        // Both modes still report a measured width, even though nothing is drawn.
        EXPECT_GT(result.MeasuredWidth, 0) << mode;
    }
}

TEST(RenderMarkup, FontAndWrapOptionsReachTheCall)
{
    const MarkupResult small = Measure({"HHHH"});
    const MarkupResult large = Measure({"--font-size", "16", "HHHH"});
    EXPECT_GT(large.MeasuredHeight, small.MeasuredHeight);
    EXPECT_GT(large.MeasuredWidth, small.MeasuredWidth);

    // Three words in a rectangle that holds one of them.
    const MarkupResult wrapped = Measure({"--size", "60x100", "HHHH HHHH HHHH"});
    const MarkupResult oneLine = Measure({"--size", "60x100", "--no-wrap", "HHHH HHHH HHHH"});
    // The rectangle is 60 wide and holds only one word. With --no-wrap the three words share one
    // line as tall as a single word, while wrapping puts each word on its own line, giving exactly
    // three times that height.
    EXPECT_EQ(oneLine.MeasuredHeight, small.MeasuredHeight);
    EXPECT_EQ(wrapped.MeasuredHeight, 3 * small.MeasuredHeight);
}

} // namespace
} // namespace htmlbtns
