#include "WordCut.h"

#include <QRawFont>

#include <algorithm>

namespace htmlbtns {

namespace {

// The glyphs [from, to) of line as a run of their own from x = start, with the
// box that QTextLine::glyphRuns gives a word alone: its advance wide, a line of
// the font high from the highest glyph to the lowest. Worked out from the
// font's metrics, not from each glyph's box, which costs a lookup a glyph.
QGlyphRun WordRun(const QGlyphRun& line, const QList<quint32>& indexes, const QList<QPointF>& positions, qsizetype from,
    qsizetype to, qreal start, qreal advance)
{
    QList<QPointF> placed = positions.mid(from, to - from);
    qreal minY = placed.front().y();
    qreal maxY = minY;
    for (QPointF& p : placed) {
        p.rx() -= start;
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const QRawFont font = line.rawFont();
    QGlyphRun word = line;
    word.setGlyphIndexes(indexes.mid(from, to - from));
    word.setPositions(placed);
    word.setBoundingRect(QRectF(0, minY - font.ascent(), advance, maxY - minY + font.ascent() + font.descent()));
    return word;
}

} // namespace

std::vector<WordGlyphs> CutAtSpaces(const QGlyphRun& line, qreal advance, SpaceGlyph space, qsizetype spaces)
{
    const QList<quint32> indexes = line.glyphIndexes();
    const QList<QPointF> positions = line.positions();
    const qsizetype count = indexes.size();
    if (count == 0 || positions.size() != count)
        return {};
    const auto xAt = [&](qsizetype i) { return i < count ? positions[i].x() : advance; };
    // Where each word starts: at the line's start, and after each space glyph.
    std::vector<qsizetype> starts{0};
    qsizetype spaceGlyphs = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (xAt(i + 1) < positions[i].x())
            return {};
        if (indexes[i] != space.Index)
            continue;
        ++spaceGlyphs;
        if (i + 1 == count)
            break;
        // Kerned with the glyph after it, the space is narrower or wider than alone.
        if (xAt(i + 1) - positions[i].x() != space.Advance)
            return {};
        starts.push_back(i + 1);
    }
    if (spaceGlyphs != spaces)
        return {};

    std::vector<WordGlyphs> words;
    words.reserve(starts.size());
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const qsizetype from = starts[w];
        const qsizetype to = w + 1 < starts.size() ? starts[w + 1] : count;
        // The first word starts at the line's origin, the others where the
        // space before them ends.
        const qreal start = w == 0 ? 0 : positions[from].x();
        const qreal end = to < count ? positions[to].x() : advance;
        words.push_back({WordRun(line, indexes, positions, from, to, start, end - start), end - start});
    }
    return words;
}

} // namespace htmlbtns
