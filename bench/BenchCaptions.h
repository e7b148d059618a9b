#pragma once

#include <string>
#include <vector>

namespace htmlbtns::bench {

// One caption as our markup and as the nearest HTML that Qt's rich text reads,
// with the size of the rectangle it is drawn in.
struct BenchCaption {
    std::string Name;
    std::string Markup;
    std::string Html;
    int Width;
    int Height;
    bool Demo; // one of the demonstration window's captions
};

// The eighteen captions of the demonstration window, then longer ones: a
// paragraph of mixed tags with anchors, a caption of many entities and a short
// caption with two anchors.
const std::vector<BenchCaption>& BenchCaptions();

// Captions for the growth figures, of about the given size in bytes.
// Ordinary markup and entities repeat a line with tags; a plain paragraph is
// one paragraph of distinct words without a tag, as a pasted text is.
enum class GrowthKind { Ordinary, Entities, Plain };
std::string GrowthMarkup(GrowthKind kind, std::size_t bytes);

} // namespace htmlbtns::bench
