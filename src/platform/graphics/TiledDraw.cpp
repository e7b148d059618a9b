#include "TiledDraw.h"

#include "Graphic.h"

#include "platform/Canvas.h"
#include "platform/CanvasPainting.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace htmlbtns {

namespace {

// Tiles smaller than this are repeated into one tile at least this large before
// filling: a pattern fill pays per tile row as well as per pixel.
constexpr int kSmallestPatternSide = 64;

// One period of the tiling along one axis: tiles of size `tile` from `start`,
// of which only [from, to) is seen. A tile no larger than what is seen repeats
// whole; a larger one is cut to the part seen, which starts `offset` into it.
struct Period {
    int Origin; // where the pattern starts on the canvas
    int Length; // the pattern's length
    int Offset; // where in the tile the pattern starts
};

Period PeriodAlong(int start, int tile, int from, int to)
{
    if (tile <= to - from)
        return {start, tile, 0};
    const long long into = (static_cast<long long>(from) - start) % tile;
    return {from, to - from, static_cast<int>(into < 0 ? into + tile : into)};
}

// The pattern that covers the part seen: the graphic drawn at its own size
// once, or up to four times where the seen part straddles tiles, into an image
// no larger than a tile or the part seen.
QImage PatternImage(TGraphic& graphic, const Period& across, const Period& down)
{
    QImage image(across.Length, down.Length, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TCanvas canvas(painter);
    const int w = graphic.Width();
    const int h = graphic.Height();
    for (int x = -across.Offset; x < across.Length; x += w)
        for (int y = -down.Offset; y < down.Length; y += h)
            graphic.Draw(canvas, {x, y, x + w, y + h});
    return image;
}

QImage RepeatedToAtLeast(const QImage& tile, int side)
{
    const int across = (side + tile.width() - 1) / tile.width();
    const int down = (side + tile.height() - 1) / tile.height();
    if (across <= 1 && down <= 1)
        return tile;
    QImage pattern(tile.width() * across, tile.height() * down, QImage::Format_ARGB32_Premultiplied);
    pattern.fill(Qt::transparent);
    QPainter painter(&pattern);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pattern.rect(), QBrush(tile));
    return pattern;
}

} // namespace

void DrawTiled(TCanvas& canvas, const TRect& area, TGraphic& graphic)
{
    const int w = graphic.Width();
    const int h = graphic.Height();
    if (w < 1 || h < 1 || graphic.Empty() || area.IsEmpty())
        return;
    // Only what reaches the device is worked out: a tile larger than that is
    // never drawn whole, so a picture of millions of rows costs what its
    // visible rows cost.
    TRect seen = area;
    if (const std::optional<TRect> visible = VisibleBounds(canvas.Painter()))
        seen = {std::max(area.Left, visible->Left), std::max(area.Top, visible->Top),
            std::min(area.Right, visible->Right), std::min(area.Bottom, visible->Bottom)};
    if (seen.IsEmpty())
        return;
    const Period across = PeriodAlong(area.Left, w, seen.Left, seen.Right);
    const Period down = PeriodAlong(area.Top, h, seen.Top, seen.Bottom);
    const QImage pattern = RepeatedToAtLeast(PatternImage(graphic, across, down), kSmallestPatternSide);
    QBrush brush(pattern);
    brush.setTransform(QTransform::fromTranslate(across.Origin, down.Origin));
    canvas.Painter().fillRect(QRect(seen.Left, seen.Top, seen.Width(), seen.Height()), brush);
}

} // namespace htmlbtns
