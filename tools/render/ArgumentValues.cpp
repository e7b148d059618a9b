/*
 * Reads command-line values, each of which must be fully valid or is refused, so every reader
 * returns std::optional. Integers and decimal numbers are parsed with std::from_chars and then
 * range-checked; sizes and points split at one separator and run ParseInteger on each side.
 * Colours are either "#" followed by six hexadecimal digits, decoded one pair at a time, or a name
 * that is lower-cased and looked up in the markup's colour table. ParseColorOrNone adds clNone to
 * the values ParseColor accepts.
 */
#include "ArgumentValues.h"

#include "markup/MarkupReading.h"
#include "platform/AsciiCase.h"

#include <charconv>
#include <string>

namespace htmlbtns {

namespace {

// Returns nullopt for any character that is not a hexadecimal digit, such as 'g' or a space.
std::optional<int> HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<TColor> ParseHexColor(std::string_view text)
{
    // Exactly '#' followed by six digits; the short form "#FFF" and an alpha form "#RRGGBBAA" are
    // both refused.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigitValue(text[1 + 2 * i]);
        const auto low = HexDigitValue(text[2 + 2 * i]);
        if (!high || !low)
            return std::nullopt;
        // For example, "#1A2B3C" gives the channels 26, 43 and 60.
        channels[i] = *high * 16 + *low;
    }
    return RGB(channels[0], channels[1], channels[2]);
}

} // namespace

std::optional<int> ParseInteger(std::string_view text, int min, int max)
{
    // from_chars takes no "+" and no leading spaces, which is what we want.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop != end test refuses trailing text such as "12px"; a value too large for int gives
    // an error from from_chars rather than wrapping.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text, double min, double max)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, so "1e2" stops after "1" and is refused by the stop !=
    // end test.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The test is written as the negation of "in range" so that a NaN, for which both comparisons
    // are false, is refused as well.
    if (text.empty() || error != std::errc() || stop != end || !(value >= min && value <= max))
        return std::nullopt;
    return value;
}

std::optional<ImageSize> ParseImageSize(std::string_view text)
{
    // Splits at the first x of either case, so in "10x20x30" the height text "20x30" fails.
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos)
        return std::nullopt;
    // Each side must be at least 1, so "0x10" is refused.
    const auto width = ParseInteger(text.substr(0, cross), 1, MaxImageSide);
    const auto height = ParseInteger(text.substr(cross + 1), 1, MaxImageSide);
    if (!width || !height)
        return std::nullopt;
    return ImageSize{*width, *height};
}

std::optional<TPoint> ParsePoint(std::string_view text, int min, int max)
{
    // Splits at the first comma; a negative side such as "-5,7" is accepted when min allows it.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = ParseInteger(text.substr(0, comma), min, max);
    const auto y = ParseInteger(text.substr(comma + 1), min, max);
    if (!x || !y)
        return std::nullopt;
    return TPoint{*x, *y};
}

std::optional<TColor> ParseColor(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHexColor(text);
    // The table answers black for a name it does not hold, so black itself is
    // the one name whose value cannot tell a match from a miss.
    const std::string name = LowerCaseAscii(text);
    const TColor color = ColorFromName(name);
    if (color == clBlack && name != "clblack")
        return std::nullopt;
    return color;
}

std::optional<TColor> ParseColorOrNone(std::string_view text)
{
    // The comparison ignores letter case, so "CLNONE" also gives clNone.
    if (LowerCaseAscii(text) == "clnone")
        return clNone;
    return ParseColor(text);
}

} // namespace htmlbtns
