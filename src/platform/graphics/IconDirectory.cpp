/*
 * Reads an icon or cursor file's directory. IconEntries checks the 6-byte header and turns each
 * 16-byte entry into a TIconEntry, taking the real size from the entry's own image header through
 * ReadImageSize. ChooseIconImage reads the entries again and picks one index. Every read goes
 * through the bounds-checked FileBytes helpers, so a truncated file yields zeros instead of reads
 * past the end.
 */
#include "IconDirectory.h"

#include "FileBytes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace htmlbtns {

namespace {

// Clamps an unsigned header figure to int, so any value above INT_MAX becomes INT_MAX.
int SizeValue(std::uint32_t value) { return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX)); }

// The size an entry's image declares: a PNG's header, or a bitmap's (whose
// height counts the mask's rows too). The directory's own figures may say
// anything.
void ReadImageSize(std::span<const std::uint8_t> bytes, TIconEntry& entry)
{
    // The entry sits 16 bytes per index after the 6-byte header; its bytes 8 and 12 give the
    // image's byte count and file offset.
    const std::size_t e = 6 + 16 * static_cast<std::size_t>(entry.Index);
    const std::size_t size = ReadU32(bytes, e + 8), offset = ReadU32(bytes, e + 12);
    // Compared this way so offset + size cannot overflow; an image outside the file leaves
    // ImageWidth and ImageHeight at 0.
    if (offset > bytes.size() || size > bytes.size() - offset)
        return;
    const auto image = bytes.subspan(offset, size);
    constexpr std::array<std::uint8_t, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG's width and height are big-endian words at 16 and 20, so at least 24 bytes are needed.
    if (image.size() >= 24 && std::equal(kPng.begin(), kPng.end(), image.begin())) {
        entry.ImageWidth = SizeValue(ReadU32BigEndian(image, 16));
        entry.ImageHeight = SizeValue(ReadU32BigEndian(image, 20));
    } else if (image.size() >= 12 && ReadU32(image, 0) >= 12) {
        const auto width = static_cast<std::int32_t>(ReadU32(image, 4));
        const auto height = static_cast<std::int32_t>(ReadU32(image, 8));
        // INT_MIN has no positive int, so it maps to INT_MAX; the height is halved because it
        // counts the mask's rows, e.g. 64 for a 32 x 32 image gives 32.
        entry.ImageWidth = width == INT_MIN ? INT_MAX : std::abs(width);
        entry.ImageHeight = (height == INT_MIN ? INT_MAX : std::abs(height)) / 2;
    }
}

} // namespace

std::vector<TIconEntry> IconEntries(std::span<const std::uint8_t> bytes)
{
    // ICONDIR: reserved 0, type 1 (icon) or 2 (cursor), count; then 16-byte entries.
    if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || (ReadU16(bytes, 2) != 1 && ReadU16(bytes, 2) != 2))
        return {};
    const int count = ReadU16(bytes, 4);
    // The whole directory must fit before any entry is read, which keeps the raw bytes[e + ...]
    // reads below in range.
    if (count == 0 || bytes.size() < 6 + 16 * static_cast<std::size_t>(count))
        return {};
    std::vector<TIconEntry> entries;
    for (int i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * static_cast<std::size_t>(i);
        int depth = ReadU16(bytes, e + 6);
        // A colour count of 16 gives depth 4; 0 gives 8.
        if (depth == 0) { // older files give the colour count instead
            const int colours = bytes[e + 2];
            depth = colours == 0 ? 8 : colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
        }
        // A width or height byte of 0 stands for 256.
        TIconEntry entry{i, bytes[e] == 0 ? 256 : bytes[e], bytes[e + 1] == 0 ? 256 : bytes[e + 1], depth};
        ReadImageSize(bytes, entry);
        entries.push_back(entry);
    }
    return entries;
}

int ChooseIconImage(std::span<const std::uint8_t> bytes)
{
    const std::vector<TIconEntry> entries = IconEntries(bytes);
    if (entries.empty())
        return -1;
    int best32 = -1, best32Depth = -1, largest = 0, largestArea = -1;
    for (const TIconEntry& e : entries) {
        // Depth must be strictly greater, so among equal depths the earlier entry wins.
        if (e.Width == 32 && e.Height == 32 && e.Depth > best32Depth) {
            best32 = e.Index;
            best32Depth = e.Depth;
        }
        // Directory sizes are at most 256, so the area cannot overflow; ties keep the first entry.
        if (e.Width * e.Height > largestArea) {
            largest = e.Index;
            largestArea = e.Width * e.Height;
        }
    }
    return best32 >= 0 ? best32 : largest;
}

} // namespace htmlbtns
