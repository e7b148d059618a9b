#include "GlyphBatch.h"

#include <QPainter>

namespace htmlbtns {

bool GlyphBatch::CanHold(const QGlyphRun& glyphs)
{
    return !glyphs.underline() && !glyphs.overline() && !glyphs.strikeOut();
}

void GlyphBatch::Add(QPainter& painter, const QGlyphRun& glyphs, QPointF origin, QColor color)
{
    if (!Empty() && (color != color_ || glyphs.rawFont() != font_))
        Flush(painter);
    if (Empty()) {
        font_ = glyphs.rawFont();
        color_ = color;
    }
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    const qsizetype count = std::min(indexes.size(), positions.size());
    indexes_.insert(indexes_.end(), indexes.cbegin(), indexes.cbegin() + count);
    // The sum drawGlyphRun would make of the run's origin and each position.
    for (qsizetype i = 0; i < count; ++i)
        positions_.push_back(origin + positions[i]);
}

void GlyphBatch::Flush(QPainter& painter)
{
    if (Empty())
        return;
    run_.setRawFont(font_);
    run_.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
    // Setting a pen costs about as much as drawing a word.
    const QPen& pen = painter.pen();
    if (pen.color() != color_ || pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern)
        painter.setPen(color_);
    painter.drawGlyphRun(QPointF(0, 0), run_);
    indexes_.clear();
    positions_.clear();
    // No font is held past the drawing: a batch may be kept for the next canvas,
    // and Qt's fonts must not outlive the application object.
    run_.clear();
    font_ = QRawFont();
}

} // namespace htmlbtns
