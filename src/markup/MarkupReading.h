#pragma once

// Small routines that read the caption markup: colours, case-insensitive search
// and replace, numbers, attribute values and the hash tag. Strings are
// Windows-1252 bytes; positions are 1-based and 0 means "not found".

#include "platform/AsciiCase.h"
#include "platform/Colors.h"

#include <string>
#include <string_view>

namespace htmlbtns {

// First two characters as hexadecimal digits, first one high. Characters are not
// checked: each counts as c - 48 below 'A' and c - 55 from 'A' on; a missing one
// counts as 0.
int HexByteValue(std::string_view Text);
// "#RRGGBB" as 0x00BBGGRR. A shorter text reads its missing digits as 0.
TColor ColorFromHex(std::string_view Text);
// Exact (case-sensitive) lookup in the lower-case colour-name table; 0 (black)
// when the name is not there.
TColor ColorFromName(std::string_view Name);
// Position of Sub in Text, ASCII letters compared without case.
int PosNoCase(std::string_view Sub, std::string_view Text);
// Replaces the first case-insensitive occurrence of Old in Text with New.
bool ReplaceFirstNoCase(std::string_view Old, std::string_view New, std::string& Text);
// Leading spaces, an optional sign, "$" for hexadecimal; stops at the first
// character that is not a digit and returns what was read (0 for none).
int IntFromText(std::string_view Text);
// The text between the first two double quotes at or after position From.
std::string QuotedValue(std::string_view Text, int From);
// Removes the "<" of the first "<#" and the first ">" after it.
void UnwrapHashTag(std::string_view Text, std::string& Result);

// True when text starts with prefix, ASCII letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// A colour value of the markup: "#RRGGBB" or a colour name in any case.
TColor ColorFromValue(std::string_view value);

} // namespace htmlbtns
