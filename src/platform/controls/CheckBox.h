#pragma once

#include "WinControl.h"

#include <string>

namespace htmlbtns {

// The desktop's plain check box: the style's box with a caption in the
// control's font beside it, drawn as Qt's QCheckBox draws itself. A left click
// (one press and release inside it, or each press of a double click), the
// space key's release and the caption's accelerator ("&x": x or Alt+x) toggle
// it; a press focuses it. OnClick fires after each change of Checked, by the
// user or by code, and only then.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    bool Checked() const { return checked_; }
    // A change repaints the box and fires OnClick.
    void SetChecked(bool value);

    // Toggles the box, as a click does.
    void Click() override;

    TAccessibleRole AccessibleRole() const override { return arCheckBox; }
    TCheckBoxState AccessibleCheckState() const override { return checked_ ? cbChecked : cbUnchecked; }
    // The caption without its accelerator marks.
    std::string AccessibleName() override;

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyUp(int& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    bool DialogChar(char c) override;

private:
    // The pressed and hovered looks.
    void SetDown(bool value);
    void SetHover(bool value);

    std::string caption_;
    bool checked_ = false;
    bool down_ = false;
    bool hover_ = false;
    // The last press was the second of a double click, which the base does not
    // count as a click.
    bool doublePress_ = false;
};

} // namespace htmlbtns
