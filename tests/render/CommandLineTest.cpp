/*
 * Tests ParseCommandLine and the value parsers it relies on. Each case passes an argument vector
 * and inspects the resulting options, the help flag or the error text. Option cases start from the
 * defaults produced by a lone markup argument and apply one expected change, so that Describe's
 * one-line dump exposes any field an option touched by mistake. Error cases check only part of the
 * message, and also check that it holds no newline and requests no help. The value tests probe
 * ParseColor, ParseColorOrNone, ParseImageSize, ParsePoint and ParseInteger at their accepted
 * limits and just beyond them.
 */
#include "ArgumentValues.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace htmlbtns {
namespace {

// Lets tests pass a braced list of literals straight through as the argument vector.
CommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

// Every field in one line, so that a mismatch shows which option went where.
std::string Describe(const RenderOptions& o)
{
    const MarkupRequest& r = o.Request;
    std::ostringstream s;
    // Colours are streamed in hex, and the stream switches back to decimal after each run of them,
    // so that bounds, indices and sizes print as decimal. Two descriptions compare equal only when
    // every listed field matches.
    s << "source=" << static_cast<int>(o.Source) << " markup=" << o.Markup << " path=" << o.MarkupPath
      << " size=" << o.Width << 'x' << o.Height << " ratio=" << o.PixelRatio << " font=" << o.FontName << '/'
      << o.FontSize << '/' << std::hex << o.FontColor << " background=" << o.Background << std::dec
      << " png=" << o.PngPath << " pictures=" << o.PicturesDir << " imagesDir=" << o.ImagesDir
      << " bounds=" << r.Bounds.Left << ',' << r.Bounds.Top << ',' << r.Bounds.Right << ',' << r.Bounds.Bottom
      << " images=" << r.Images << " hit=" << r.HitX << ',' << r.HitY << " focus=" << r.FocusAnchorIndex
      << " hover=" << r.HoverAnchorIndex << " shadowOffset=" << r.ShadowOffset << " hitTestOnly=" << r.HitTestOnly
      << " measureOnly=" << r.MeasureOnly << " scaleImages=" << r.ScaleImages << " keepColors=" << r.KeepColors
      << " blinkVisible=" << r.BlinkVisible << " hoverOnly=" << r.HoverOnly << " wordWrap=" << r.WordWrap
      << " imageScale=" << r.ImageScale << std::hex << " anchorColor=" << r.AnchorColor
      << " hoverBrush=" << r.HoverBrushColor << " hoverFont=" << r.HoverFontColor << " shadowColor=" << r.ShadowColor
      << " cache=" << r.PictureCache << " container=" << r.PictureContainer;
    return s.str();
}

// A single bare argument is taken as the markup itself, and every other field must then hold the
// defaults checked below.
TEST(RenderCommandLine, DefaultsAreThoseTheControlsPass)
{
    const CommandLine parsed = Parse({"caption"});
    ASSERT_EQ(parsed.Error, "");
    const RenderOptions& o = parsed.Options;
    EXPECT_EQ(o.Source, MarkupSource::Argument);
    EXPECT_EQ(o.Markup, "caption");
    EXPECT_EQ(o.Width, 300);
    EXPECT_EQ(o.Height, 100);
    EXPECT_EQ(o.FontName, "MS Sans Serif");
    EXPECT_EQ(o.FontSize, 8);
    EXPECT_EQ(o.FontColor, clWindowText);
    EXPECT_EQ(o.Background, clWindow);
    EXPECT_EQ(o.PngPath, "");
    // Request defaults include -1 for both anchor indices and clNone for both hover colours.
    const MarkupRequest& r = o.Request;
    EXPECT_TRUE(r.WordWrap);
    EXPECT_EQ(r.ShadowOffset, 1);
    EXPECT_EQ(r.ShadowColor, clGray);
    EXPECT_EQ(r.AnchorColor, clBlue);
    EXPECT_EQ(r.FocusAnchorIndex, -1);
    EXPECT_EQ(r.HoverAnchorIndex, -1);
    EXPECT_FALSE(r.HoverOnly);
    EXPECT_EQ(r.HoverFontColor, clNone);
    EXPECT_EQ(r.HoverBrushColor, clNone);
    EXPECT_FALSE(r.KeepColors);
    EXPECT_FALSE(r.BlinkVisible);
    EXPECT_FALSE(r.MeasureOnly);
    EXPECT_FALSE(r.HitTestOnly);
    EXPECT_EQ(r.HitX, 0);
    EXPECT_EQ(r.HitY, 0);
}

// Each option changes its own field and nothing else.
TEST(RenderCommandLine, EachOptionSetsItsField)
{
    // Each case pairs an option's arguments with a lambda that applies to a copy of the defaults
    // exactly the fields that option should change.
    struct Case {
        std::vector<std::string_view> arguments;
        std::function<void(RenderOptions&)> expectedChange;
    };
    // Colour names match in any case (clgreen gives clGreen). A repeated option keeps its last
    // value: clRed followed by CLNONE leaves HoverFontColor at its clNone default, so that case
    // expects no change at all.
    const std::vector<Case> cases = {
        {{"--size", "155x22"},
            [](RenderOptions& o) {
                o.Width = 155;
                o.Height = 22;
            }},
        {{"--size=7X9"},
            [](RenderOptions& o) {
                // The joined --size=value form and an upper-case X separator give the same fields
                // as the split form.
                o.Width = 7;
                o.Height = 9;
            }},
        {{"--font", "DejaVu Serif"}, [](RenderOptions& o) { o.FontName = "DejaVu Serif"; }},
        {{"--font-size", "12"}, [](RenderOptions& o) { o.FontSize = 12; }},
        {{"--color", "clRed"}, [](RenderOptions& o) { o.FontColor = clRed; }},
        {{"--background", "#102030"}, [](RenderOptions& o) { o.Background = RGB(0x10, 0x20, 0x30); }},
        {{"--no-wrap"}, [](RenderOptions& o) { o.Request.WordWrap = false; }},
        {{"--shadow-offset", "-3"}, [](RenderOptions& o) { o.Request.ShadowOffset = -3; }},
        {{"--shadow-color", "clSilver"}, [](RenderOptions& o) { o.Request.ShadowColor = clSilver; }},
        {{"--anchor-color", "clgreen"}, [](RenderOptions& o) { o.Request.AnchorColor = clGreen; }},
        {{"--focus-anchor", "2"}, [](RenderOptions& o) { o.Request.FocusAnchorIndex = 2; }},
        {{"--hover-anchor", "1"}, [](RenderOptions& o) { o.Request.HoverAnchorIndex = 1; }},
        {{"--hover-only"}, [](RenderOptions& o) { o.Request.HoverOnly = true; }},
        {{"--hover-color", "clYellow"}, [](RenderOptions& o) { o.Request.HoverFontColor = clYellow; }},
        {{"--hover-background", "clNavy"}, [](RenderOptions& o) { o.Request.HoverBrushColor = clNavy; }},
        {{"--hover-color", "clRed", "--hover-color", "CLNONE"}, [](RenderOptions&) {}},
        {{"--keep-colors"}, [](RenderOptions& o) { o.Request.KeepColors = true; }},
        {{"--blink-visible"}, [](RenderOptions& o) { o.Request.BlinkVisible = true; }},
        {{"--measure"}, [](RenderOptions& o) { o.Request.MeasureOnly = true; }},
        {{"--hit", "12,-4"},
            [](RenderOptions& o) {
                // --hit switches on hit-test mode as well as setting both coordinates, and a
                // negative y is accepted.
                o.Request.HitTestOnly = true;
                o.Request.HitX = 12;
                o.Request.HitY = -4;
            }},
        {{"-o", "out.png"}, [](RenderOptions& o) { o.PngPath = "out.png"; }},
        {{"--images", "/"}, [](RenderOptions& o) { o.ImagesDir = "/"; }},
        {{"--scale", "1.5"},
            [](RenderOptions& o) {
                // --scale also turns on ScaleImages, not only ImageScale.
                o.Request.ScaleImages = true;
                o.Request.ImageScale = 1.5;
            }},
        {{"--pixel-ratio", "2"}, [](RenderOptions& o) { o.PixelRatio = 2; }},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        // Markup is appended because parsing without it is an error. The baseline uses the same
        // markup m, so only the option under test differs.
        arguments.push_back("m");
        const CommandLine parsed = Parse(arguments);
        SCOPED_TRACE(std::string(c.arguments.front()));
        ASSERT_EQ(parsed.Error, "");
        // Defaults are parsed fresh for each case, so one lambda's change never carries into the
        // next case.
        RenderOptions expected = Parse({"m"}).Options;
        c.expectedChange(expected);
        EXPECT_EQ(Describe(parsed.Options), Describe(expected));
    }
}

TEST(RenderCommandLine, MarkupSources)
{
    // --file consumes the next argument as a path, and that file counts as the markup, so no
    // further markup may follow (see the "more than one markup" error cases).
    const CommandLine file = Parse({"--file", "caption.txt"});
    EXPECT_EQ(file.Error, "");
    EXPECT_EQ(file.Options.Source, MarkupSource::File);
    EXPECT_EQ(file.Options.MarkupPath, "caption.txt");

    // A lone - selects standard input, even when it comes after options.
    const CommandLine standardInput = Parse({"--size", "10x10", "-"});
    EXPECT_EQ(standardInput.Error, "");
    EXPECT_EQ(standardInput.Options.Source, MarkupSource::StandardInput);

    // After "--" everything is markup, also "-" and what looks like an option.
    const CommandLine dashed = Parse({"--", "--no-wrap"});
    EXPECT_EQ(dashed.Error, "");
    EXPECT_EQ(dashed.Options.Source, MarkupSource::Argument);
    EXPECT_EQ(dashed.Options.Markup, "--no-wrap");
    EXPECT_TRUE(dashed.Options.Request.WordWrap);

    // An empty string still counts as a markup argument rather than a missing one.
    const CommandLine empty = Parse({""});
    EXPECT_EQ(empty.Error, "");
    EXPECT_EQ(empty.Options.Markup, "");
}

TEST(RenderCommandLine, HelpWinsOverWhatFollows)
{
    // Once --help is seen, later arguments are not checked: the --bogus after it produces no
    // error.
    const CommandLine parsed = Parse({"--size", "10x10", "--help", "--bogus"});
    EXPECT_TRUE(parsed.HelpRequested);
    EXPECT_EQ(parsed.Error, "");
    // Spot-checks that the usage text mentions key options and the clNone colour name.
    const std::string usage = UsageText();
    for (const char* option : {"--file", "--size", "--hit", "--measure", "-o", "--hover-background", "clNone"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(RenderCommandLine, UsageErrorsSayWhatIsWrongOnOneLine)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view expected; // part of the message
    };
    // Covers each kind of error: unknown options, a value missing at the end, sizes of zero or
    // over 4096, unknown colours (including clNone where it is not allowed), missing directories,
    // scales and pixel ratios out of range, numbers that are zero, negative or fractional,
    // malformed points, a value given to a flag, an empty output name, too many or too few
    // markups, and conflicting modes. A newline inside a value shows in the message as ?, which
    // keeps the message on one line.
    const std::vector<Case> cases = {
        {{"--bogus", "m"}, "unknown option \"--bogus\""},
        {{"-x", "m"}, "unknown option \"-x\""},
        {{"m", "--size"}, "--size needs a value (WxH)"},
        {{"--size", "0x10", "m"}, "--size: bad size \"0x10\""},
        {{"--size", "4097x10", "m"}, "bad size"},
        {{"--size=10x", "m"}, "bad size"},
        {{"--color", "pink", "m"}, "--color: unknown colour \"pink\""},
        {{"--pictures", "/no/such/folder", "m"}, "--pictures: not a directory"},
        {{"--images", "/no/such/folder", "m"}, "--images: not a directory"},
        {{"--scale", "0", "m"}, "--scale: bad scale \"0\""},
        {{"--scale", "1e3", "m"}, "--scale: bad scale"},
        {{"--scale", "nan", "m"}, "--scale: bad scale"},
        {{"--pixel-ratio", "0.5", "m"}, "--pixel-ratio: bad pixel ratio \"0.5\""},
        {{"--pixel-ratio", "5", "m"}, "--pixel-ratio: bad pixel ratio"},
        {{"--background", "#12345", "m"}, "--background: unknown colour"},
        {{"--shadow-color", "clNone", "m"}, "--shadow-color: unknown colour"},
        {{"--font-size", "0", "m"}, "--font-size: bad number \"0\""},
        {{"--focus-anchor", "-2", "m"}, "--focus-anchor: bad number"},
        {{"--hover-anchor", "1.5", "m"}, "--hover-anchor: bad number"},
        {{"--hit", "5", "m"}, "--hit: bad point \"5\""},
        {{"--no-wrap=yes", "m"}, "--no-wrap takes no value"},
        {{"-o", "", "m"}, "-o: empty file name"},
        {{"--color", "bad\nname", "m"}, "\"bad?name\""},
        {{}, "no markup given"},
        {{"a", "b"}, "more than one markup"},
        {{"--file", "f.txt", "m"}, "more than one markup"},
        {{"-", "m"}, "more than one markup"},
        {{"--measure", "--hit", "1,1", "m"}, "--measure and --hit exclude each other"},
        {{"--measure", "-o", "x.png", "m"}, "cannot be combined with --measure or --hit"},
        {{"--hit", "1,1", "-o", "x.png", "m"}, "cannot be combined with --measure or --hit"},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = Parse(c.arguments);
        // Only a fragment of the message is required. Whatever the input, the message must fit on
        // one line and must never set HelpRequested.
        EXPECT_NE(parsed.Error.find(c.expected), std::string::npos)
            << "got \"" << parsed.Error << "\", expected \"" << c.expected << '"';
        EXPECT_EQ(parsed.Error.find('\n'), std::string::npos) << parsed.Error;
        EXPECT_FALSE(parsed.HelpRequested);
    }
}

TEST(RenderArgumentValues, Colors)
{
    // Names need the cl prefix in any case and must match exactly, with no trailing space. Hex
    // needs a leading # and exactly six hex digits in either case, so a sign, a G, or five or
    // seven digits all fail. clNone is rejected here.
    const std::vector<std::pair<std::string_view, std::optional<TColor>>> cases = {
        {"clRed", clRed},
        {"CLWINDOWTEXT", clWindowText},
        {"clbtnface", clBtnFace},
        {"clBlack", clBlack},
        {"#FF8000", RGB(0xFF, 0x80, 0x00)},
        {"#0a0B0c", RGB(0x0A, 0x0B, 0x0C)},
        {"#000000", clBlack},
        {"pink", std::nullopt},
        {"red", std::nullopt},
        {"clRed ", std::nullopt},
        {"", std::nullopt},
        {"clNone", std::nullopt},
        {"#FF800", std::nullopt},
        {"#FF80000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#-10000", std::nullopt},
        {"FF8000", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseColor(text), expected) << text;

    // ParseColorOrNone accepts clNone on top of what ParseColor takes, but the bare word none is
    // still rejected.
    EXPECT_EQ(ParseColorOrNone("clNone"), clNone);
    EXPECT_EQ(ParseColorOrNone("clLime"), clLime);
    EXPECT_EQ(ParseColorOrNone("none"), std::nullopt);
}

TEST(RenderArgumentValues, SizesPointsAndNumbers)
{
    // A size is two positive unsigned decimal numbers joined by x or X, with no spaces or extra
    // parts. 4096 is accepted and 4097 is not, and a width as long as 99999999999 fails too.
    const std::vector<std::pair<std::string_view, std::optional<ImageSize>>> sizes = {
        {"155x22", ImageSize{155, 22}},
        {"1X1", ImageSize{1, 1}},
        {"4096x4096", ImageSize{4096, 4096}},
        {"4097x1", std::nullopt},
        {"0x10", std::nullopt},
        {"-1x5", std::nullopt},
        {"+5x5", std::nullopt},
        {" 5x5", std::nullopt},
        {"5x5 ", std::nullopt},
        {"10x", std::nullopt},
        {"x10", std::nullopt},
        {"10x10x10", std::nullopt},
        {"99999999999x1", std::nullopt},
        {"10*10", std::nullopt},
    };
    for (const auto& [text, expected] : sizes)
        EXPECT_EQ(ParseImageSize(text), expected) << text;

    // Both coordinates share the inclusive bounds given, so -10 and 10 pass while 11 fails. A
    // space after the comma, or a third part, also fails.
    EXPECT_EQ(ParsePoint("3,4", -10, 10), (TPoint{3, 4}));
    EXPECT_EQ(ParsePoint("-10,10", -10, 10), (TPoint{-10, 10}));
    for (const std::string_view bad : {"3", "3,", ",4", "3;4", "3,4,5", "11,0", "3, 4"})
        EXPECT_EQ(ParsePoint(bad, -10, 10), std::nullopt) << bad;

    // The bounds are inclusive. A lone sign, exponent and hex forms are rejected, as is
    // 2147483648, one past the largest 32-bit int.
    EXPECT_EQ(ParseInteger("-1", -1, 5), -1);
    EXPECT_EQ(ParseInteger("5", -1, 5), 5);
    for (const std::string_view bad : {"", "-", "-2", "6", "1e3", "0x1", "2147483648"})
        EXPECT_EQ(ParseInteger(bad, -1, 5), std::nullopt) << bad;
}

} // namespace
} // namespace htmlbtns
