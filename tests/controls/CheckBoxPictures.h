#pragma once

#include "controls/HTMLCheckBox.h"
#include "markup/DrawMarkup.h"
#include "platform/Bitmap.h"
#include "platform/Colors.h"
#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace htmlbtns::testing {

// A control as its next full paint draws it: erased with its colour, then painted.
inline QImage Rendered(const TControl& control)
{
    return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box's caption measured on a canvas in the box's font, where the box lays it out.
inline MarkupResult MeasuredCaption(const THTMLCheckBox& box)
{
    TBitmap scratch(1, 1);
    scratch.Canvas().SetFont(box.Font());
    MarkupRequest request;
    request.Bounds = box.Layout().Caption;
    request.MeasureOnly = true;
    return DrawMarkup(scratch.Canvas(), box.Caption(), request);
}

inline TColor PixelAt(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The smallest rectangle holding every pixel of area that is not background.
inline TRect InkBox(const QImage& image, const TRect& area, TColor background)
{
    TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (PixelAt(image, x, y) != background) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

inline QImage Crop(const QImage& image, const TRect& r) { return image.copy(r.Left, r.Top, r.Width(), r.Height()); }

// Counts the paints of a widget and remembers the area of the last one.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;
    QRect LastArea;

    // How a step repaints the widget: "at once" before it returns, "later" from
    // an invalidation, or "no".
    std::string Repaints(const std::function<void()>& step)
    {
        QCoreApplication::processEvents();
        const int before = Paints;
        step();
        const int atOnce = Paints;
        QCoreApplication::processEvents();
        return atOnce > before ? "at once" : Paints > before ? "later" : "no";
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            LastArea = static_cast<QPaintEvent*>(event)->region().boundingRect();
        }
        return false;
    }
};

// Glyph bitmaps drawn in letters: K black, W white, S silver, G grey, O olive,
// "." the transparent colour.
using Drawing = std::vector<std::string>;

// Reads a table whose lines hold a row number and then, for each of names, the
// letters of that row from firstColumn on. Gives each bitmap as size rows of
// size letters, transparent outside the table's block.
inline std::map<std::string, Drawing> GlyphDrawings(
    const char* table, std::span<const char* const> names, int size, int firstColumn)
{
    std::map<std::string, Drawing> drawings;
    for (const char* name : names)
        drawings[name] = Drawing(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.'));
    std::istringstream lines(table);
    int row = 0;
    while (lines >> row)
        for (const char* name : names) {
            std::string columns;
            lines >> columns;
            drawings[name][static_cast<std::size_t>(row)].replace(
                static_cast<std::size_t>(firstColumn), columns.size(), columns);
        }
    return drawings;
}

inline TColor LetterColor(char letter, TColor transparent)
{
    switch (letter) {
    case 'K': return clBlack;
    case 'W': return clWhite;
    case 'S': return RGB(0xC0, 0xC0, 0xC0);
    case 'G': return clGray;
    case 'O': return RGB(0x80, 0x80, 0);
    default: return transparent;
    }
}

// Fails for the first few pixels where pixel(x, y) is not the drawing's colour.
template <class Pixel>
void ExpectDrawing(const Drawing& drawing, TColor transparent, Pixel pixel, const std::string& what)
{
    int wrong = 0;
    for (int y = 0; y < static_cast<int>(drawing.size()); ++y)
        for (int x = 0; x < static_cast<int>(drawing[static_cast<std::size_t>(y)].size()); ++x) {
            const char letter = drawing[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (pixel(x, y) != LetterColor(letter, transparent) && wrong++ < 5)
                ADD_FAILURE() << what << " pixel " << x << "," << y << " should be " << letter;
        }
}

// The transparent colour of the glyph bitmaps.
constexpr TColor kMagenta = RGB(0xFF, 0, 0xFF);

} // namespace htmlbtns::testing
