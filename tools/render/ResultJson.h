#pragma once

#include "markup/DrawMarkup.h"

#include <string>
#include <string_view>

namespace htmlbtns {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped.
std::string JsonString(std::string_view utf8);

// Every output of a DrawMarkup call as one JSON object on one line; its text,
// Windows-1252 bytes like the markup, is written as UTF-8.
std::string MarkupResultJson(const MarkupResult& result);

} // namespace htmlbtns
