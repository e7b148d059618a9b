/*
 * Turns the render tool's argument list into RenderOptions, or into an error message or a request
 * for help. One table of OptionSpec entries drives both the parsing and the --help listing: each
 * entry pairs a name and value name with a function that writes the value into a shared ParseState
 * and returns a problem text, empty when the value is accepted. ParseCommandLine makes a single
 * pass that counts markup sources, resolves each option by name and stops at the first problem;
 * CheckCombination then applies the rules that involve more than one argument.
 */
#include "CommandLine.h"

#include "platform/Bitmap.h"

#include "ArgumentValues.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <optional>

namespace htmlbtns {

namespace {

// What the options build up while the arguments are read.
struct ParseState {
    RenderOptions Options;
    // Reaching 0 or more than 1 is reported only after the whole list has been read.
    int MarkupSources = 0; // MARKUP, "-" and --file each count; one is allowed
    // Set by --help; ParseCommandLine returns as soon as it sees this set, so no later argument is
    // examined.
    bool HelpRequested = false;
};

// Applies an option's value (empty for a switch); returns what is wrong with
// the value, or nothing.
using ApplyOption = std::string (*)(ParseState&, std::string_view value);

struct OptionSpec {
    std::string_view Name;
    // Decides whether a value is expected: when this is empty, a value attached with "=" is an
    // error and the next argument is not consumed.
    std::string_view ValueName; // empty for a switch
    std::string_view Help;
    // Called once for each time the option appears, so a repeated option leaves its last value,
    // except where the function adds to a count.
    ApplyOption Apply;
};

// An empty color leaves target as it was and produces the message; success returns an empty
// string, which callers test for.
std::string StoreColor(TColor& target, std::optional<TColor> color, std::string_view value)
{
    if (!color)
        return "unknown colour " + QuotedForMessage(value) + " (expected a colour name such as clRed, or #RRGGBB)";
    target = *color;
    return {};
}

std::string SetColor(TColor& target, std::string_view value) { return StoreColor(target, ParseColor(value), value); }

// The hover colours default to none, so they take that as a value too.
std::string SetColorOrNone(TColor& target, std::string_view value)
{
    return StoreColor(target, ParseColorOrNone(value), value);
}

// The range is inclusive; for example "--font-size 0" is refused because the minimum here is 1.
std::string SetInteger(int& target, std::string_view value, int min, int max)
{
    const auto number = ParseInteger(value, min, max);
    if (!number)
        return "bad number " + QuotedForMessage(value) + " (expected an integer from " + std::to_string(min) + " to "
            + std::to_string(max) + ")";
    target = *number;
    return {};
}

// This and MaxCoordinate only bound what the parser accepts, keeping the numbers in the error
// messages finite.
constexpr int MaxAnchorIndex = 1'000'000;
constexpr int MaxCoordinate = 100'000;

// Every option, in the order --help lists them.
constexpr OptionSpec Options[] = {
    {"--file", "PATH", "read the markup's bytes from a file",
        [](ParseState& s, std::string_view v) {
            s.Options.Source = MarkupSource::File;
            // The path is stored without checking; it counts as a markup source just as MARKUP and
            // "-" do, so combining it with either fails later.
            s.Options.MarkupPath = v;
            ++s.MarkupSources;
            return std::string();
        }},
    {"--size", "WxH", "layout rectangle 0,0,W,H and image size (default 300x100)",
        [](ParseState& s, std::string_view v) {
            // "WxH" sets both the image size and the layout rectangle, so the two always match.
            const auto size = ParseImageSize(v);
            if (!size)
                return "bad size " + QuotedForMessage(v) + " (expected WxH, each side 1 to "
                    + std::to_string(MaxImageSide) + ")";
            s.Options.Width = size->Width;
            s.Options.Height = size->Height;
            return std::string();
        }},
    {"--font", "NAME", "base font (default \"MS Sans Serif\")",
        [](ParseState& s, std::string_view v) {
            s.Options.FontName = v;
            return std::string();
        }},
    {"--font-size", "PT", "base font size in points (default 8)",
        [](ParseState& s, std::string_view v) { return SetInteger(s.Options.FontSize, v, 1, 1000); }},
    {"--color", "C", "base font colour (default clWindowText)",
        [](ParseState& s, std::string_view v) { return SetColor(s.Options.FontColor, v); }},
    {"--background", "C", "background: canvas brush and image fill (default clWindow)",
        [](ParseState& s, std::string_view v) { return SetColor(s.Options.Background, v); }},
    {"--no-wrap", "", "one line ending in an ellipsis (WordWrap false)",
        [](ParseState& s, std::string_view) {
            s.Options.Request.WordWrap = false;
            return std::string();
        }},
    {"--shadow-offset", "N", "shadow offset in pixels (default 1)",
        [](ParseState& s, std::string_view v) { return SetInteger(s.Options.Request.ShadowOffset, v, -1000, 1000); }},
    {"--shadow-color", "C", "shadow colour (default clGray)",
        [](ParseState& s, std::string_view v) { return SetColor(s.Options.Request.ShadowColor, v); }},
    {"--anchor-color", "C", "anchor text colour (default clBlue)",
        [](ParseState& s, std::string_view v) { return SetColor(s.Options.Request.AnchorColor, v); }},
    {"--focus-anchor", "N", "0-based anchor with a focus rectangle (default -1, none)",
        [](ParseState& s, std::string_view v) {
            // The -1 default is within the accepted range so that "none" can be given explicitly;
            // 0 is the first anchor.
            return SetInteger(s.Options.Request.FocusAnchorIndex, v, -1, MaxAnchorIndex);
        }},
    {"--hover-anchor", "N", "1-based hovered anchor (default -1, none)",
        [](ParseState& s, std::string_view v) {
            // Counted from 1, unlike --focus-anchor, so 0 is accepted but names no anchor under
            // that scheme.
            return SetInteger(s.Options.Request.HoverAnchorIndex, v, -1, MaxAnchorIndex);
        }},
    {"--hover-only", "", "underline and hover colours only on the hovered anchor",
        [](ParseState& s, std::string_view) {
            s.Options.Request.HoverOnly = true;
            return std::string();
        }},
    {"--hover-color", "C", "font colour of the hovered anchor (default clNone)",
        [](ParseState& s, std::string_view v) { return SetColorOrNone(s.Options.Request.HoverFontColor, v); }},
    {"--hover-background", "C", "brush colour of the hovered anchor (default clNone)",
        [](ParseState& s, std::string_view v) { return SetColorOrNone(s.Options.Request.HoverBrushColor, v); }},
    {"--keep-colors", "", "markup does not change font colours (KeepColors true)",
        [](ParseState& s, std::string_view) {
            s.Options.Request.KeepColors = true;
            return std::string();
        }},
    {"--pictures", "DIR", "a picture container of DIR's image files, named by file name without extension, upper-cased",
        [](ParseState& s, std::string_view v) {
            // Uses the error_code form, so a path that cannot be examined is reported as "not a
            // directory" instead of throwing.
            std::error_code ec;
            if (!std::filesystem::is_directory(std::filesystem::path(v), ec))
                return "not a directory: " + QuotedForMessage(v);
            s.Options.PicturesDir = v;
            return std::string();
        }},
    {"--images", "DIR", "an image list of DIR's image files in name order, all at the size of the first",
        [](ParseState& s, std::string_view v) {
            std::error_code ec;
            if (!std::filesystem::is_directory(std::filesystem::path(v), ec))
                return "not a directory: " + QuotedForMessage(v);
            s.Options.ImagesDir = v;
            return std::string();
        }},
    {"--scale", "F", "draw and lay out images scaled by F, 0.01 to 100 (ScaleImages true, ImageScale F)",
        [](ParseState& s, std::string_view v) {
            // ParseNumber uses the fixed format, so "1e-1" is refused while "0.1" is accepted.
            const auto scale = ParseNumber(v, 0.01, 100);
            if (!scale)
                return "bad scale " + QuotedForMessage(v) + " (expected a number from 0.01 to 100)";
            s.Options.Request.ScaleImages = true;
            s.Options.Request.ImageScale = *scale;
            return std::string();
        }},
    {"--pixel-ratio", "R", "draw on an image of R device pixels per pixel, 1 to 4, as on a high-density screen",
        [](ParseState& s, std::string_view v) {
            // The upper bound comes from TBitmap; the message text states it separately.
            const auto ratio = ParseNumber(v, 1, TBitmap::kMostPixelRatio);
            if (!ratio)
                return "bad pixel ratio " + QuotedForMessage(v) + " (expected a number from 1 to 4)";
            s.Options.PixelRatio = *ratio;
            return std::string();
        }},
    {"--blink-visible", "", "blinking text in its visible phase (BlinkVisible true)",
        [](ParseState& s, std::string_view) {
            s.Options.Request.BlinkVisible = true;
            return std::string();
        }},
    {"--measure", "", "only measure (MeasureOnly true)",
        [](ParseState& s, std::string_view) {
            s.Options.Request.MeasureOnly = true;
            return std::string();
        }},
    {"--hit", "X,Y", "hit-test that point (HitTestOnly true)",
        [](ParseState& s, std::string_view v) {
            // Negative coordinates are allowed because a point outside the layout rectangle can
            // still be hit-tested.
            const auto point = ParsePoint(v, -MaxCoordinate, MaxCoordinate);
            if (!point)
                return "bad point " + QuotedForMessage(v) + " (expected X,Y, each from "
                    + std::to_string(-MaxCoordinate) + " to " + std::to_string(MaxCoordinate) + ")";
            s.Options.Request.HitTestOnly = true;
            s.Options.Request.HitX = point->X;
            s.Options.Request.HitY = point->Y;
            return std::string();
        }},
    {"-o", "FILE.png", "write the painted W x H image as PNG (painting only)",
        [](ParseState& s, std::string_view v) {
            // Only "-o" followed by an empty argument reaches this point: "-o=x" does not start
            // with "--", so it is looked up whole and rejected as an unknown option.
            if (v.empty())
                return std::string("empty file name");
            s.Options.PngPath = v;
            return std::string();
        }},
    {"--help", "", "print this help and exit",
        [](ParseState& s, std::string_view) {
            s.HelpRequested = true;
            return std::string();
        }},
};

const OptionSpec* FindOption(std::string_view name)
{
    // Matches the name exactly, with no prefix matching, so "--hov" is an unknown option.
    const auto* found =
        std::find_if(std::begin(Options), std::end(Options), [name](const OptionSpec& o) { return o.Name == name; });
    return found == std::end(Options) ? nullptr : found;
}

// Rules that concern more than one argument.
std::string CheckCombination(const ParseState& s)
{
    const MarkupRequest& request = s.Options.Request;
    // The count is checked here rather than in the loop, so "a b" fails only after every option
    // has been applied.
    if (s.MarkupSources == 0)
        return "no markup given (pass MARKUP, --file PATH or - for standard input)";
    if (s.MarkupSources > 1)
        return "more than one markup given (MARKUP, --file and - exclude each other)";
    if (request.MeasureOnly && request.HitTestOnly)
        return "--measure and --hit exclude each other";
    // An empty PngPath means -o was not given; only painting produces the image it would write.
    if (!s.Options.PngPath.empty() && (request.MeasureOnly || request.HitTestOnly))
        return "-o writes the painted image and cannot be combined with --measure or --hit";
    return {};
}

// Error is the only field set; the Options carried in the result stay at their defaults.
CommandLine Failed(std::string message)
{
    CommandLine result;
    result.Error = std::move(message);
    return result;
}

} // namespace

// Makes a value safe to show in a one-line message: at most 60 bytes are kept, bytes below 0x20
// and 0x7F become '?', and "..." marks a cut. For example, a 70-byte value shows its first 60
// bytes followed by "...".
std::string QuotedForMessage(std::string_view value)
{
    constexpr std::size_t longest = 60;
    std::string shown(value.substr(0, longest));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    if (value.size() > longest)
        shown += "...";
    return '"' + shown + '"';
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    ParseState state;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" ends the options; any later "--" is taken as markup text.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Once options have ended, every argument, even "-" or "--x", is markup; before that, a
        // lone "-" selects standard input instead of being taken as text.
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            if (argument == "-" && !optionsEnded)
                state.Options.Source = MarkupSource::StandardInput;
            else
                state.Options.Markup = argument;
            ++state.MarkupSources;
            continue;
        }

        // "--name=value" is the same as "--name value".
        std::string_view name = argument;
        std::optional<std::string_view> attachedValue;
        // Only "--" options split at '=', at its first occurrence, so "--font=a=b" gives the font
        // "a=b".
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            attachedValue = argument.substr(equals + 1);
        }
        const OptionSpec* option = FindOption(name);
        if (!option)
            return Failed("unknown option " + QuotedForMessage(name) + " (see --help)");

        std::string_view value;
        // A switch given a value, such as "--measure=1", is an error instead of having the value
        // ignored.
        if (option->ValueName.empty()) {
            if (attachedValue)
                return Failed(std::string(name) + " takes no value");
        } else if (attachedValue) {
            value = *attachedValue;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as it is, even if it starts with '-': "--font -x" sets
            // the font to "-x".
            value = arguments[++i];
        } else {
            return Failed(std::string(name) + " needs a value (" + std::string(option->ValueName) + ")");
        }

        // The first problem ends parsing, with the option's name put in front, for example
        // "--size: bad size ...".
        if (std::string problem = option->Apply(state, value); !problem.empty())
            return Failed(std::string(name) + ": " + problem);
        // Returns before CheckCombination, so "--help" alone succeeds even though no markup was
        // given.
        if (state.HelpRequested) {
            CommandLine help;
            help.HelpRequested = true;
            return help;
        }
    }

    if (std::string problem = CheckCombination(state); !problem.empty())
        return Failed(std::move(problem));
    CommandLine result;
    // Reached only when no error occurred and help was not requested; Error stays empty.
    result.Options = std::move(state.Options);
    return result;
}

std::string UsageText()
{
    std::string text = R"(Usage: htmlbtns-render [options] MARKUP
       htmlbtns-render [options] --file PATH
       htmlbtns-render [options] -            (markup from standard input)

Draws one caption written in the htmlbtns markup and prints every output of
the call as one JSON object on standard output: result, anchorAtPoint,
plainText, focusedAnchor, measuredWidth, measuredHeight, anchorCount,
anchorIndexAtPoint and anchorRect ([left, top, right, bottom]).
The markup's bytes are taken as Windows-1252, exactly as given (a file's
final newline is part of the caption); text in the JSON is UTF-8.

Options:
)";
    // The width of the left column is the longest "name value" pair; here that is
    // "--hover-background C" at 20 characters.
    std::size_t column = 0;
    for (const OptionSpec& option : Options)
        column = std::max(column, option.Name.size() + 1 + option.ValueName.size());
    for (const OptionSpec& option : Options) {
        std::string left = std::string(option.Name);
        if (!option.ValueName.empty())
            left += ' ' + std::string(option.ValueName);
        // For example, "--file PATH" (11 characters) is padded to 20, so every help text starts in
        // column 24 after the indent and the gap.
        left.resize(column, ' ');
        text += "  " + left + "  " + std::string(option.Help) + '\n';
    }
    text += R"(
Options that take a value also take it as --name=value. A markup that starts
with "-" goes after "--".

Modes: painting by default. --measure runs only the measuring pass and
--hit X,Y hit-tests that point; they exclude each other. Neither draws
anything, so -o, which writes the painted image (the background filled
first), is taken only when painting.

Colours (C): a name of the markup's colour table in any letter case (clRed,
clNavy, clWindowText, clBtnFace, ...) or #RRGGBB. --hover-color and
--hover-background also take clNone.

Exit status: 0 on success; 1 when the PNG file cannot be written (the JSON
is still printed); 2 for a usage error (unknown option, bad value, unreadable
file), with a one-line message on standard error.
)";
    return text;
}

} // namespace htmlbtns
