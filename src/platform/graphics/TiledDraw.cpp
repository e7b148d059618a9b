#include "TiledDraw.h"

#include "Graphic.h"

#include "platform/Canvas.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

namespace htmlbtns {

namespace {

// Tiles smaller than this are repeated into one tile at least this large before
// filling: a pattern fill pays per tile row as well as per pixel.
constexpr int kSmallestPatternSide = 64;

QImage GraphicImage(TGraphic& graphic, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TCanvas canvas(painter);
    graphic.Draw(canvas, {0, 0, width, height});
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
    const QImage pattern = RepeatedToAtLeast(GraphicImage(graphic, w, h), kSmallestPatternSide);
    QBrush brush(pattern);
    brush.setTransform(QTransform::fromTranslate(area.Left, area.Top));
    canvas.Painter().fillRect(QRect(area.Left, area.Top, area.Width(), area.Height()), brush);
}

} // namespace htmlbtns
