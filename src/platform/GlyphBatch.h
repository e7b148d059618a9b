#pragma once

// Glyphs of consecutive texts held back to be drawn together; for the canvas only.

#include <QColor>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>

#include <vector>

class QPainter;

namespace htmlbtns {

// Each QPainter::drawGlyphRun costs about as much again as drawing a word's
// glyphs, and a line of a caption is mostly words in one font and colour: so
// the canvas gathers the glyphs of such words, placed where each word's own
// run would put them, and draws them with one call when the font or colour
// changes or anything else is to be drawn. Glyphs are drawn one by one at
// their own positions either way, so the pixels are the same.
class GlyphBatch {
public:
    // Whether glyphs drawn at origin can wait in the batch: runs that draw
    // lines along with their glyphs cannot (one line over several words is not
    // the lines of each word).
    static bool CanHold(const QGlyphRun& glyphs);
    // Holds glyphs, drawn at origin in color; draws what was held first when
    // it is in another font or colour.
    void Add(QPainter& painter, const QGlyphRun& glyphs, QPointF origin, QColor color);
    // Draws what is held, with the painter's pen set to its colour.
    void Flush(QPainter& painter);
    bool Empty() const { return indexes_.empty(); }

private:
    QRawFont font_;
    QColor color_;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    QGlyphRun run_;
};

} // namespace htmlbtns
