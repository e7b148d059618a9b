#pragma once

#include <htmlbtns/platform_export.h>

#include "CustomControl.h"

#include <string>

namespace htmlbtns {

// A frame around a group of controls with a plain-text caption at its top edge,
// both drawn by the application's style. The caption is the control's Text.
class HTMLBTNS_PLATFORM_EXPORT TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return Text(); }
    void SetCaption(const std::string& value);

    TAccessibleRole AccessibleRole() const override { return arGrouping; }
    std::string AccessibleName() override;

protected:
    void Paint(TCanvas& canvas) override;
};

} // namespace htmlbtns
