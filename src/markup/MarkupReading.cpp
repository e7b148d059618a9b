/*
 * Reads pieces of the caption markup's tag text: colour values by hex or by name, case-insensitive
 * searches, signed or hexadecimal integers, quoted attribute values and the "<#" tag. Each
 * function stands alone and keeps no state, so they may be called in any order. Positions given
 * out or taken in are 1-based, with 0 meaning not found, as the markup readers expect.
 */
#include "MarkupReading.h"

#include <array>
#include <climits>
#include <cstdint>
#include <utility>

namespace htmlbtns {

namespace {

// Keys are lower case and compared exactly, so a lookup needs its name lower-cased first, as
// ColorFromValue does.
constexpr std::array<std::pair<std::string_view, TColor>, 40> kColorNames = {{
    {"clred", clRed},
    {"clblack", clBlack},
    {"clblue", clBlue},
    {"clgreen", clGreen},
    {"claqua", clAqua},
    {"clyellow", clYellow},
    {"clfuchsia", clFuchsia},
    {"clwhite", clWhite},
    {"cllime", clLime},
    {"clsilver", clSilver},
    {"clgray", clGray},
    {"clolive", clOlive},
    {"clnavy", clNavy},
    {"clpurple", clPurple},
    {"clteal", clTeal},
    {"clmaroon", clMaroon},
    {"clbackground", clBackground},
    {"clactivecaption", clActiveCaption},
    {"clinactivecaption", clInactiveCaption},
    {"clmenu", clMenu},
    {"clwindow", clWindow},
    {"clwindowframe", clWindowFrame},
    {"clmenutext", clMenuText},
    {"clwindowtext", clWindowText},
    {"clcaptiontext", clCaptionText},
    {"clactiveborder", clActiveBorder},
    {"clinactiveborder", clInactiveBorder},
    {"clappworkspace", clAppWorkSpace},
    {"clhighlight", clHighlight},
    {"clhighlighttext", clHighlightText},
    {"clbtnface", clBtnFace},
    {"clbtnshadow", clBtnShadow},
    {"clgraytext", clGrayText},
    {"clbtntext", clBtnText},
    {"clinactivecaptiontext", clInactiveCaptionText},
    {"clbtnhighlight", clBtnHighlight},
    {"cl3ddkshadow", cl3DDkShadow},
    {"cl3dlight", cl3DLight},
    {"clinfotext", clInfoText},
    {"clinfobk", clInfoBk},
}};

int HexDigitValue(char c)
{
    const int v = static_cast<unsigned char>(c);
    // Subtracting 48 maps '0'..'9' to 0..9 and subtracting 55 maps 'A' to 10.
    return v < 'A' ? v - 48 : v - 55;
}

bool EqualNoCase(char a, char b) { return UpperAscii(a) == UpperAscii(b); }

} // namespace

int HexByteValue(std::string_view Text)
{
    const int high = Text.size() > 0 ? HexDigitValue(Text[0]) : 0;
    // A one-character text reads as its single digit times 16, e.g. "1" gives 16.
    const int low = Text.size() > 1 ? HexDigitValue(Text[1]) : 0;
    return high * 16 + low;
}

TColor ColorFromHex(std::string_view Text)
{
    // Each byte reads two characters from its offset, so "#102030" gives 0x10 red, 0x20 green and
    // 0x30 blue, which is 0x302010. A text cut short, such as "#1", reads its missing digits as 0
    // and gives 16.
    auto byteAt = [Text](std::size_t from) { return from < Text.size() ? HexByteValue(Text.substr(from)) : 0; };
    return byteAt(1) + byteAt(3) * 256 + byteAt(5) * 65536;
}

TColor ColorFromName(std::string_view Name)
{
    for (const auto& [name, color] : kColorNames)
        if (name == Name)
            return color;
    return clBlack;
}

TColor ColorFromValue(std::string_view value)
{
    if (!value.empty() && value.front() == '#')
        return ColorFromHex(value);
    // Names are lower-cased here because ColorFromName matches its table case-sensitively.
    return ColorFromName(LowerCaseAscii(value));
}

int PosNoCase(std::string_view Sub, std::string_view Text)
{
    // An empty Sub, or one longer than Text, reports not found rather than position 1.
    if (Sub.empty() || Sub.size() > Text.size())
        return 0;
    const char first = UpperAscii(Sub.front());
    for (std::size_t i = 0; i + Sub.size() <= Text.size(); ++i) {
        if (UpperAscii(Text[i]) != first)
            continue;
        std::size_t k = 1;
        while (k < Sub.size() && EqualNoCase(Text[i + k], Sub[k]))
            ++k;
        if (k == Sub.size())
            return static_cast<int>(i + 1);
    }
    return 0;
}

bool ReplaceFirstNoCase(std::string_view Old, std::string_view New, std::string& Text)
{
    const int p = PosNoCase(Old, Text);
    if (p == 0)
        return false;
    // The 1-based position is turned back into a 0-based offset for std::string::replace.
    Text.replace(static_cast<std::size_t>(p - 1), Old.size(), New);
    return true;
}

int IntFromText(std::string_view Text)
{
    std::size_t i = 0;
    while (i < Text.size() && Text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
        negative = Text[i++] == '-';
    int base = 10;
    if (i < Text.size() && Text[i] == '$') {
        base = 16;
        ++i;
    }
    // Saturate rather than overflow on absurdly long numbers.
    std::int64_t value = 0;
    for (; i < Text.size(); ++i) {
        const char c = UpperAscii(Text[i]);
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * base + digit;
        // Capping at INT_MAX keeps the negation below in range: "-99999999999" gives -INT_MAX.
        if (value > INT_MAX) {
            value = INT_MAX;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string QuotedValue(std::string_view Text, int From)
{
    const std::size_t start = From < 1 ? 0 : static_cast<std::size_t>(From - 1);
    if (start >= Text.size())
        return {};
    std::string_view rest = Text.substr(start);
    // With no opening quote, the value is read from From up to the first quote.
    if (const auto open = rest.find('"'); open != std::string_view::npos)
        rest.remove_prefix(open + 1);
    const auto close = rest.find('"');
    return close == std::string_view::npos ? std::string() : std::string(rest.substr(0, close));
}

void UnwrapHashTag(std::string_view Text, std::string& Result)
{
    const auto p = Text.find("<#");
    if (p == std::string_view::npos) {
        Result.assign(Text);
        return;
    }
    std::string tail(Text.substr(p + 1));
    // "x<#tag>y" becomes "x#tagy": the "<" is dropped by starting the tail after it, and then only
    // the first ">" is removed.
    if (const auto gt = tail.find('>'); gt != std::string::npos)
        tail.erase(gt, 1);
    Result.assign(Text.substr(0, p));
    Result += tail;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // An empty prefix matches any text.
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (!EqualNoCase(text[i], prefix[i]))
            return false;
    return true;
}

} // namespace htmlbtns
