#pragma once

#include <htmlbtns/controls_export.h>

#include "HTMLGlyphControl.h"

#include <cstdint>

namespace htmlbtns {

// A radio button with a caption in markup and four glyph styles. Among the
// radio buttons of one parent with the same GroupIndex, checking one unchecks
// the others.
//
// Only the checked button of a group is a tab stop: Tab reaches a group at its
// choice, and the arrow keys move among its buttons, selecting each one they
// reach. Any arrival of the focus (a click, Tab, an arrow key, SetFocus)
// checks the button, as do a click or space release on it and its accelerator.
// Becoming checked fires OnClick once, after the siblings are unchecked;
// becoming unchecked fires nothing. The base control's click handling fires
// OnClick as well when the left button clicks the button, so a click on an
// unchecked button fires it twice.
//
//   auto* button = new THTMLRadioButton(form);
//   button->SetParent(form);
//   button->SetCaption("<B>Large</B> size");
//   button->OnClick = [](TObject*) { ... };
class HTMLBTNS_CONTROLS_EXPORT THTMLRadioButton : public TCustomHTMLGlyphControl {
public:
    explicit THTMLRadioButton(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    bool Checked() const { return checked_; }
    // A change makes the button a tab stop or not; checking also unchecks the
    // siblings and fires OnClick. Repaints at once.
    void SetChecked(bool value);
    // Radio buttons of one parent exclude each other when their groups match.
    // Changing it checks and unchecks nothing.
    std::uint8_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(std::uint8_t value) { groupIndex_ = value; }
    // Invalidates even when the colour does not change.
    void SetURLColor(TColor value);

    // Unchecks the other radio buttons of the parent with this GroupIndex, in
    // the parent's order; a button without a parent has no siblings.
    void UncheckSiblings();

    TAccessibleRole AccessibleRole() const override { return arRadioButton; }
    TCheckBoxState AccessibleCheckState() const override { return checked_ ? cbChecked : cbUnchecked; }

protected:
    const TGlyphMetrics& GlyphMetrics(TButtonType type) const override;
    void DrawGlyph(TCanvas& canvas, const TRect& r) override;
    // A click or space release, or the accelerator, selects: a checked button
    // stays checked.
    void Activate() override { SetChecked(true); }
    void DoEnter() override;

private:
    bool checked_ = false;
    std::uint8_t groupIndex_ = 0;
};

} // namespace htmlbtns
