#pragma once

#include <htmlbtns/controls_export.h>

#include "HTMLGlyphControl.h"

namespace htmlbtns {

// A three-state check box with a caption in markup and four glyph styles.
//
// OnClick fires on every change of State, whatever its cause (Toggle, Checked,
// an assignment, a stored description), after the change; the base control's
// click handling fires it as well when the left button clicks the control, so
// a left click that toggles the box fires it twice, first with the old state.
// Only an assignment makes the box grayed; Toggle takes it to checked.
class HTMLBTNS_CONTROLS_EXPORT TCustomHTMLCheckBox : public TCustomHTMLGlyphControl {
public:
    explicit TCustomHTMLCheckBox(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TCheckBoxState State() const { return state_; }
    // A new state fires OnClick and invalidates the glyph's strip of the
    // control; the same state does nothing.
    void SetState(TCheckBoxState value);

    // Checked becomes unchecked, anything else checked; then invalidates.
    // A click, a space release and the accelerator call it.
    virtual void Toggle();

    TAccessibleRole AccessibleRole() const override { return arCheckBox; }
    TCheckBoxState AccessibleCheckState() const override { return state_; }

protected:
    // Checked is State == cbChecked; setting it sets State to cbChecked or
    // cbUnchecked, then invalidates the whole control, changed or not.
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool value);

    const TGlyphMetrics& GlyphMetrics(TButtonType type) const override;
    void DrawGlyph(TCanvas& canvas, const TRect& r) override;
    void Activate() override { Toggle(); }

private:
    TCheckBoxState state_ = cbUnchecked;
};

} // namespace htmlbtns
