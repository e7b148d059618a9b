#pragma once

#include "Control.h"

#include <vector>

namespace htmlbtns {

// A control that holds other controls. Its children take its font and colour
// while their ParentFont and ParentColor are set, and are destroyed with it.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;

    // Stored below this control: its children owned by the root.
    void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root) override;

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
};

} // namespace htmlbtns
