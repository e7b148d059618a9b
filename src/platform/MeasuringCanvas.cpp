/*
 * Gives each measuring canvas a painter on a one-pixel image: the shared one, or a fresh one when
 * the shared painter is in use.
 */
#include "MeasuringCanvas.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <utility>

namespace htmlbtns {

struct SharedPixel {
    const QCoreApplication* Application = nullptr;
    QImage Image{1, 1, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<QPainter> Painter;
    bool InUse = false;
};

namespace {

// Captions are measured on the main thread only. Never destroyed: widgets may
// outlive static objects at exit.
SharedPixel& Shared()
{
    static auto* shared = new SharedPixel;
    // A new application object gets a new painter; the old one is dropped before the new one
    // begins on the same image.
    if (shared->Application != QCoreApplication::instance()) {
        shared->Painter.reset();
        shared->Painter = std::make_unique<QPainter>(&shared->Image);
        shared->Application = QCoreApplication::instance();
    }
    return *shared;
}

} // namespace

// std::exchange sets InUse and returns its old value, so only the outermost canvas uses the shared
// painter and clears InUse when it goes.
MeasuringCanvas::MeasuringCanvas(const TFont& font)
    : shared_(Shared()), nested_(std::exchange(shared_.InUse, true)),
      ownImage_(nested_ ? std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied) : nullptr),
      ownPainter_(nested_ ? std::make_unique<QPainter>(ownImage_.get()) : nullptr),
      canvas(nested_ ? *ownPainter_ : *shared_.Painter)
{
    canvas.SetFont(font);
}

MeasuringCanvas::~MeasuringCanvas()
{
    if (!nested_)
        shared_.InUse = false;
}

} // namespace htmlbtns
