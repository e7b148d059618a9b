#include "CheckBoxGlyph.h"

#include "GlyphLayout.h"

#include "platform/Canvas.h"
#include "platform/graphics/CheckFrame.h"
#include "platform/graphics/TransparentBitmap.h"

#include <iterator>

namespace htmlbtns {

namespace {

// The glyph geometry of each style, by TButtonType: the standard frame and the
// drawn square are 13 x 13 (the square's dark edges one pixel outside its
// 12 x 12 fill), the bitmaps 20 x 20.
constexpr TGlyphMetrics kCheckBoxGlyphs[] = {
    // Width, Height, LeftInset, RightInset, TopInset, BottomInset, Space
    {13, 13, 0, 0, 4, 4, 17}, // btClassic
    {13, 13, 1, 0, 4, 3, 17}, // btBorland
    {13, 13, 0, 0, 4, 4, 17}, // btFlat
    {20, 20, 0, 1, 0, 0, 22}, // btOrlix
};
static_assert(std::size(kCheckBoxGlyphs) == static_cast<std::size_t>(btOrlix) + 1, "one entry per button type");

} // namespace

const TGlyphMetrics& CheckBoxGlyphMetrics(TButtonType type) { return kCheckBoxGlyphs[static_cast<int>(type)]; }

namespace {

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Lines end one pixel short of their end point, so the square's light and dark
// edges meet without overlapping.
void DrawBorland(TCanvas& canvas, const TRect& r, const TCheckGlyph& glyph)
{
    const int x1 = r.Left;
    const int y1 = r.Top;
    const int x2 = x1 + 12;
    const int y2 = y1 + 12;
    canvas.Brush().SetColor(clBtnFace);
    if (!glyph.Down) {
        canvas.Pen().SetColor(clBtnFace);
        canvas.Rectangle(x1, y1, x2, y2);
        canvas.Pen().SetColor(clBtnHighlight);
        canvas.MoveTo(x1, y2);
        canvas.LineTo(x1, y1);
        canvas.LineTo(x2, y1);
        canvas.Pen().SetColor(clBtnShadow);
        canvas.LineTo(x2, y2);
        canvas.LineTo(x1, y2);
    } else {
        canvas.Pen().SetColor(clBlack);
        canvas.Pen().SetWidth(2);
        canvas.Rectangle(x1 + 1, y1 + 1, x2 + 1, y2 + 1);
        canvas.Pen().SetWidth(1);
    }
    if (glyph.State == cbChecked) {
        canvas.Pen().SetColor(glyph.Enabled ? glyph.CheckColor : clGray);
        canvas.Pen().SetWidth(1);
        Line(canvas, x1 + 2, y1 + 6, x1 + 2, y1 + 10);
        Line(canvas, x1 + 3, y1 + 5, x1 + 3, y1 + 9);
        Line(canvas, x1 + 2, y1 + 10, x1 + 10, y1 + 2);
        Line(canvas, x1 + 3, y1 + 10, x1 + 11, y1 + 2);
    } else if (glyph.State == cbGrayed) {
        // Outlined with the pen as it stands: clBtnFace while down, else clBtnShadow.
        if (glyph.Down) {
            canvas.Pen().SetColor(clBtnFace);
            canvas.Brush().SetColor(clBtnFace);
            canvas.Rectangle(x1 + 2, y1 + 2, x2 - 1, y2 - 1);
        }
        canvas.Brush().SetColor(clBtnShadow);
        canvas.Rectangle(x1 + 2, y1 + 2, x2 - 1, y2 - 1);
    }
}

// Loaded at every paint and freed after it: no glyph outlives a paint.
void DrawOrlix(TCanvas& canvas, const TRect& r, const TCheckGlyph& glyph)
{
    TTransparentBitmap bitmap;
    if (bitmap.LoadFromResourceName(OrlixCheckBitmap(glyph.State, glyph.Enabled)))
        bitmap.Draw(canvas, r.Left, r.Top);
}

void DrawFrame(TCanvas& canvas, const TRect& r, const TCheckGlyph& glyph, bool flat)
{
    TCheckFrame look;
    look.Checked = glyph.State == cbChecked;
    look.Inactive = !glyph.Enabled || glyph.State == cbGrayed;
    look.Flat = flat;
    DrawCheckFrame(canvas, r, look);
}

void DrawClassic(TCanvas& canvas, const TRect& r, const TCheckGlyph& glyph) { DrawFrame(canvas, r, glyph, false); }
void DrawFlat(TCanvas& canvas, const TRect& r, const TCheckGlyph& glyph) { DrawFrame(canvas, r, glyph, true); }

using GlyphDrawer = void (*)(TCanvas&, const TRect&, const TCheckGlyph&);
constexpr GlyphDrawer kDrawers[] = {DrawClassic, DrawBorland, DrawFlat, DrawOrlix}; // by TButtonType

} // namespace

void DrawCheckGlyph(TCanvas& canvas, TButtonType type, const TRect& r, const TCheckGlyph& glyph)
{
    kDrawers[static_cast<int>(type)](canvas, r, glyph);
}

const char* OrlixCheckBitmap(TCheckBoxState state, bool enabled)
{
    static constexpr const char* names[2][2] = {
        {"CHK04", "CHK03"}, // disabled: not checked, checked
        {"CHK02", "CHK01"}, // enabled
    };
    return names[enabled ? 1 : 0][state == cbChecked ? 1 : 0];
}

} // namespace htmlbtns
