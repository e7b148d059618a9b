#include "FontLines.h"

#include <QLineF>
#include <QPainter>
#include <QRawFont>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace htmlbtns {

void DrawFontLines(QPainter& painter, const QRawFont& font, QPointF origin, qreal advance, FontLines lines)
{
    if (!lines.Underline && !lines.StrikeOut)
        return;
    const QPen textPen = painter.pen();
    const QBrush textBrush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    QPen pen = textPen;
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(font.lineThickness());
    pen.setCapStyle(Qt::FlatCap);
    // Whole pixels at both ends, as drawText has them.
    const QLineF line(qFloor(origin.x()), origin.y(), qFloor(origin.x() + advance), origin.y());
    if (lines.Underline) {
        // Below the baseline by the font's offset rounded up, but within its descent.
        const qreal offset = font.underlinePosition();
        qreal below = std::ceil(offset) + 0.5;
        if (offset <= font.descent())
            below = std::min(below, font.descent() - 0.5);
        painter.setPen(pen);
        painter.drawLine(line.translated(0, below));
    }
    if (lines.StrikeOut) {
        painter.setPen(pen);
        painter.drawLine(line.translated(0, -font.ascent() / 3));
    }
    painter.setPen(textPen);
    painter.setBrush(textBrush);
}

} // namespace htmlbtns
