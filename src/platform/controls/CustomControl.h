#pragma once

#include <htmlbtns/platform_export.h>

#include "WinControl.h"

#include <memory>

namespace htmlbtns {

class TBitmap;
class TCanvas;

// A windowed control that draws itself in Paint. Between paints, Canvas gives
// a canvas in the control's font for measuring and hit-testing what Paint would
// draw; what is drawn on it is not shown.
class HTMLBTNS_PLATFORM_EXPORT TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TCanvas& Canvas();

protected:
    void FontChanged() override;

private:
    std::unique_ptr<TBitmap> measuring_;
};

} // namespace htmlbtns
