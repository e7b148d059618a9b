#include "platform/Ansi.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

TEST(Ansi, ConvertsWindows1252BothWays)
{
    struct Case {
        std::string Ansi;
        std::string Utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xA9 2026", "\xC2\xA9 2026"}, // copyright, as in Latin-1
        {"\x80", "\xE2\x82\xAC"}, // euro: 0x80..0x9F differ from Latin-1
        {"\x89\x99", "\xE2\x80\xB0\xE2\x84\xA2"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiToUtf8(c.Ansi), c.Utf8) << c.Utf8;
        EXPECT_EQ(Utf8ToAnsi(c.Utf8), c.Ansi) << c.Utf8;
    }
}

TEST(Ansi, UnrepresentableAndBrokenUtf8BecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD!"), "?!"); // a CJK character
    EXPECT_EQ(Utf8ToAnsi("a\xE2\x82"), "a?"); // truncated sequence
    EXPECT_EQ(Utf8ToAnsi("\xBF"), "?"); // stray continuation byte
}

} // namespace
} // namespace htmlbtns
