/*
 * Checks the JSON text built from markup results: how JsonString quotes and escapes, and the key
 * order and layout MarkupResultJson produces.
 */
#include "ResultJson.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace htmlbtns {
namespace {

TEST(RenderJson, StringsAreEscaped)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"one\rtwo\nthree\tfour", R"("one\rtwo\nthree\tfour")"},
        {"\b\f", R"("\b\f")"},
        {std::string("nul\0bell\x07unit\x1f", 14), R"("nul\u0000bell\u0007unit\u001f")"},
        {"\x7f/", "\"\x7f/\""},
        {"\xc2\xa9 \xe2\x82\xac", "\"\xc2\xa9 \xe2\x82\xac\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json);
}

TEST(RenderJson, ResultHasEveryOutputWithTextAsUtf8)
{
    MarkupResult result;
    result.AnchorHit = true;
    result.AnchorAtPoint = "http://x/?a=\"1\"";
    result.PlainText = "\xa9 2024\rline \x80"; // Windows-1252 copyright sign and euro sign
    result.FocusedAnchor = "mailto:me";
    result.MeasuredWidth = 120;
    result.MeasuredHeight = 26;
    result.AnchorCount = 3;
    result.AnchorIndexAtPoint = 2;
    result.AnchorRect = {4, 13, 40, -1};
    // Keys come in a fixed order, separated by a comma and a space, and AnchorHit is written as
    // result. PlainText bytes are converted to UTF-8 while the URL is escaped as it stands, and
    // AnchorRect prints as four numbers.
    EXPECT_EQ(MarkupResultJson(result),
        "{\"result\": true, \"anchorAtPoint\": \"http://x/?a=\\\"1\\\"\", "
        "\"plainText\": \"\xc2\xa9 2024\\rline \xe2\x82\xac\", \"focusedAnchor\": \"mailto:me\", "
        "\"measuredWidth\": 120, \"measuredHeight\": 26, \"anchorCount\": 3, \"anchorIndexAtPoint\": 2, "
        "\"anchorRect\": [4, 13, 40, -1]}");

    // A default result still writes every key, reporting false and an anchor index of -1.
    const std::string nothing = MarkupResultJson(MarkupResult{});
    EXPECT_NE(nothing.find("\"result\": false"), std::string::npos);
    EXPECT_NE(nothing.find("\"anchorIndexAtPoint\": -1"), std::string::npos);
}

} // namespace
} // namespace htmlbtns
