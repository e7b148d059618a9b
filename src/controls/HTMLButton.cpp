/*
 * Holds a markup push button's settings and keeps its look current: each setter stores a value and
 * invalidates or repaints, and DrawItem uses the new value at the next paint. The caption is kept
 * both as markup and as the window text. Each caption change tells the picture cache, if one was
 * made, and the accessibility links. Images and PictureContainer are referred components, and
 * their pointers are dropped on a removal notice. StaticClass gives the properties, defaults and
 * events that a description is read and written with.
 */
#include "HTMLButton.h"

#include "CaptionLinks.h"
#include "CaptionPictureCache.h"

#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/graphics/ImageList.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

namespace htmlbtns {

const TClassInfo& THTMLButton::StaticClass()
{
    using T = THTMLButton;
    // Built once, on the first call. The defaults given here match the field initialisers in the
    // header, for example Spacing 4, Margin -1 and ShadowOffset 1.
    static const TClassInfo info =
        TClassBuilder<T, TButton>("THTMLButton")
            .Bool("Cancel", &T::Cancel, &T::SetCancel, false)
            .String("Caption", &T::Caption, &T::SetCaption)
            .Bool("Default", &T::Default, &T::SetDefault, false)
            .NamedInt("DragCursor", &T::DragCursor, &T::SetDragCursor, CursorIdents(), crDrag)
            .Enum("DragMode", &T::DragMode, &T::SetDragMode, dmManual)
            .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
            .Object("Font", &T::Font, &T::SetFont)
            .StoredIf(&T::IsFontStored)
            .Int("ModalResult", &T::ModalResult, &T::SetModalResult, 0)
            .Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true)
            .Bool("ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint, true)
            .Reference("PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
            .Bool("ShowHint", &T::ShowHint, &T::SetShowHint)
            .StoredIf(&T::IsShowHintStored)
            .Int("TabOrder", &T::TabOrder, &T::SetTabOrder, -1)
            .Bool("TabStop", &T::TabStop, &T::SetTabStop, true)
            .Bool("Visible", &T::Visible, &T::SetVisible, true)
            .Event("OnClick", &T::OnClick)
            .Event("OnDragDrop", &T::OnDragDrop)
            .Event("OnDragOver", &T::OnDragOver)
            .Event("OnEndDrag", &T::OnEndDrag)
            .Event("OnEnter", &T::OnEnter)
            .Event("OnExit", &T::OnExit)
            .Event("OnKeyDown", &T::OnKeyDown)
            .Event("OnKeyPress", &T::OnKeyPress)
            .Event("OnKeyUp", &T::OnKeyUp)
            .Event("OnMouseDown", &T::OnMouseDown)
            .Event("OnMouseMove", &T::OnMouseMove)
            .Event("OnMouseUp", &T::OnMouseUp)
            .Event("OnStartDrag", &T::OnStartDrag)
            .Color("Color", &T::Color, &T::SetColor, clBtnFace)
            .Color("DownColor", &T::DownColor, &T::SetDownColor, clBtnFace)
            .Bool("Ellipsis", &T::Ellipsis, &T::SetEllipsis, false)
            .Bool("Flat", &T::Flat, &T::SetFlat, false)
            .Color("HoverColor", &T::HoverColor, &T::SetHoverColor, clBtnFace)
            .Reference("Images", &T::Images, &T::SetImages)
            .Enum("Layout", &T::Layout, &T::SetLayout, blGlyphLeft)
            .Int("Margin", &T::Margin, &T::SetMargin, -1)
            .Reference("PictureContainer", &T::PictureContainer, &T::SetPictureContainer)
            .Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor, clGray)
            .Int("ShadowOffset", &T::ShadowOffset, &T::SetShadowOffset, 1)
            .Enum("Style", &T::Style, &T::SetStyle, bsAutoDetect)
            .Int("Spacing", &T::Spacing, &T::SetSpacing, 4)
            .Build();
    return info;
}

THTMLButton::THTMLButton(TComponent* AOwner) : TButton(AOwner) { }

THTMLButton::~THTMLButton() = default;

// The cache is made on first use into pictureCache_, which stays empty until then; later calls
// return the same cache.
THTMLPictureCache& THTMLButton::PictureCache() { return MadePictureCache(pictureCache_); }

// There is no equality check, so setting the same caption still renews the cache's caption state
// and the links, and invalidates.
void THTMLButton::SetCaption(const std::string& value)
{
    SetText(value);
    caption_ = value;
    // A cache not yet made holds nothing from the old caption, so it is left unmade.
    if (pictureCache_)
        pictureCache_->CaptionChanged();
    AccessibleLinksChanged();
    Invalidate();
}

std::string THTMLButton::AccessibleName() { return CaptionLook().PlainText(Canvas(), caption_); }

std::vector<TAccessibleLink> THTMLButton::AccessibleLinks()
{
    TCanvas& canvas = Canvas();
    // The links are laid out in the unpressed caption bounds, so their places match the button at
    // rest, not while it is held down.
    return CaptionLinks(canvas, caption_, CaptionLook().Request(CaptionBounds(canvas, false)));
}

TMarkupCaption THTMLButton::CaptionLook() const
{
    // The anchor colour is fixed at clBlue, since this button has no URLColor property; the
    // caption settings are gathered afresh on each call.
    return {images_, CaptionPictureCache(pictureCache_, caption_), pictureContainer_, shadowOffset_, shadowColor_,
        clBlue, ellipsis_};
}

void THTMLButton::SetColor(TColor value) { ChangeAndInvalidate(color_, value); }

void THTMLButton::SetEllipsis(bool value) { ChangeAndInvalidate(ellipsis_, value); }

void THTMLButton::SetFlat(bool value) { ChangeAndInvalidate(flat_, value); }

void THTMLButton::SetImages(TCustomImageList* value)
{
    // Unlike most setters there is no equality check, so setting the same list repaints again.
    images_ = Referred(value);
    Repaint();
}

void THTMLButton::SetPictureContainer(TPictureContainer* value)
{
    pictureContainer_ = Referred(value);
    Invalidate();
}

void THTMLButton::SetShadowColor(TColor value) { ChangeAndInvalidate(shadowColor_, value); }

void THTMLButton::SetShadowOffset(int value) { ChangeAndInvalidate(shadowOffset_, value); }

void THTMLButton::SetLayout(TButtonLayout value) { ChangeAndInvalidate(layout_, value); }

void THTMLButton::SetMargin(int value)
{
    if (value >= -1)
        ChangeAndInvalidate(margin_, value);
}

void THTMLButton::SetStyle(TButtonStyle value) { ChangeAndInvalidate(style_, value); }

void THTMLButton::SetSpacing(int value) { ChangeAndInvalidate(spacing_, value); }

void THTMLButton::SetButtonStyle(bool isDefault)
{
    // Returns early when the look is unchanged, so repeated calls with the same flag do not
    // repaint.
    if (isDefault == drawAsDefault_)
        return;
    drawAsDefault_ = isDefault;
    Repaint();
}

void THTMLButton::Notification(TComponent* component, TOperation operation)
{
    // Clears each matching pointer so later draws do not reach the removed component; a component
    // held in both fields clears both. The base class is told afterwards.
    if (operation == opRemove) {
        if (component == images_)
            images_ = nullptr;
        if (component == pictureContainer_)
            pictureContainer_ = nullptr;
    }
    TButton::Notification(component, operation);
}

void THTMLButton::FontChanged()
{
    // The base class handles the new font first; the invalidate then redraws the caption, which
    // DrawButtonCaption draws with Font().
    TButton::FontChanged();
    Invalidate();
}

void THTMLButton::EnabledChanged()
{
    // Liveness is taken before the base call because that call may end the button's life;
    // Invalidate runs only if the button is still alive.
    const TLiveness alive = Liveness();
    TButton::EnabledChanged();
    if (alive)
        Invalidate();
}

// Every button follows the mouse; only the flat face shows it.
void THTMLButton::MouseEnter()
{
    // hovered_ is set before the base call, so anything the base call runs already sees the new
    // state.
    hovered_ = true;
    TButton::MouseEnter();
    Invalidate();
}

void THTMLButton::MouseLeave()
{
    // This is cleared before the base call for the same reason; the invalidate then redraws the
    // flat face without its hover fill and edge.
    hovered_ = false;
    TButton::MouseLeave();
    Invalidate();
}

} // namespace htmlbtns
