#pragma once

#include "Value.h"

#include <span>
#include <string_view>

namespace htmlbtns {

// The binary form of a stored description: the signature "TPF0", then the root
// object. An object is its class name and its name (each a length byte and the
// bytes), its properties (name, value), a 0 byte, its children, a 0 byte.
// A value is a tag byte and its content; numbers are little-endian:
//
//   tag  value       content
//    1   list        values up to a 0 tag (string lists)
//    2   int8        1 byte       3  int16  2 bytes      4  int32  4 bytes
//    6   string      length byte, bytes
//    7   name        length byte, bytes
//    8   False       9  True
//   10   binary      32-bit byte count, then exactly that many bytes
//   11   set         names (length byte, bytes) up to an empty one
//   12   long string 32-bit length, bytes
//   13   nil
//   14   collection  items, each a list tag, properties and a 0 byte; then a 0 byte
inline constexpr std::string_view kBinaryFormSignature = "TPF0";

enum class TValueTag : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
};

// Raises EWriteError for a name longer than 255 bytes.
TBytes WriteBinaryForm(const TObjectNode& root);
// Raises EReadError naming the byte offset of the first fault.
TObjectNode ReadBinaryForm(std::span<const std::uint8_t> bytes);

} // namespace htmlbtns
