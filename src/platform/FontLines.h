#pragma once

// The lines of an underlined or struck-out font, drawn beside its glyphs; for
// the canvas only.

#include <QPointF>

class QPainter;
class QRawFont;

namespace htmlbtns {

// Which lines a font draws along its text.
struct FontLines {
    bool Underline = false;
    bool StrikeOut = false;
};

// Draws the lines of text of this advance whose baseline starts at origin, in
// the painter's pen colour, where QPainter::drawText puts them for one run of
// text: the glyphs shaped once are drawn without their lines, which drawGlyphRun
// would measure from the glyphs' boxes rather than from the text's advance.
void DrawFontLines(QPainter& painter, const QRawFont& font, QPointF origin, qreal advance, FontLines lines);

} // namespace htmlbtns
