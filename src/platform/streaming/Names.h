#pragma once

#include <span>
#include <string>
#include <string_view>

namespace htmlbtns {

// The names of an enumeration's values 0, 1, 2, ..., found by argument-dependent
// lookup. Declare one next to each enumeration that a description stores:
//
//   enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
//   inline std::span<const char* const> EnumNames(TAlignment)
//   {
//       static constexpr const char* names[] = {"taLeftJustify", "taRightJustify", "taCenter"};
//       return names;
//   }
using TEnumNames = std::span<const char* const>;

// An integer value that has a name, such as clBlue or crHandPoint.
struct TIdentName {
    int Value;
    const char* Name;
};
using TIdentTable = std::span<const TIdentName>;

// Index of name in names (letter case ignored), or -1.
int IndexOfName(TEnumNames names, std::string_view name);
// The name of value, or its number when it has none.
std::string NameAt(TEnumNames names, int value);
// "a, b or c", for messages.
std::string JoinNames(TEnumNames names);

const TIdentName* FindIdent(TIdentTable table, int value);
const TIdentName* FindIdent(TIdentTable table, std::string_view name);

// The colour names written in descriptions: clBlack ... clWhite, clNone,
// clDefault and the system colours clScrollBar ... clInfoBk.
TIdentTable ColorIdents();

} // namespace htmlbtns
