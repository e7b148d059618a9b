#include "Canvas.h"

#include "CanvasPainting.h"
#include "GlyphBatch.h"
#include "ResolvedFont.h"
#include "graphics/Graphic.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <optional>

namespace htmlbtns {

namespace {
// A canvas is made for every paint: the batch and its buffers go on to the
// thread's next canvas.
thread_local std::unique_ptr<GlyphBatch> spareBatch;
} // namespace

// What the painter had before the canvas's first text left its font and
// colour there for the next text; the painter gets them back at the end.
// Beside them, the painter's visible bounds as the last text found them: every
// drawn word asks, and they change only with the painter's transform.
struct TCanvas::PainterText {
    QFont Font;
    QPen Pen;
    QTransform BoundsTransform;
    std::optional<TRect> Bounds;
    bool BoundsKnown = false;
};

TCanvas::TCanvas(QPainter& painter) : painter_(painter)
{
    // One look at the hints: a control makes a canvas on every mouse move.
    const QPainter::RenderHints hints = painter_.renderHints();
    if (hints.testFlag(QPainter::Antialiasing))
        painter_.setRenderHint(QPainter::Antialiasing, false);
    if (!hints.testFlag(QPainter::TextAntialiasing))
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

TCanvas::~TCanvas()
{
    FlushText();
    if (heldText_ && !spareBatch)
        spareBatch = std::move(heldText_);
    if (painterText_) {
        painter_.setFont(painterText_->Font);
        painter_.setPen(painterText_->Pen);
    }
}

// Setting a font on a painter makes it look the font's glyphs up afresh for the
// next text: so a font stays on the painter while texts in it follow.
void TCanvas::KeepPainterText()
{
    if (!painterText_)
        painterText_ = std::make_unique<PainterText>(PainterText{painter_.font(), painter_.pen(), {}, {}, false});
}

void TCanvas::UseFont(const ResolvedFont& fc)
{
    KeepPainterText();
    if (fontOnPainter_.get() == &fc && painter_.font() == fc.Font())
        return;
    painter_.setFont(fc.Font());
    fontOnPainter_ = resolved_;
}

std::optional<TRect> TCanvas::TextBounds()
{
    KeepPainterText();
    PainterText& t = *painterText_;
    // The device transform holds the painter's combined one: while it stays,
    // so do the bounds (the device does not change under a painter).
    const QTransform& now = painter_.deviceTransform();
    if (!t.BoundsKnown || t.BoundsTransform != now) {
        t.Bounds = VisibleBounds(painter_);
        t.BoundsTransform = now;
        t.BoundsKnown = true;
    }
    return t.Bounds;
}

double TCanvas::PixelRatio() const { return DevicePixelRatio(painter_); }

QPainter& TCanvas::Painter()
{
    FlushText();
    return painter_;
}

GlyphBatch& TCanvas::HeldText()
{
    if (!heldText_)
        heldText_ = spareBatch ? std::move(spareBatch) : std::make_unique<GlyphBatch>();
    return *heldText_;
}

void TCanvas::FlushText()
{
    if (heldText_)
        heldText_->Flush(painter_);
}

const ResolvedFont& TCanvas::Resolved()
{
    if (!resolved_ || !resolved_->Resolves(font_))
        resolved_ = ResolvedFont::For(font_);
    return *resolved_;
}

void TCanvas::ClearTextCaches() { ResolvedFont::ClearCaches(); }

unsigned TCanvas::TextCacheGeneration() { return ResolvedFont::Generation(); }

std::size_t TCanvas::TextCacheLimit() { return ResolvedFont::ShapedTextLimit(); }

void TCanvas::SetTextCacheLimit(std::size_t bytes) { ResolvedFont::SetShapedTextLimit(bytes); }

std::size_t TCanvas::TextCacheBytes() { return ResolvedFont::ShapedTextBytes(); }

void TCanvas::ReleaseLongTexts() { ResolvedFont::ReleaseLongTexts(); }

void TCanvas::LineTo(int x, int y)
{
    FlushText();
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (!PenVisible())
        return;
    const QColor color = ToQColor(pen_.Color());
    const int w = pen_.Width();
    const int lo = w / 2;
    auto plot = [&](int px, int py) { painter_.fillRect(px - lo, py - lo, w, w, color); };

    const int dx = std::abs(x - from.X);
    const int dy = -std::abs(y - from.Y);
    if (dy == 0 || dx == 0) { // straight lines in one fill, end pixel excluded
        if (dy == 0 && dx > 0)
            painter_.fillRect(std::min(from.X, x + (x < from.X ? 1 : 0)) - lo, from.Y - lo, dx + w - 1, w, color);
        else if (dx == 0 && dy < 0)
            painter_.fillRect(from.X - lo, std::min(from.Y, y + (y < from.Y ? 1 : 0)) - lo, w, -dy + w - 1, color);
        return;
    }
    // Bresenham, stopping before the end point.
    const int sx = from.X < x ? 1 : -1;
    const int sy = from.Y < y ? 1 : -1;
    int err = dx + dy;
    int px = from.X;
    int py = from.Y;
    while (px != x || py != y) {
        plot(px, py);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    FlushText();
    if (right <= left || bottom <= top)
        return;
    if (brush_.Style() == bsSolid)
        painter_.fillRect(left, top, right - left, bottom - top, ToQColor(brush_.Color()));
    if (!PenVisible())
        return;
    // The outline runs along the outermost pixels of the filled area; a wider pen
    // grows by w/2 outwards and (w-1)/2 inwards on every side.
    const QColor color = ToQColor(pen_.Color());
    const int w = pen_.Width();
    const int outer = w / 2;
    const int l = left - outer;
    const int t = top - outer;
    const int r = right - 1 + outer;
    const int b = bottom - 1 + outer;
    painter_.fillRect(l, t, r - l + 1, w, color);
    painter_.fillRect(l, b - w + 1, r - l + 1, w, color);
    painter_.fillRect(l, t, w, b - t + 1, color);
    painter_.fillRect(r - w + 1, t, w, b - t + 1, color);
}

void TCanvas::FillRect(const TRect& r)
{
    FlushText();
    if (brush_.Style() == bsSolid && !r.IsEmpty())
        painter_.fillRect(ToQRect(r), ToQColor(brush_.Color()));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    FlushText();
    painter_.fillRect(x, y, 1, 1, ToQColor(color));
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    FlushText();
    if (r.IsEmpty())
        return;
    // Only dots that can reach the device are collected, each with the phase it
    // has in the whole rectangle: a rectangle may reach far past the device.
    TRect area = r;
    if (const std::optional<TRect> visible = VisibleBounds(painter_))
        area = {std::max(r.Left, visible->Left), std::max(r.Top, visible->Top), std::min(r.Right, visible->Right),
            std::min(r.Bottom, visible->Bottom)};
    const auto inColumns = [&](int x) { return x >= area.Left && x < area.Right; };
    const auto inRows = [&](int y) { return y >= area.Top && y < area.Bottom; };
    QPolygon dots;
    auto dot = [&](int x, int y) {
        if ((static_cast<long long>(x) - r.Left + y - r.Top) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = area.Left; x < area.Right; ++x) {
        if (inRows(r.Top))
            dot(x, r.Top);
        if (r.Bottom - 1 > r.Top && inRows(r.Bottom - 1))
            dot(x, r.Bottom - 1);
    }
    for (int y = std::max(r.Top + 1, area.Top); y < std::min(r.Bottom - 1, area.Bottom); ++y) {
        if (inColumns(r.Left))
            dot(r.Left, y);
        if (r.Right - 1 > r.Left && inColumns(r.Right - 1))
            dot(r.Right - 1, y);
    }
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(QPen(Qt::white, 1));
    painter_.drawPoints(dots);
    painter_.restore();
}

void TCanvas::Draw(int x, int y, TGraphic& graphic)
{
    if (!graphic.Empty())
        graphic.Draw(*this, {x, y, x + graphic.Width(), y + graphic.Height()});
}

void TCanvas::StretchDraw(const TRect& r, TGraphic& graphic) { graphic.Draw(*this, r); }

void TCanvas::SetClipRect(const TRect& r)
{
    FlushText();
    hasClip_ = true;
    clip_ = r;
    painter_.setClipRect(ToQRect(r));
}

void TCanvas::RemoveClip()
{
    FlushText();
    hasClip_ = false;
    painter_.setClipping(false);
}

} // namespace htmlbtns
