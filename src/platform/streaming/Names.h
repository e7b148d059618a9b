#pragma once

#include <htmlbtns/platform_export.h>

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
HTMLBTNS_PLATFORM_EXPORT int IndexOfName(TEnumNames names, std::string_view name);
// The name of value, or its number when it has none.
HTMLBTNS_PLATFORM_EXPORT std::string NameAt(TEnumNames names, int value);
// "a, b or c", for messages.
HTMLBTNS_PLATFORM_EXPORT std::string JoinNames(TEnumNames names);

HTMLBTNS_PLATFORM_EXPORT const TIdentName* FindIdent(TIdentTable table, int value);
HTMLBTNS_PLATFORM_EXPORT const TIdentName* FindIdent(TIdentTable table, std::string_view name);

// The colour names written in descriptions: clBlack ... clWhite, clNone,
// clDefault and the system colours clScrollBar ... clInfoBk.
HTMLBTNS_PLATFORM_EXPORT TIdentTable ColorIdents();

} // namespace htmlbtns
