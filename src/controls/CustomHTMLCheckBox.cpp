/*
 * Implements the check box on top of the glyph control base: its streamed class description, its
 * three-state value, and its glyph, drawn by the shared check box glyph helpers. Changing the
 * state fires Click, then repaints only the glyph strip on the side set by Alignment. SetChecked
 * and Toggle go through SetState, then repaint the whole control.
 */
#include "CustomHTMLCheckBox.h"

#include "CheckBoxGlyph.h"

#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

namespace {

// The strip that holds the glyph, on its side of the control.
constexpr int kGlyphStripWidth = 20;

} // namespace

const TClassInfo& TCustomHTMLCheckBox::StaticClass()
{
    using T = TCustomHTMLCheckBox;
    static const TClassInfo info = TClassBuilder<T, TCustomHTMLGlyphControl>("TCustomHTMLCheckBox")
                                       .Enum("State", &T::State, &T::SetState, cbUnchecked)
                                       // The radio button does not publish it.
                                       .Bool("Visible", &T::Visible, &T::SetVisible, true)
                                       .Build();
    return info;
}

TCustomHTMLCheckBox::TCustomHTMLCheckBox(TComponent* AOwner) : TCustomHTMLGlyphControl(AOwner) { }

void TCustomHTMLCheckBox::SetState(TCheckBoxState value)
{
    if (value == state_)
        return;
    state_ = value;
    // The token is taken before Click, which can lead to the control being freed; afterwards it
    // tells whether members may still be used.
    const TLiveness alive = Liveness();
    Click();
    if (!alive)
        return;
    const int width = ClientWidth();
    // With right alignment and a client width of 100, the strip runs from x 80 to 100; otherwise
    // it runs from 0 to 20.
    InvalidateRect(Alignment() == taRightJustify ? TRect{width - kGlyphStripWidth, 0, width, ClientHeight()}
                                                 : TRect{0, 0, kGlyphStripWidth, ClientHeight()});
    AccessibleStateChanged();
}

void TCustomHTMLCheckBox::SetChecked(bool value)
{
    const TLiveness alive = Liveness();
    SetState(value ? cbChecked : cbUnchecked);
    if (alive)
        Invalidate();
}

void TCustomHTMLCheckBox::Toggle()
{
    const TLiveness alive = Liveness();
    SetChecked(state_ != cbChecked);
    if (alive)
        Invalidate();
}

const TGlyphMetrics& TCustomHTMLCheckBox::GlyphMetrics(TButtonType type) const { return CheckBoxGlyphMetrics(type); }

void TCustomHTMLCheckBox::DrawGlyph(TCanvas& canvas, const TRect& r)
{
    DrawCheckGlyph(canvas, ButtonType(), r, {state_, Down(), Enabled(), CheckColor()});
}

} // namespace htmlbtns
