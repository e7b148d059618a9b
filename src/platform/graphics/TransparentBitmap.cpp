/*
 * Loads a bitmap from Qt resources as RGB32 and draws it with one colour made see-through. The
 * see-through copy is built on the first Draw and cached in the mutable Masked field;
 * SetTransparentColor drops it so the next Draw rebuilds it, and loading resets the whole Impl,
 * colour included.
 */
#include "TransparentBitmap.h"

#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <optional>

namespace htmlbtns {

namespace {

// Drops alpha, so pixels compare as plain TColor values.
TColor ToColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

} // namespace

struct TTransparentBitmap::Impl {
    QImage Image;
    std::optional<TColor> Transparent;
    // The picture with the transparent colour's pixels see-through, made when
    // first drawn.
    mutable QImage Masked;
};

TTransparentBitmap::TTransparentBitmap() : impl_(std::make_unique<Impl>()) { }
TTransparentBitmap::~TTransparentBitmap() = default;

bool TTransparentBitmap::LoadFromResourceName(std::string_view name)
{
    *impl_ = Impl();
    // A name with a slash is refused, so it names only an entry directly under :/bitmaps/; an
    // empty name is refused too.
    if (name.empty() || name.find('/') != std::string_view::npos)
        return false;
    const QString path =
        QStringLiteral(":/bitmaps/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    QImage image(path);
    if (image.isNull())
        return false;
    // RGB32 holds no alpha, so only the chosen colour makes pixels see-through.
    impl_->Image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool TTransparentBitmap::Empty() const { return impl_->Image.isNull(); }
int TTransparentBitmap::Width() const { return impl_->Image.width(); }
int TTransparentBitmap::Height() const { return impl_->Image.height(); }

TColor TTransparentBitmap::Pixel(int x, int y) const
{
    // Coordinates outside the picture, or an empty picture, give clNone.
    if (!impl_->Image.valid(x, y))
        return clNone;
    return ToColor(impl_->Image.pixel(x, y));
}

TColor TTransparentBitmap::TransparentColor() const
{
    if (impl_->Transparent)
        return *impl_->Transparent;
    // Unless set, the bottom-left pixel: for a 16 x 16 glyph, pixel (0, 15).
    return Empty() ? clNone : Pixel(0, Height() - 1);
}

void TTransparentBitmap::SetTransparentColor(TColor color)
{
    impl_->Transparent = color;
    impl_->Masked = QImage();
}

void TTransparentBitmap::Draw(TCanvas& canvas, int x, int y) const
{
    if (Empty())
        return;
    if (impl_->Masked.isNull()) {
        // Each pixel's ToColor value is compared with the colour as ColorToRGB gives it; matches
        // become fully transparent.
        const TColor transparent = ColorToRGB(TransparentColor());
        QImage masked = impl_->Image.convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < masked.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
            for (int column = 0; column < masked.width(); ++column)
                if (ToColor(line[column]) == transparent)
                    line[column] = qRgba(0, 0, 0, 0);
        }
        impl_->Masked = masked;
    }
    QPainter& painter = canvas.Painter();
    // save and restore keep the caller's composition mode; SourceOver lets the see-through pixels
    // show what is beneath.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, impl_->Masked);
    painter.restore();
}

} // namespace htmlbtns
