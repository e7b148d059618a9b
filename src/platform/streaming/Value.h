#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace htmlbtns {

// A stored description, as read from either form or about to be written: the
// same tree for the binary and the text form.

using TBytes = std::vector<std::uint8_t>;

// Where a part of a description was read: a line and column of the text form,
// or a byte offset of the binary form. Empty for trees made in memory.
struct TLocation {
    int Line = 0; // 1-based; 0 when not read from text
    int Column = 0;
    std::size_t Offset = 0;
    bool Known = false;

    static TLocation AtText(int line, int column) { return {line, column, 0, true}; }
    static TLocation AtByte(std::size_t offset) { return {0, 0, offset, true}; }
    // "line 3, column 7", "byte 120" or "" when unknown.
    std::string ToString() const;
};

struct TNil {
    friend bool operator==(TNil, TNil) { return true; }
};

// A name that stands for a value: an enumeration value, a colour or cursor
// name, a method or a component.
struct TIdent {
    std::string Name;
    friend bool operator==(const TIdent&, const TIdent&) = default;
};

struct TSetValue {
    std::vector<std::string> Names;
    friend bool operator==(const TSetValue&, const TSetValue&) = default;
};

struct TStringListValue {
    std::vector<std::string> Lines;
    friend bool operator==(const TStringListValue&, const TStringListValue&) = default;
};

struct TPropertyNode;

struct TItemNode {
    std::vector<TPropertyNode> Properties;
    TLocation Where;
};

struct TCollectionValue {
    std::vector<TItemNode> Items;
};

// Integers are 32-bit values held wider so that readers can report one that
// does not fit. Strings are Windows-1252 bytes.
using TValue =
    std::variant<TNil, std::int64_t, bool, std::string, TIdent, TSetValue, TBytes, TStringListValue, TCollectionValue>;

// What kind of value v is, for messages: "an integer", "a string", ...
std::string DescribeValue(const TValue& v);

struct TPropertyNode {
    std::string Name; // may be a path: "Font.Color", "Picture.Data"
    TValue Value;
    TLocation Where;
};

struct TObjectNode {
    std::string ClassName;
    std::string Name;
    std::vector<TPropertyNode> Properties;
    std::vector<TObjectNode> Children;
    TLocation Where;
};

// Equal content; where it was read is not compared.
bool operator==(const TItemNode& a, const TItemNode& b);
bool operator==(const TCollectionValue& a, const TCollectionValue& b);
bool operator==(const TPropertyNode& a, const TPropertyNode& b);
bool operator==(const TObjectNode& a, const TObjectNode& b);

} // namespace htmlbtns
