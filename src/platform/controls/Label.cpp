/*
 * Implements a static text control whose size can follow its text. Changes to the caption, font,
 * accelerator display and AutoSize all go through AdjustBounds, which measures the text on a
 * throwaway image and resizes the control. Paint draws the caption with the alignment and prefix
 * flags, and with an engraved look when disabled. Measuring is held off while the control is
 * loading and run once from Loaded.
 */
#include "Label.h"

#include "platform/Canvas.h"
#include "platform/TextFormat.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <QImage>
#include <QPainter>

namespace htmlbtns {

const TClassInfo& TLabel::StaticClass()
{
    // Color and Font are written only when their StoredIf checks pass; ParentColor and ParentFont
    // default to true.
    static const TClassInfo info = TClassBuilder<TLabel, TControl>("TLabel")
                                       .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, taLeftJustify)
                                       .Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
                                       .String("Caption", &TLabel::Caption, &TLabel::SetCaption, "")
                                       .Color("Color", &TLabel::Color, &TLabel::SetColor)
                                       .StoredIf(&TLabel::IsColorStored)
                                       .Bool("Enabled", &TLabel::Enabled, &TLabel::SetEnabled, true)
                                       .Object("Font", &TLabel::Font, &TLabel::SetFont)
                                       .StoredIf(&TLabel::IsFontStored)
                                       .Bool("ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor, true)
                                       .Bool("ParentFont", &TLabel::ParentFont, &TLabel::SetParentFont, true)
                                       .Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
                                       .Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
                                       .Bool("Visible", &TLabel::Visible, &TLabel::SetVisible, true)
                                       .Event("OnClick", &TLabel::OnClick)
                                       .Build();
    return info;
}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 65, 17); }

namespace {
// The table is indexed by the alignment's numeric value, so entries 0, 1 and 2 give left, right
// and centred text.
constexpr TTextFormat kAlignmentFormat[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
}

// An empty caption still measures one line high.
std::string TLabel::ShownText() const { return caption_.empty() ? std::string(" ") : caption_; }

void TLabel::SetCaption(const std::string& value)
{
    if (value == caption_)
        return;
    caption_ = value;
    AdjustBounds();
    Invalidate();
    AccessibleNameChanged();
}

// With ShowAccelChar the name is the Visible part that ParsePrefixedText yields from the caption;
// otherwise it is the raw caption.
std::string TLabel::AccessibleName() { return showAccelChar_ ? ParsePrefixedText(caption_).Visible : caption_; }

void TLabel::SetAlignment(TAlignment value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    if (value == autoSize_)
        return;
    autoSize_ = value;
    // Turning AutoSize off keeps the current size, because AdjustBounds returns at once; turning
    // it on resizes straight away.
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool value)
{
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    // Whether "&" is treated as a prefix changes the measured text, so the bounds are recomputed
    // as well as repainted.
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    if (value == transparent_)
        return;
    transparent_ = value;
    // A transparent label stops reporting itself as opaque, so whatever lies behind it is not
    // assumed to be covered.
    SetOpaque(!value);
    Invalidate();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    // After the base class has handled the new font, the text is measured again in that font.
    AdjustBounds();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    // During loading the measurement is skipped; Loaded runs it once, after the properties have
    // been set.
    if (!autoSize_ || ComponentState().Contains(csLoading))
        return;
    // Measuring needs a painter with the font but draws nothing, so a 1 by 1 image is enough.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.SetFont(Font());
    TRect r;
    // DT_CALCRECT only fills r with the text's extent. Tabs and prefixes use the same flags as
    // Paint so that the size matches what is drawn.
    canvas.DrawTextEx(ShownText(), r, DT_CALCRECT | DT_EXPANDTABS | (showAccelChar_ ? 0 : DT_NOPREFIX));
    // The side that the alignment holds stays where it is.
    int left = Left();
    // A right-justified label 100 wide whose text measures 60 moves right by 40, keeping its right
    // edge in place; a centred one moves by 20.
    if (alignment_ == taRightJustify)
        left += Width() - r.Width();
    else if (alignment_ == taCenter)
        left += (Width() - r.Width()) / 2;
    SetBounds(left, Top(), r.Width(), r.Height());
}

void TLabel::Paint(TCanvas& canvas)
{
    TRect r = ClientRect();
    const TTextFormat format =
        DT_EXPANDTABS | kAlignmentFormat[static_cast<int>(alignment_)] | (showAccelChar_ ? 0 : DT_NOPREFIX);
    // Text is drawn without filling its background, so only the glyphs land on what is already
    // there.
    canvas.SetBackgroundTransparent(true);
    if (!Enabled()) {
        // Disabled text looks engraved: a light copy below right, the shadow on top.
        TRect offset = r.Offset(1, 1);
        canvas.Font().SetColor(clBtnHighlight);
        canvas.DrawTextEx(caption_, offset, format);
        canvas.Font().SetColor(clBtnShadow);
    }
    // Paint draws caption_ itself, so an empty caption draws nothing even though it measures one
    // line high. When disabled, this copy is shadow-coloured and lies over the highlight.
    canvas.DrawTextEx(caption_, r, format);
}

} // namespace htmlbtns
