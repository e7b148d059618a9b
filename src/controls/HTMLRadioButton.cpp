#include "HTMLRadioButton.h"

#include "RadioGlyph.h"

#include "platform/streaming/ClassBuilder.h"

#include <algorithm>

namespace htmlbtns {

namespace {

} // namespace

const TClassInfo& THTMLRadioButton::StaticClass()
{
    using T = THTMLRadioButton;
    // A stored group outside 0..255 is taken as the nearest one.
    const auto setGroupIndex = [](T& t, int value) {
        t.SetGroupIndex(static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
    };
    // The group is stored before Checked: reading Checked unchecks the
    // siblings of the group the button already has.
    static const TClassInfo info = TClassBuilder<T, TCustomHTMLGlyphControl>("THTMLRadioButton")
                                       .Int("GroupIndex", &T::GroupIndex, setGroupIndex, 0)
                                       .Bool("Checked", &T::Checked, &T::SetChecked, false)
                                       .Color("URLColor", &T::URLColor, &T::SetURLColor, clBlue)
                                       .Build();
    return info;
}

THTMLRadioButton::THTMLRadioButton(TComponent* AOwner) : TCustomHTMLGlyphControl(AOwner) { }

void THTMLRadioButton::SetChecked(bool value)
{
    if (value == checked_)
        return;
    // Tab stops at a group's choice; the arrow keys reach the other buttons.
    SetTabStop(value);
    checked_ = value;
    if (value)
        UncheckSiblings();
    Repaint();
    AccessibleStateChanged();
    // Last: the handler may destroy the button (a group rebuilding its items).
    if (value)
        Click();
}

void THTMLRadioButton::SetURLColor(TColor value)
{
    TCustomHTMLGlyphControl::SetURLColor(value);
    Invalidate();
}

void THTMLRadioButton::UncheckSiblings()
{
    const TWinControl* parent = Parent();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* sibling = dynamic_cast<THTMLRadioButton*>(parent->Controls(i));
        if (sibling && sibling != this && sibling->groupIndex_ == groupIndex_)
            sibling->SetChecked(false);
    }
}

const TGlyphMetrics& THTMLRadioButton::GlyphMetrics(TButtonType type) const { return RadioGlyphMetrics(type); }

void THTMLRadioButton::DrawGlyph(TCanvas& canvas, const TRect& r)
{
    DrawRadioGlyph(canvas, ButtonType(), r, {checked_, Down(), Enabled(), CheckColor()});
}

void THTMLRadioButton::DoEnter()
{
    const TLiveness alive = Liveness();
    TCustomHTMLGlyphControl::DoEnter();
    if (alive)
        SetChecked(true);
}

} // namespace htmlbtns
