#pragma once

// A canvas for measuring captions and hit-testing them, which needs no pixels:
// the measures shares one painter on one pixel, begun once
// per application object; a measure within a measure gets a painter of its own.

#include <htmlbtns/platform_export.h>

#include "Canvas.h"

#include <memory>

class QImage;

namespace htmlbtns {

struct SharedPixel;

class HTMLBTNS_PLATFORM_EXPORT MeasuringCanvas {
public:
    explicit MeasuringCanvas(const TFont& font);
    ~MeasuringCanvas();
    MeasuringCanvas(const MeasuringCanvas&) = delete;
    MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;

private:
    SharedPixel& shared_;
    const bool nested_;
    std::unique_ptr<QImage> ownImage_;
    std::unique_ptr<QPainter> ownPainter_;

public:
    TCanvas canvas;
};

} // namespace htmlbtns
