/*
 * Registers TCustomControl's class info and keeps a 1x1 bitmap, created on the first Canvas call,
 * whose canvas carries the control's font for measuring.
 */
#include "CustomControl.h"

#include "platform/Bitmap.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& TCustomControl::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCustomControl, TWinControl>("TCustomControl").Build();
    return info;
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) { }

TCustomControl::~TCustomControl() = default;

TCanvas& TCustomControl::Canvas()
{
    if (!measuring_) {
        // One pixel is enough, since drawing on this canvas is never shown.
        measuring_ = std::make_unique<TBitmap>(1, 1);
        measuring_->Canvas().SetFont(Font());
    }
    return measuring_->Canvas();
}

void TCustomControl::FontChanged()
{
    // Without a bitmap there is nothing to update; Canvas sets the font when it creates one.
    if (measuring_)
        measuring_->Canvas().SetFont(Font());
    TWinControl::FontChanged();
}

} // namespace htmlbtns
