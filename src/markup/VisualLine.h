#pragma once

// A line that holds right-to-left text, put in the visual order of the Unicode
// bidirectional algorithm: its runs split where their embedding level changes,
// each stretch measured in its run's font and reading, and placed left to right.

#include "MarkupContext.h"

#include "platform/BidiText.h"

#include <span>
#include <string>
#include <vector>

namespace htmlbtns {

// A run of text or an image of a line, as the layout pass placed it.
struct LinePiece {
    std::string Text; // a run's UTF-8 text; empty for an image
    TFont Font; // the run's font
    int ImageWidth = 0;
    bool Image = false;
};

struct PlacedLine {
    std::vector<VisualSegment> Segments; // in logical order
    int Width = 0; // from the line's start to the right of the last stretch
};

// The line's text as the bidirectional algorithm reads it.
std::string LineText(std::span<const LinePiece> pieces);

// The stretches of a line in a paragraph that reads as base says, and their
// places, the first starting startX pixels right of the line's start; no
// stretches when the line holds no right-to-left text, which then reads as
// written. Leaves the canvas font as it was.
PlacedLine PlaceInVisualOrder(
    TCanvas& canvas, std::span<const LinePiece> pieces, TTextFormat format, TBaseDirection base, int startX);

} // namespace htmlbtns
