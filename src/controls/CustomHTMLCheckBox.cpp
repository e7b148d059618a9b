#include "CustomHTMLCheckBox.h"

#include "CheckBoxGlyph.h"

#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

namespace {

// The glyph geometry of each style, by TButtonType: the standard frame and the
// drawn square are 13 x 13 (the square's dark edges one pixel outside its
// 12 x 12 fill), the bitmaps 20 x 20.
constexpr TGlyphMetrics kCheckBoxGlyphs[] = {
    // Width, Height, LeftInset, RightInset, TopInset, BottomInset, Space
    {13, 13, 0, 0, 4, 4, 17}, // btClassic
    {13, 13, 1, 0, 4, 3, 17}, // btBorland
    {13, 13, 0, 0, 4, 4, 17}, // btFlat
    {20, 20, 0, 1, 0, 0, 22}, // btOrlix
};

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

TCustomHTMLCheckBox::TCustomHTMLCheckBox(TComponent* AOwner) : TCustomHTMLGlyphControl(AOwner) {}

void TCustomHTMLCheckBox::SetState(TCheckBoxState value)
{
    if (value == state_)
        return;
    state_ = value;
    Click();
    const int width = ClientWidth();
    InvalidateRect(Alignment() == taRightJustify ? TRect{width - kGlyphStripWidth, 0, width, ClientHeight()}
                                                 : TRect{0, 0, kGlyphStripWidth, ClientHeight()});
    AccessibleStateChanged();
}

void TCustomHTMLCheckBox::SetChecked(bool value)
{
    SetState(value ? cbChecked : cbUnchecked);
    Invalidate();
}

void TCustomHTMLCheckBox::Toggle()
{
    SetChecked(state_ != cbChecked);
    Invalidate();
}

const TGlyphMetrics& TCustomHTMLCheckBox::GlyphMetrics(TButtonType type) const
{
    return kCheckBoxGlyphs[static_cast<int>(type)];
}

void TCustomHTMLCheckBox::DrawGlyph(TCanvas& canvas, const TRect& r)
{
    DrawCheckGlyph(canvas, ButtonType(), r, {state_, Down(), Enabled(), CheckColor()});
}

} // namespace htmlbtns
