#pragma once

#include "Value.h"

#include <string>
#include <string_view>

namespace htmlbtns {

// The text form of a stored description, for people to read and edit:
//
//   object Form1: TForm1
//     Caption = 'Orlix HTML Button Controls'
//     Font.Style = [fsUnderline]
//     object Label4: TLabel
//       OnClick = Label4Click
//     end
//   end
//
// Values: integers (-11, $FF), True and False, names (clBlue, Label4Click, nil),
// strings in single quotes with '' for a quote and #nnn for any other byte,
// joined by +, sets in [ ], binary data as hex digits in { }, string lists in
// ( ) and collections as < item ... end item ... end >. The text is UTF-8;
// strings hold Windows-1252 bytes.
std::string WriteTextForm(const TObjectNode& root);
// Raises EReadError naming the line and column of the first fault.
TObjectNode ReadTextForm(std::string_view text);

} // namespace htmlbtns
