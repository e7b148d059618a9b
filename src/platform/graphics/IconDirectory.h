#pragma once

// The directory of an icon (or cursor) file, read from its bytes: which images
// it holds, and how large each image really is.

#include <cstdint>
#include <span>
#include <vector>

namespace htmlbtns {

struct TIconEntry {
    int Index = 0;
    // As the directory gives them: at most 256 pixels, whatever the image holds.
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    // As the entry's own image header gives them (a PNG's or a bitmap's); 0
    // when it lies outside the file or is neither.
    int ImageWidth = 0;
    int ImageHeight = 0;
};

// The entries, when bytes begin with a whole icon directory; else none.
std::vector<TIconEntry> IconEntries(std::span<const std::uint8_t> bytes);

// Which image of an icon file to show: the 32 x 32 one of the deepest colour
// depth when there is one, else the largest; the index in its directory, or
// -1 when the bytes are no icon directory.
int ChooseIconImage(std::span<const std::uint8_t> bytes);

} // namespace htmlbtns
