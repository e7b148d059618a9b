#pragma once

// The glyphs of a line shaped at once, cut into its words; for ResolvedFont only.

#include <QGlyphRun>

#include <vector>

namespace htmlbtns {

// The space as its font shapes it alone.
struct SpaceGlyph {
    quint32 Index = 0;
    qreal Advance = 0;
};

// A word's glyphs placed from its own origin, and its advance.
struct WordGlyphs {
    QGlyphRun Glyphs;
    qreal Advance = 0;
};

// Cuts the one glyph run of a line of left-to-right text, advance wide, after
// each space glyph: the words that word wrap cuts the text into, each placed
// as it would be shaped alone. Nothing when the glyphs do not show that: not as
// many space glyphs as the text has spaces (a ligature or an odd font), glyphs
// out of logical order, or a space kerned with the glyph after it.
std::vector<WordGlyphs> CutAtSpaces(const QGlyphRun& line, qreal advance, SpaceGlyph space, qsizetype spaces);

} // namespace htmlbtns
