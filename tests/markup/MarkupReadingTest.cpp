/*
 * Checks the small readers that markup parsing builds on: hex digit pairs and "#RRGGBB" colours,
 * colour names, case-insensitive search and replace, integer parsing, quoted attribute values and
 * "<#...>" tags. Each test covers ordinary input and the lenient edge cases (short, empty,
 * out-of-range or malformed text), so a change to a reader cannot quietly alter how captions are
 * read.
 */
#include "markup/MarkupReading.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

TEST(MarkupReading, HexByteValue)
{
    EXPECT_EQ(HexByteValue("FF"), 255);
    EXPECT_EQ(HexByteValue("0A"), 10);
    EXPECT_EQ(HexByteValue("80"), 128);
    // Digits above '9' read as the character code minus 55, so 'F' (70) gives 15 but 'f' (102)
    // gives 47.
    EXPECT_EQ(HexByteValue("ff"), 47 * 16 + 47); // lower case is not checked
    EXPECT_EQ(HexByteValue("F"), 240); // a missing digit counts as 0
    EXPECT_EQ(HexByteValue(""), 0);
}

TEST(MarkupReading, ColorFromHex)
{
    EXPECT_EQ(ColorFromHex("#FF0000"), clRed);
    EXPECT_EQ(ColorFromHex("#0000FF"), clBlue);
    EXPECT_EQ(ColorFromHex("#00FF00"), clLime);
    // Pairs are read as red, green, blue and packed with red in the low byte: 12, 34, 56 give
    // 0x563412.
    EXPECT_EQ(ColorFromHex("#123456"), 0x563412);
    // Short values must not fail; missing digits read as 0.
    EXPECT_EQ(ColorFromHex("#FF"), clRed);
    EXPECT_EQ(ColorFromHex("#"), clBlack);
    EXPECT_EQ(ColorFromHex("#FFFF0"), 0x00FFFF); // "0" alone reads as 0x00
}

TEST(MarkupReading, ColorFromNameIsExactAndDefaultsToBlack)
{
    EXPECT_EQ(ColorFromName("clred"), clRed);
    EXPECT_EQ(ColorFromName("clwindowtext"), clWindowText);
    EXPECT_EQ(ColorFromName("clinfobk"), clInfoBk);
    EXPECT_EQ(ColorFromName("cl3ddkshadow"), cl3DDkShadow);
    EXPECT_EQ(ColorFromName("clRed"), clBlack);
    EXPECT_EQ(ColorFromName("pink"), clBlack);
    EXPECT_EQ(ColorFromName(""), clBlack);
    // ColorFromValue sends "#..." to the hex reader and other text to the name table, yet it
    // matches "clBlue", which ColorFromName alone rejects because of its capitals.
    EXPECT_EQ(ColorFromValue("clBlue"), clBlue);
    EXPECT_EQ(ColorFromValue("#00FF00"), clLime);
}

TEST(MarkupReading, PosNoCase)
{
    // Positions are 1-based and 0 means not found: "color" matches "COLOR" at the sixth character.
    EXPECT_EQ(PosNoCase("color", "FONT COLOR=x"), 6);
    EXPECT_EQ(PosNoCase("x", "abc"), 0);
    EXPECT_EQ(PosNoCase("", "abc"), 0);
    EXPECT_EQ(PosNoCase("abcd", "abc"), 0);
    EXPECT_EQ(PosNoCase("\xE9", "\xC9\xE9"), 2); // only a..z change case
}

TEST(MarkupReading, ReplaceFirstNoCaseReplacesOneOccurrencePerCall)
{
    std::string text = "a&NBSP;b&nbsp;";
    EXPECT_TRUE(ReplaceFirstNoCase("&nbsp;", " ", text));
    EXPECT_EQ(text, "a b&nbsp;");
    EXPECT_TRUE(ReplaceFirstNoCase("&nbsp;", " ", text));
    EXPECT_EQ(text, "a b ");
    EXPECT_FALSE(ReplaceFirstNoCase("&nbsp;", " ", text));
    EXPECT_EQ(text, "a b ");
}

TEST(MarkupReading, IntFromText)
{
    struct Case {
        const char* Text;
        int Value;
    };
    // A '$' prefix reads hex, leading blanks and a sign are skipped, reading stops at the first
    // non-digit, and values past the int range clamp to 2147483647.
    const Case cases[] = {
        {"12px", 12},
        {"$1F", 31},
        {"-5", -5},
        {"", 0},
        {"  +7", 7},
        {"abc", 0},
        {"-$10", -16},
        {"99999999999999", 2147483647},
        {"10pt", 10},
        {" 9 9", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntFromText(c.Text), c.Value) << c.Text;
}

TEST(MarkupReading, QuotedValue)
{
    const std::string tag = "FONT COLOR=\"CLRED\">";
    // The start index is 0-based; from index 11 (the opening quote) or from earlier, the text
    // between the next two quotes is returned.
    EXPECT_EQ(QuotedValue(tag, 11), "CLRED");
    EXPECT_EQ(QuotedValue(tag, 1), "CLRED");
    EXPECT_EQ(QuotedValue("COLOR=CLRED>", 6), "");
    EXPECT_EQ(QuotedValue("A=x B=\"y\"", 3), "y"); // an unquoted value yields the next quoted one
    EXPECT_EQ(QuotedValue("A=\"unclosed", 1), "");
    EXPECT_EQ(QuotedValue("abc", 10), "");
    EXPECT_EQ(QuotedValue("\"a\"", 0), "a");
}

TEST(MarkupReading, UnwrapHashTag)
{
    auto unwrap = [](const std::string& text) {
        std::string result;
        UnwrapHashTag(text, result);
        return result;
    };
    // Only the first "<#...>" loses its brackets in a call; an unclosed one still loses its "<".
    EXPECT_EQ(unwrap("x<#NAME>y"), "x#NAMEy");
    EXPECT_EQ(unwrap("<#A><#B>"), "#A<#B>");
    EXPECT_EQ(unwrap("<#ID>text"), "#IDtext");
    EXPECT_EQ(unwrap("no tag"), "no tag");
    EXPECT_EQ(unwrap("a<#open"), "a#open");
}

} // namespace
} // namespace htmlbtns
