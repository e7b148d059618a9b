/*
 * Gives the glyph control its streamed description, its setters, and the shared pieces that
 * drawing and accessibility read. Most setters store a changed value and invalidate. Layout
 * combines the descendant's GlyphMetrics for the current style with the alignment, the vertical
 * place and the client size. CaptionLook gathers the caption settings, and AccessibleLinks lays
 * the caption out in Layout().Caption, as the drawing does. Images and PictureContainer are
 * referred components, cleared on their removal notice.
 */
#include "HTMLGlyphControl.h"

#include "CaptionLinks.h"
#include "CaptionPictureCache.h"

#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/TextFormat.h"
#include "platform/graphics/ImageList.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TCustomHTMLGlyphControl::StaticClass()
{
    using T = TCustomHTMLGlyphControl;
    // Built once, on the first call. StoredAlways marks Alignment, ButtonType, Caption and
    // ReturnIsTab, which take no default value here.
    static const TClassInfo info =
        TClassBuilder<T, TCustomControl>("TCustomHTMLGlyphControl")
            .Enum("Alignment", &T::Alignment, &T::SetAlignment)
            .StoredAlways()
            .Enum("ButtonType", &T::ButtonType, &T::SetButtonType)
            .StoredAlways()
            .Enum("ButtonVertAlign", &T::ButtonVertAlign, &T::SetButtonVertAlign, tlTop)
            .String("Caption", &T::Caption, &T::SetCaption)
            .StoredAlways()
            .Color("CheckColor", &T::CheckColor, &T::SetCheckColor, clBlack)
            // Stored whenever it is the control's own: a reader gives the control
            // its parent, and so the parent's colour, before it reads the colour.
            .Color("Color", &T::Color, &T::SetColor)
            .StoredIf(&T::IsColorStored)
            .Bool("Down", &T::Down, &T::SetDown, false)
            .NamedInt("DragCursor", &T::DragCursor, &T::SetDragCursor, CursorIdents(), crDrag)
            .Enum("DragMode", &T::DragMode, &T::SetDragMode, dmManual)
            .Bool("Ellipsis", &T::Ellipsis, &T::SetEllipsis, false)
            .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
            .Object("Font", &T::Font, &T::SetFont)
            .StoredIf(&T::IsFontStored)
            .Reference("Images", &T::Images, &T::SetImages)
            .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, true)
            .Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true)
            .Reference("PictureContainer", &T::PictureContainer, &T::SetPictureContainer)
            .Reference("PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
            .Bool("ReturnIsTab", &T::ReturnIsTab, &T::SetReturnIsTab)
            .StoredAlways()
            .Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor, clGray)
            .Int("ShadowOffset", &T::ShadowOffset, &T::SetShadowOffset, 1)
            .Bool("ShowHint", &T::ShowHint, &T::SetShowHint)
            .StoredIf(&T::IsShowHintStored)
            .Int("TabOrder", &T::TabOrder, &T::SetTabOrder, -1)
            .Bool("TabStop", &T::TabStop, &T::SetTabStop, false)
            .Color("URLColor", &T::URLColor, &T::SetURLColor, clBlue)
            .Event("OnAnchorClick", &T::OnAnchorClick)
            .Event("OnAnchorEnter", &T::OnAnchorEnter)
            .Event("OnAnchorExit", &T::OnAnchorExit)
            .Event("OnClick", &T::OnClick)
            .Event("OnDragDrop", &T::OnDragDrop)
            .Event("OnDragOver", &T::OnDragOver)
            .Event("OnEndDrag", &T::OnEndDrag)
            .Event("OnKeyDown", &T::OnKeyDown)
            .Event("OnKeyPress", &T::OnKeyPress)
            .Event("OnKeyUp", &T::OnKeyUp)
            .Event("OnMouseDown", &T::OnMouseDown)
            .Event("OnMouseMove", &T::OnMouseMove)
            .Event("OnMouseUp", &T::OnMouseUp)
            .Build();
    return info;
}

TCustomHTMLGlyphControl::TCustomHTMLGlyphControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The initial size is 98 x 20 at the current position; LayOutGlyph places the glyph and
    // caption in this client area until the control is resized.
    SetBounds(Left(), Top(), 98, 20);
    // Its own colour until it follows a parent's.
    SetColor(clWindow);
    SetParentColor(true);
}

TCustomHTMLGlyphControl::~TCustomHTMLGlyphControl() = default;

// The cache is made on first use into pictureCache_; later calls return the same cache.
THTMLPictureCache& TCustomHTMLGlyphControl::PictureCache() { return MadePictureCache(pictureCache_); }

void TCustomHTMLGlyphControl::SetAlignment(TLeftRight value) { ChangeAndInvalidate(alignment_, value); }

void TCustomHTMLGlyphControl::SetButtonType(TButtonType value)
{
    buttonType_ = value;
    Invalidate();
}

void TCustomHTMLGlyphControl::SetButtonVertAlign(TTextLayout value) { ChangeAndInvalidate(buttonVertAlign_, value); }

void TCustomHTMLGlyphControl::SetCaption(const std::string& value)
{
    SetText(value);
    // Assigning caption_ stops Caption() from falling back to ClassName(), even when the value is
    // an empty string.
    caption_ = value;
    // A cache not yet made holds nothing from the old caption, so it is left unmade.
    if (pictureCache_)
        pictureCache_->CaptionChanged();
    AccessibleLinksChanged();
    Invalidate();
}

void TCustomHTMLGlyphControl::SetCheckColor(TColor value)
{
    checkColor_ = value;
    Repaint();
}

void TCustomHTMLGlyphControl::SetDown(bool value) { ChangeAndInvalidate(down_, value); }

void TCustomHTMLGlyphControl::SetEllipsis(bool value) { ChangeAndInvalidate(ellipsis_, value); }

void TCustomHTMLGlyphControl::SetImages(TCustomImageList* value)
{
    // There is no equality check, as in SetPictureContainer, so setting the same list invalidates
    // again.
    images_ = Referred(value);
    Invalidate();
}

void TCustomHTMLGlyphControl::SetPictureContainer(TPictureContainer* value)
{
    pictureContainer_ = Referred(value);
    Invalidate();
}

void TCustomHTMLGlyphControl::SetShadowColor(TColor value) { ChangeAndInvalidate(shadowColor_, value); }

void TCustomHTMLGlyphControl::SetShadowOffset(int value) { ChangeAndInvalidate(shadowOffset_, value); }

void TCustomHTMLGlyphControl::SetURLColor(TColor value) { ChangeAndInvalidate(urlColor_, value); }

void TCustomHTMLGlyphControl::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove) {
        // Clears each matching pointer before the base handling, so later draws do not reach the
        // removed component; a component held in both fields clears both.
        if (component == images_)
            images_ = nullptr;
        if (component == pictureContainer_)
            pictureContainer_ = nullptr;
    }
    TCustomControl::Notification(component, operation);
}

void TCustomHTMLGlyphControl::EnabledChanged()
{
    // Liveness is taken before the base call because that call may end the control's life;
    // Invalidate runs only if the control is still alive.
    const TLiveness alive = Liveness();
    TCustomControl::EnabledChanged();
    if (alive)
        Invalidate();
}

TGlyphLayout TCustomHTMLGlyphControl::Layout() const
{
    // GlyphMetrics is pure virtual here, so Layout must not run during this base's construction or
    // destruction. The result follows the current client size, for example 98 x 20 after
    // construction.
    return LayOutGlyph(GlyphMetrics(buttonType_), alignment_, buttonVertAlign_, ClientWidth(), ClientHeight());
}

TMarkupCaption TCustomHTMLGlyphControl::CaptionLook() const
{
    // Uses Caption(), so with no caption set the class name is what is cached and drawn. URLColor
    // gives the anchor colour, and the settings are gathered afresh on each call.
    return {images_, CaptionPictureCache(pictureCache_, Caption()), pictureContainer_, shadowOffset_, shadowColor_,
        urlColor_, ellipsis_};
}

MarkupRequest TCustomHTMLGlyphControl::CaptionRequest(const TRect& bounds) const
{
    // Built from the current properties on each call, so a request never keeps an old shadow,
    // colour or ellipsis setting.
    return CaptionLook().Request(bounds);
}

// Reads the same Caption() as the drawing, including the class-name fallback when no caption is
// set.
std::string TCustomHTMLGlyphControl::AccessibleName() { return CaptionLook().PlainText(Canvas(), Caption()); }

std::vector<TAccessibleLink> TCustomHTMLGlyphControl::AccessibleLinks()
{
    // Anchors are laid out in Layout().Caption at the current client size, so their places change
    // with resizing, alignment and glyph style; SetCaption signals a change through
    // AccessibleLinksChanged.
    return CaptionLinks(Canvas(), Caption(), CaptionRequest(Layout().Caption));
}

} // namespace htmlbtns
