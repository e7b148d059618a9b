#pragma once

#include <htmlbtns/controls_export.h>

#include "MarkupCaption.h"

#include "platform/controls/Button.h"

#include <memory>
#include <span>
#include <string>

namespace htmlbtns {

class TCustomImageList;
class THTMLPictureCache;
class TPictureContainer;

// Kept and stored for descriptions that name them; the drawing does not use them.
enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };
using enum TButtonStyle;
inline std::span<const char* const> EnumNames(TButtonStyle)
{
    static constexpr const char* names[] = {"bsAutoDetect", "bsWin31", "bsNew"};
    return names;
}
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TButtonLayout;
inline std::span<const char* const> EnumNames(TButtonLayout)
{
    static constexpr const char* names[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
    return names;
}

// A push button whose caption is markup, centred vertically. The platform's
// button gives all the behaviour (focus, pressing, Enter and Esc, the modal
// result, the click); this class draws the whole button in one of two faces:
// the style's raised face, or a flat face in its own colours that follows the
// mouse (Flat). Anchors in the caption are drawn but never clicked.
//
//   auto* ok = new THTMLButton(form);
//   ok->SetParent(form);
//   ok->SetCaption("<B>&OK</B> <IMG src=\"ok.png\">");
//   ok->SetDefault(true);
class HTMLBTNS_CONTROLS_EXPORT THTMLButton : public TButton {
public:
    explicit THTMLButton(TComponent* AOwner);
    ~THTMLButton() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The caption's markup; "THTMLButton" until one is set. Setting it sets the
    // window text too, whose "&" gives the accelerator.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    // The flat face's fill, and its fills while pressed and while the mouse is
    // over it. Only Color repaints; the other two show at the next draw.
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor DownColor() const { return downColor_; }
    void SetDownColor(TColor value) { downColor_ = value; }
    TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(TColor value) { hoverColor_ = value; }
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    // Referred to, not owned: cleared when the component is destroyed. Setting
    // Images repaints at once, PictureContainer later, even when unchanged.
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* value);
    TPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TPictureContainer* value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int value);
    // Stored only. Margin ignores values below -1.
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);

    // Whether the button shows itself as the one Enter clicks.
    bool DrawAsDefault() const { return drawAsDefault_; }
    // Repaints at once when the look changes.
    void SetButtonStyle(bool isDefault) override;
    bool Hovered() const { return hovered_; }
    THTMLPictureCache& PictureCache();

    // The caption as plain text.
    std::string AccessibleName() override;
    // The caption's anchors where they are drawn. A press on one clicks the
    // button, as the mouse does: the button's anchors lead nowhere.
    std::vector<TAccessibleLink> AccessibleLinks() override;

protected:
    void DrawItem(TCanvas& canvas, const TOwnerDrawState& state) override;
    void Notification(TComponent* component, TOperation operation) override;
    void FontChanged() override;
    void EnabledChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    template <typename T>
    void ChangeAndInvalidate(T& field, T value)
    {
        if (value == field)
            return;
        field = value;
        Invalidate();
    }
    // The two faces; both leave the brush in the colour behind the caption.
    void DrawFlatFace(TCanvas& canvas, TRect r, bool pressed) const;
    void DrawRaisedFace(TCanvas& canvas, TRect r, const TOwnerDrawState& state) const;
    void DrawButtonCaption(TCanvas& canvas, bool pressed) const;
    // Where the caption is laid out: centred vertically, moved while pressed.
    TRect CaptionBounds(TCanvas& canvas, bool pressed) const;
    // The settings the caption is drawn and read with.
    TMarkupCaption CaptionLook() const;

    TButtonStyle style_ = bsAutoDetect;
    TButtonLayout layout_ = blGlyphLeft;
    int spacing_ = 4;
    int margin_ = -1;
    mutable std::unique_ptr<THTMLPictureCache> pictureCache_; // made when first needed
    bool drawAsDefault_ = false;
    TCustomImageList* images_ = nullptr;
    bool ellipsis_ = false;
    std::string caption_ = "THTMLButton";
    TPictureContainer* pictureContainer_ = nullptr;
    bool flat_ = false;
    bool hovered_ = false;
    TColor color_ = clBtnFace;
    TColor downColor_ = clBtnFace;
    TColor hoverColor_ = clBtnFace;
    int shadowOffset_ = 1;
    TColor shadowColor_ = clGray;
};

} // namespace htmlbtns
