/*
 * Converts Qt rectangles, colours and fonts into the canvas's own values.
 */
#include "QtCanvasValues.h"

#include <QFontInfo>

namespace htmlbtns {

// Right and Bottom are left plus width, one past QRect's inclusive right and bottom.
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

TColor ToTColor(const QColor& c) { return c.isValid() ? RGB(c.red(), c.green(), c.blue()) : clNone; }

TFont ToTFont(const QFont& qf, const QColor& color)
{
    TFont font;
    font.SetName(qf.family().toStdString());
    // Negated so that the height is the character height in pixels as QFontInfo resolved it.
    font.SetHeight(-QFontInfo(qf).pixelSize());
    TFontStyles style;
    if (qf.bold())
        style.Include(fsBold);
    if (qf.italic())
        style.Include(fsItalic);
    if (qf.underline())
        style.Include(fsUnderline);
    if (qf.strikeOut())
        style.Include(fsStrikeOut);
    font.SetStyle(style);
    font.SetColor(ToTColor(color));
    return font;
}

} // namespace htmlbtns
