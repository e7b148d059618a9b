/*
 * Writes DrawMarkup's outputs as one JSON object. Text fields are first converted from ANSI to
 * UTF-8 and then escaped by JsonString. Numbers are written as plain decimal integers, and the
 * anchor rectangle as a four-element array.
 */
#include "ResultJson.h"

#include "platform/Ansi.h"

#include <cstdio>

namespace htmlbtns {

std::string JsonString(std::string_view utf8)
{
    std::string json = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    json += '"';
    return json;
}

std::string MarkupResultJson(const MarkupResult& result)
{
    // The conversion must come before escaping, because JsonString only escapes and does not
    // re-encode its input.
    const auto text = [](const std::string& ansi) { return JsonString(AnsiToUtf8(ansi)); };
    const auto number = [](int value) { return std::to_string(value); };
    const TRect& r = result.AnchorRect;
    // Keys always appear in this fixed order. anchorRect is written as [Left, Top, Right, Bottom],
    // and result is true only when AnchorHit is set.
    return std::string("{") + "\"result\": " + (result.AnchorHit ? "true" : "false")
        + ", \"anchorAtPoint\": " + text(result.AnchorAtPoint) + ", \"plainText\": " + text(result.PlainText)
        + ", \"focusedAnchor\": " + text(result.FocusedAnchor) + ", \"measuredWidth\": " + number(result.MeasuredWidth)
        + ", \"measuredHeight\": " + number(result.MeasuredHeight) + ", \"anchorCount\": " + number(result.AnchorCount)
        + ", \"anchorIndexAtPoint\": " + number(result.AnchorIndexAtPoint) + ", \"anchorRect\": [" + number(r.Left)
        + ", " + number(r.Top) + ", " + number(r.Right) + ", " + number(r.Bottom) + "]}";
}

} // namespace htmlbtns
