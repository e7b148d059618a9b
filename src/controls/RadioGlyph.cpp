#include "RadioGlyph.h"

#include "GlyphLayout.h"

#include "platform/Canvas.h"
#include "platform/graphics/CheckFrame.h"
#include "platform/graphics/TransparentBitmap.h"

#include <iterator>

namespace htmlbtns {

namespace {

// The glyph geometry of each style, by TButtonType: the standard frame and the
// diamond are 13 x 13, the bitmaps 16 x 16 with two pixels above and below.
constexpr TGlyphMetrics kRadioGlyphs[] = {
    // Width, Height, LeftInset, RightInset, TopInset, BottomInset, Space
    {13, 13, 0, 0, 4, 4, 18}, // btClassic
    {13, 13, 1, 0, 4, 3, 17}, // btBorland
    {13, 13, 0, 0, 4, 4, 18}, // btFlat
    {16, 16, 0, 1, 2, 2, 18}, // btOrlix
};
static_assert(std::size(kRadioGlyphs) == static_cast<std::size_t>(btOrlix) + 1, "one entry per button type");

} // namespace

const TGlyphMetrics& RadioGlyphMetrics(TButtonType type) { return kRadioGlyphs[static_cast<int>(type)]; }

namespace {

// Lines end one pixel short of their end point; each outline returns to where
// it started, so every corner is painted once.
void DrawBorland(TCanvas& canvas, const TRect& r, const TRadioGlyph& glyph)
{
    const int x1 = r.Left;
    const int y1 = r.Top;
    const int x2 = x1 + 12;
    const int y2 = y1 + 12;
    const int cx = x1 + 6;
    const int cy = y1 + 6;
    canvas.Brush().SetColor(clBtnFace);
    if (glyph.Down) {
        canvas.Pen().SetColor(clBlack);
        for (const int inset : {0, 1}) {
            canvas.MoveTo(cx, y1 + inset);
            canvas.LineTo(x1 + inset, cy);
            canvas.LineTo(cx, y2 - inset);
            canvas.LineTo(x2 - inset, cy);
            canvas.LineTo(cx, y1 + inset);
        }
    } else {
        // Raised while unchecked (light upper left), sunken while checked.
        canvas.Pen().SetColor(clBtnFace);
        canvas.Rectangle(x1, y1, x2, y2);
        canvas.Pen().SetColor(glyph.Checked ? clBtnShadow : clBtnHighlight);
        canvas.MoveTo(cx, y1);
        canvas.LineTo(x1, cy);
        canvas.LineTo(cx, y2);
        canvas.Pen().SetColor(glyph.Checked ? clBtnHighlight : clBtnShadow);
        canvas.LineTo(x2, cy);
        canvas.LineTo(cx, y1);
    }
    if (glyph.Checked) {
        // Three rows and a column that cross: a dot 5 pixels across.
        canvas.Pen().SetColor(glyph.Enabled ? glyph.CheckColor : clGray);
        const struct {
            int X1, Y1, X2, Y2;
        } dot[] = {{-1, -1, 2, -1}, {-2, 0, 3, 0}, {-1, 1, 2, 1}, {0, -2, 0, 3}};
        for (const auto& line : dot) {
            canvas.MoveTo(cx + line.X1, cy + line.Y1);
            canvas.LineTo(cx + line.X2, cy + line.Y2);
        }
    }
}

// Loaded at every paint and freed after it: no glyph outlives a paint.
void DrawOrlix(TCanvas& canvas, const TRect& r, const TRadioGlyph& glyph)
{
    TTransparentBitmap bitmap;
    if (bitmap.LoadFromResourceName(OrlixRadioBitmap(glyph.Checked, glyph.Enabled)))
        bitmap.Draw(canvas, r.Left, r.Top);
}

void DrawFrame(TCanvas& canvas, const TRect& r, const TRadioGlyph& glyph, bool flat)
{
    TCheckFrame look;
    look.Checked = glyph.Checked;
    look.Inactive = !glyph.Enabled;
    look.Flat = flat;
    DrawRadioFrame(canvas, r, look);
}

void DrawClassic(TCanvas& canvas, const TRect& r, const TRadioGlyph& glyph) { DrawFrame(canvas, r, glyph, false); }
void DrawFlat(TCanvas& canvas, const TRect& r, const TRadioGlyph& glyph) { DrawFrame(canvas, r, glyph, true); }

using GlyphDrawer = void (*)(TCanvas&, const TRect&, const TRadioGlyph&);
constexpr GlyphDrawer kDrawers[] = {DrawClassic, DrawBorland, DrawFlat, DrawOrlix}; // by TButtonType
static_assert(std::size(kDrawers) == static_cast<std::size_t>(btOrlix) + 1, "one drawer per button type");

} // namespace

void DrawRadioGlyph(TCanvas& canvas, TButtonType type, const TRect& r, const TRadioGlyph& glyph)
{
    kDrawers[static_cast<int>(type)](canvas, r, glyph);
}

const char* OrlixRadioBitmap(bool checked, bool enabled)
{
    static constexpr const char* names[2][2] = {
        {"RAD04", "RAD03"}, // disabled: not checked, checked
        {"RAD02", "RAD01"}, // enabled
    };
    return names[enabled ? 1 : 0][checked ? 1 : 0];
}

} // namespace htmlbtns
