/*
 * Backs TBitmap with an RGB32 QImage scaled by a pixel ratio clamped to 1..kMostPixelRatio. A
 * QPainter stays active on the image for the bitmap's whole life, and a TCanvas draws through it.
 * Every read of the image first flushes the text the canvas holds back.
 */
#include "Bitmap.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace htmlbtns {

namespace {
constexpr int kDotsPerMeterAt96Dpi = 3780;
}

struct TBitmap::Impl {
    // Logical sizes are at least 1, and device sizes are rounded and at least 1. For example, 10x5
    // at ratio 1.5 gives a 15x8 image, since 7.5 rounds to 8.
    Impl(int width, int height, double pixelRatio)
        : Image(std::max(1, static_cast<int>(std::lround(std::max(1, width) * pixelRatio))),
            std::max(1, static_cast<int>(std::lround(std::max(1, height) * pixelRatio))), QImage::Format_RGB32),
          Width(std::max(1, width)), Height(std::max(1, height))
    {
        // The ratio and resolution are set before the painter begins, so the painter sees them.
        Image.setDevicePixelRatio(pixelRatio);
        Image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
        Image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
        Image.fill(Qt::white);
        Painter.begin(&Image);
        Canvas = std::make_unique<TCanvas>(Painter);
    }
    ~Impl()
    {
        // The canvas goes first because its destructor flushes text and restores the font and pen
        // on the painter, which must still be active then.
        Canvas.reset();
        Painter.end();
    }
    QImage Image;
    int Width, Height;
    QPainter Painter;
    std::unique_ptr<TCanvas> Canvas;
};

TBitmap::TBitmap(int width, int height, double pixelRatio)
    : impl_(std::make_unique<Impl>(width, height, std::clamp(pixelRatio, 1.0, kMostPixelRatio)))
{
}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->Width; }
int TBitmap::Height() const { return impl_->Height; }
TCanvas& TBitmap::Canvas() { return *impl_->Canvas; }
// The canvas may hold text back: what is read shows it drawn.
const QImage& TBitmap::Image() const
{
    impl_->Canvas->FlushText();
    return impl_->Image;
}

TColor TBitmap::Pixel(int x, int y) const
{
    impl_->Canvas->FlushText();
    // Coordinates are in device pixels, and any point outside the image reads as clNone.
    if (!impl_->Image.valid(x, y))
        return clNone;
    const QRgb p = impl_->Image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

bool TBitmap::SaveToPngFile(const std::string& path) const
{
    impl_->Canvas->FlushText();
    return impl_->Image.save(QString::fromStdString(path), "PNG");
}

} // namespace htmlbtns
