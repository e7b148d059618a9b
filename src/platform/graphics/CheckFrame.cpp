#include "CheckFrame.h"

#include "platform/Canvas.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <iterator>

namespace htmlbtns {

namespace {

// The tick of a flat frame: seven columns, each three pixels high, starting at
// these rows of a 7 x 7 square.
constexpr int kTickTops[] = {2, 3, 4, 3, 2, 1, 0};

// Drawn with the canvas's pen and brush, which it gives back as they were, as
// the style's drawing leaves them.
void DrawFlatFrame(TCanvas& canvas, const TRect& r, TCheckFrame look)
{
    const TBrush brush = canvas.Brush();
    const TPen pen = canvas.Pen();
    canvas.Brush().SetColor(look.Inactive ? clBtnFace : clWindow);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Pen().SetWidth(1);
    canvas.Rectangle(r);
    canvas.Brush() = brush;
    canvas.Pen() = pen;
    if (!look.Checked)
        return;
    const TColor tick = look.Inactive ? clBtnShadow : clWindowText;
    const int left = r.Left + (r.Width() - 7) / 2;
    const int top = r.Top + (r.Height() - 7) / 2;
    for (int column = 0; column < 7; ++column)
        for (int row = 0; row < 3; ++row)
            canvas.SetPixel(left + column, top + kTickTops[column] + row, tick);
}

// The flat radio frame, 13 x 13: its outline ("#"), its inside (".") and the dot
// ("o") that a checked frame shows on the inside.
constexpr const char* kFlatRadio[] = {
    "    #####    ",
    "  ##.....##  ",
    " #.........# ",
    " #.........# ",
    "#....ooo....#",
    "#...ooooo...#",
    "#...ooooo...#",
    "#...ooooo...#",
    "#....ooo....#",
    " #.........# ",
    " #.........# ",
    "  ##.....##  ",
    "    #####    ",
};

void DrawFlatRadio(TCanvas& canvas, const TRect& r, TCheckFrame look)
{
    const TColor inside = look.Inactive ? clBtnFace : clWindow;
    const TColor dot = !look.Checked ? inside : look.Inactive ? clBtnShadow : clWindowText;
    // In the middle of a larger rectangle (a style's indicator may be).
    const int size = static_cast<int>(std::size(kFlatRadio));
    const int left = r.Left + std::max(0, r.Width() - size) / 2;
    const int top = r.Top + std::max(0, r.Height() - size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; kFlatRadio[y][x] != '\0'; ++x) {
            const char c = kFlatRadio[y][x];
            if (c != ' ')
                canvas.SetPixel(left + x, top + y, c == '#' ? clBtnShadow : c == 'o' ? dot : inside);
        }
}

void DrawStyledFrame(QPainter& painter, const TRect& r, TCheckFrame look, QStyle::PrimitiveElement element)
{
    QStyleOptionButton option;
    option.rect = QRect(r.Left, r.Top, r.Width(), r.Height());
    option.palette = QApplication::palette();
    option.state = look.Checked ? QStyle::State_On : QStyle::State_Off;
    if (!look.Inactive)
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.save();
    painter.setClipRect(option.rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QApplication::style()->drawPrimitive(element, &option, &painter, nullptr);
    painter.restore();
}

// Without a widgets application there is no style to ask.
bool HasStyle() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

void DrawCheckFrame(TCanvas& canvas, const TRect& r, TCheckFrame look)
{
    if (look.Flat || !HasStyle())
        DrawFlatFrame(canvas, r, look);
    else
        DrawStyledFrame(canvas.Painter(), r, look, QStyle::PE_IndicatorCheckBox);
}

void DrawRadioFrame(TCanvas& canvas, const TRect& r, TCheckFrame look)
{
    if (look.Flat || !HasStyle())
        DrawFlatRadio(canvas, r, look);
    else
        DrawStyledFrame(canvas.Painter(), r, look, QStyle::PE_IndicatorRadioButton);
}

} // namespace htmlbtns
