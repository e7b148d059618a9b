/*
 * Each case pairs a read with its expected value, covering little-endian 16- and 32-bit reads, a
 * big-endian 32-bit read, offsets at and past the end, and an empty span.
 */
#include "platform/graphics/FileBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace htmlbtns {
namespace {

// A file's header may end anywhere: a read that does not fit gives 0.
TEST(FileBytes, ReadsInsideTheBytesAndZeroPastTheirEnd)
{
    const std::vector<std::uint8_t> bytes{0x01, 0x02, 0x03, 0x04, 0x05};
    const std::span<const std::uint8_t> b(bytes);
    struct Case {
        std::uint32_t Read;
        std::uint32_t Expected;
    };
    for (const Case c : {
             // Little-endian: bytes 0x01 then 0x02 give 0x0201. Offset 4 of five bytes leaves one
             // byte, too few for two, so the read gives 0, as does an offset of SIZE_MAX.
             Case{ReadU16(b, 0), 0x0201},
             Case{ReadU16(b, 3), 0x0504},
             Case{ReadU16(b, 4), 0},
             Case{ReadU16(b, SIZE_MAX), 0},
             Case{ReadU32(b, 1), 0x05040302},
             Case{ReadU32(b, 2), 0},
             Case{ReadU32BigEndian(b, 0), 0x01020304},
             Case{ReadU32BigEndian(b, 2), 0},
             Case{ReadU32(std::span<const std::uint8_t>(), 0), 0},
         })
        EXPECT_EQ(c.Read, c.Expected);
}

} // namespace
} // namespace htmlbtns
