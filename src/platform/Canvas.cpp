#include "Canvas.h"

#include "QtText.h"
#include "ResolvedFont.h"
#include "graphics/Graphic.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <optional>

namespace htmlbtns {

namespace {

QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The part of the painter's own coordinates that can reach its device (with a
// pixel to spare), when it can be told.
std::optional<TRect> VisibleBounds(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    bool invertible = false;
    const QTransform toPainter = painter.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return std::nullopt;
    const QRect r = toPainter.mapRect(QRectF(0, 0, device->width(), device->height())).toAlignedRect();
    return TRect{r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2};
}

// Whether text drawn at x with its cell at glyphTop, its fill of the given
// height and its underlines leave no ink outside r.
bool InkInside(const ResolvedFont& fc, std::string_view text, int x, int glyphTop, int width, int fillHeight,
    const TRect& r)
{
    const long long cellTop = glyphTop;
    const long long baseline = cellTop + fc.Ascent();
    const long long underline = baseline + fc.Metrics().underlinePos() + std::max(1, fc.Metrics().lineWidth()) + 1;
    const ResolvedFont::InkBox ink = fc.InkOf(text, width);
    const long long top = std::min(baseline + ink.Top, cellTop);
    const long long bottom = std::max({baseline + ink.Bottom, cellTop + fc.Height(), cellTop + fillHeight, underline});
    return x + ink.Left >= r.Left && x + ink.Right <= r.Right && top >= r.Top && bottom <= r.Bottom;
}

} // namespace

// What the painter had before the canvas's first text left its font and
// colour there for the next text; the painter gets them back at the end.
struct TCanvas::PainterText {
    QFont Font;
    QPen Pen;
};

TCanvas::TCanvas(QPainter& painter) : painter_(painter)
{
    if (painter_.testRenderHint(QPainter::Antialiasing))
        painter_.setRenderHint(QPainter::Antialiasing, false);
    if (!painter_.testRenderHint(QPainter::TextAntialiasing))
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

TCanvas::~TCanvas()
{
    if (painterText_) {
        painter_.setFont(painterText_->Font);
        painter_.setPen(painterText_->Pen);
    }
}

// Setting a font on a painter makes it look the font's glyphs up afresh for the
// next text: so a font stays on the painter while texts in it follow.
void TCanvas::UseFont(const ResolvedFont& fc)
{
    if (!painterText_)
        painterText_ = std::make_unique<PainterText>(PainterText{painter_.font(), painter_.pen()});
    if (fontOnPainter_.get() == &fc && painter_.font() == fc.Font())
        return;
    painter_.setFont(fc.Font());
    fontOnPainter_ = resolved_;
}

const ResolvedFont& TCanvas::Resolved()
{
    if (!resolved_ || !resolved_->Resolves(font_))
        resolved_ = ResolvedFont::For(font_);
    return *resolved_;
}

void TCanvas::ClearTextCaches() { ResolvedFont::ClearCaches(); }

unsigned TCanvas::TextCacheGeneration() { return ResolvedFont::Generation(); }

void TCanvas::LineTo(int x, int y)
{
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
    if (brush_.Style() == bsSolid && !r.IsEmpty())
        painter_.fillRect(ToQRect(r), ToQColor(brush_.Color()));
}

void TCanvas::SetPixel(int x, int y, TColor color) { painter_.fillRect(x, y, 1, 1, ToQColor(color)); }

void TCanvas::DrawFocusRect(const TRect& r)
{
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

int TCanvas::TextWidth(std::string_view text) { return Resolved().Width(text); }

int TCanvas::TextHeight(std::string_view) { return Resolved().Height(); }

int TCanvas::DrawTextEx(std::string_view text, TRect& r, TTextFormat format)
{
    const ResolvedFont& fc = Resolved();
    TPrefixedText parsed;
    std::string_view visible = text;
    if (!(format & DT_NOPREFIX) && text.find('&') != std::string_view::npos) {
        parsed = ParsePrefixedText(text);
        visible = parsed.Visible;
    }
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    const bool tabbed = expandTabs && visible.find('\t') != std::string_view::npos;
    const int lineHeight = fc.Height() + ((format & DT_EXTERNALLEADING) ? fc.Leading() : 0);
    int width = fc.Width(visible, expandTabs);

    if (format & DT_CALCRECT) {
        r.Right = r.Left + width;
        r.Bottom = r.Top + lineHeight;
        return lineHeight;
    }

    QString s = AnsiToQString(visible);
    const bool ellipsized = (format & DT_END_ELLIPSIS) && width > r.Width();
    if (ellipsized) {
        const QString dots = QStringLiteral("...");
        const int room = r.Width() - fc.Metrics().horizontalAdvance(dots);
        qsizetype keep = 0;
        for (int x = 0; keep < s.size(); ++keep) {
            x += fc.Metrics().horizontalAdvance(s.at(keep));
            if (x > room)
                break;
        }
        s = s.left(keep) + dots;
        std::erase_if(parsed.Underlined, [keep](int i) { return i >= keep; });
        width = fc.Advance(s, expandTabs);
    }

    int x = r.Left;
    if (format & DT_RIGHT)
        x = r.Right - width;
    else if (format & DT_CENTER)
        x = r.Left + (r.Width() - width) / 2;
    int top = r.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM)
            top = r.Bottom - lineHeight;
        else if (format & DT_VCENTER)
            top = r.Top + (r.Height() - lineHeight) / 2;
    }
    const int glyphTop = top + (lineHeight - fc.Height());

    // Spaces alone leave no ink unless they are underlined, struck out or filled;
    // captions have a run of them after every tag that a space follows.
    const bool filled = !transparentText_ && brush_.Style() == bsSolid;
    if (!filled && parsed.Underlined.empty() && !font_.Style().Contains(fsUnderline) &&
        !font_.Style().Contains(fsStrikeOut) && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' '; }))
        return lineHeight;

    // Text that lies wholly off the device (a line of words wider than it) is
    // not drawn at all; turned text is checked once turned, below.
    const int spare = fc.Metrics().maxWidth();
    const long long height = fc.Height();
    const auto offDeviceAt = [&](const std::optional<TRect>& onDevice, int left, long long reach) {
        return onDevice &&
            (left > reach || left + static_cast<long long>(width) + spare < onDevice->Left ||
                glyphTop + 2 * height < onDevice->Top || glyphTop - height > onDevice->Bottom);
    };
    if (escapement_ == 0) {
        const std::optional<TRect> onDevice = VisibleBounds(painter_);
        if (offDeviceAt(onDevice, x, onDevice ? static_cast<long long>(onDevice->Right) + spare : 0))
            return lineHeight;
    }

    UseFont(fc);
    painter_.setPen(ToQColor(font_.Color()));
    // Clipping to the rectangle costs more than a word's drawing itself, and
    // rarely cuts anything: text whose ink (and fill) lies inside is drawn
    // unclipped, which leaves the same pixels.
    const bool clipped = !(format & DT_NOCLIP) && escapement_ == 0;
    const bool isolated = escapement_ != 0 || ellipsized ||
        (clipped && !InkInside(fc, visible, x, glyphTop, width, filled ? lineHeight : 0, r));
    if (isolated) {
        painter_.save();
        if (clipped)
            painter_.setClipRect(ToQRect(r), Qt::IntersectClip);
    }
    if (filled)
        painter_.fillRect(x, top, width, lineHeight, ToQColor(brush_.Color()));
    // Rotated text turns about the top-left corner of its first character.
    int originX = x;
    if (escapement_ != 0) {
        painter_.translate(x, glyphTop);
        painter_.rotate(-escapement_ / 10.0);
        painter_.translate(-x, -glyphTop);
    }
    const int baseline = glyphTop + fc.Ascent();
    // Nothing past this x, in the text's own turned frame, reaches the device
    // (with a glyph's width to spare for kerning and overhangs). Text is drawn
    // and underlined only that far: measuring every prefix of a long run for
    // its underlines is quadratic, and Qt cannot place glyphs far beyond.
    const std::optional<TRect> onDevice = VisibleBounds(painter_);
    long long reachX = onDevice ? static_cast<long long>(onDevice->Right) + spare : LLONG_MAX / 2;
    if (clipped)
        reachX = std::min(reachX, static_cast<long long>(r.Right) + spare);
    const auto reachable = [&](const QString& piece, long long fromX) {
        return fc.MayOverflow(piece.size()) ? fc.PrefixReaching(piece, reachX - fromX) : piece;
    };
    const bool offDevice = offDeviceAt(onDevice, originX, reachX);
    if (!offDevice && tabbed) {
        int cx = 0;
        for (const QString& piece : s.split(QLatin1Char('\t'))) {
            if (cx > 0)
                cx = (cx / fc.TabWidth() + 1) * fc.TabWidth();
            if (originX + static_cast<long long>(cx) > reachX)
                break;
            painter_.drawText(QPoint(originX + cx, baseline), reachable(piece, originX + cx));
            cx += fc.Advance(piece, false);
        }
    } else if (!offDevice && !ellipsized && escapement_ == 0 && !font_.Style().Contains(fsUnderline) &&
        !font_.Style().Contains(fsStrikeOut) && !fc.Shape(visible).Glyphs.isEmpty()) {
        // The glyphs shaped when the text was measured (lines the text's font
        // would underline or strike out are left to drawText).
        const ResolvedFont::ShapedText& shaped = fc.Shape(visible);
        for (const QGlyphRun& glyphs : shaped.Glyphs)
            painter_.drawGlyphRun(QPointF(originX, baseline - shaped.Ascent), glyphs);
    } else if (!offDevice) {
        s = reachable(s, originX);
        painter_.drawText(QPoint(originX, baseline), s);
    }
    for (int i : parsed.Underlined) {
        if (offDevice || i >= s.size())
            break;
        const int ux = originX + fc.Advance(s.left(i), expandTabs);
        if (ux > reachX)
            break;
        const int uw = fc.Metrics().horizontalAdvance(s.at(i));
        const int uy = baseline + fc.Metrics().underlinePos();
        painter_.fillRect(ux, uy, uw, std::max(1, fc.Metrics().lineWidth()), ToQColor(font_.Color()));
    }
    if (isolated)
        painter_.restore();
    return lineHeight;
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    const ResolvedFont& fc = Resolved();
    const QString s = AnsiToQString(text);
    const int width = fc.Width(text);
    if (!transparentText_ && brush_.Style() == bsSolid)
        painter_.fillRect(x, y, width, fc.Height(), ToQColor(brush_.Color()));
    painter_.save();
    painter_.setFont(fc.Font());
    painter_.setPen(ToQColor(font_.Color()));
    if (escapement_ != 0) {
        painter_.translate(x, y);
        painter_.rotate(-escapement_ / 10.0);
        painter_.translate(-x, -y);
    }
    painter_.drawText(QPoint(x, y + fc.Ascent()), s);
    painter_.restore();
    penPos_ = {x + width, y};
}

void TCanvas::SetClipRect(const TRect& r)
{
    hasClip_ = true;
    clip_ = r;
    painter_.setClipRect(ToQRect(r));
}

void TCanvas::RemoveClip()
{
    hasClip_ = false;
    painter_.setClipping(false);
}

} // namespace htmlbtns
