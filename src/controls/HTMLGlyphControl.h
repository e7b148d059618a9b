#pragma once

#include <htmlbtns/controls_export.h>

#include "ButtonType.h"
#include "markup/DrawMarkup.h"
#include "GlyphLayout.h"
#include "MarkupCaption.h"

#include "platform/controls/CustomControl.h"

#include <memory>
#include <optional>
#include <string>

namespace htmlbtns {

class TCustomImageList;
class THTMLPictureCache;
class TPictureContainer;

// A windowed control that shows a glyph beside a caption written in markup:
// what the HTML check box and the HTML radio button share. A descendant gives
// the glyph's geometry (GlyphMetrics), draws the glyph (DrawGlyph) and says what
// the user's click, space key or accelerator does (Activate); this class paints
// the caption and the focus rectangle, finds and opens the caption's anchors,
// and handles the mouse, the keys and the focus.
//
// HasFocus is the control's own view of the focus: set on focus entry or on the
// first press (which focuses the control), cleared on exit. While it is off,
// anchors neither respond nor show the hand cursor, and no focus rectangle is
// drawn.
class HTMLBTNS_CONTROLS_EXPORT TCustomHTMLGlyphControl : public TCustomControl {
public:
    explicit TCustomHTMLGlyphControl(TComponent* AOwner);
    ~TCustomHTMLGlyphControl() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The glyph's side: taRightJustify puts it at the right, anything else at
    // the left.
    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight value);
    TButtonType ButtonType() const { return buttonType_; }
    // Invalidates even when the style does not change.
    void SetButtonType(TButtonType value);
    // The glyph's vertical place; the caption always starts near the top.
    TTextLayout ButtonVertAlign() const { return buttonVertAlign_; }
    void SetButtonVertAlign(TTextLayout value);
    // The caption's markup; the class's name until one is set. Setting it sets
    // the control's Text too.
    const std::string& Caption() const { return caption_ ? *caption_ : ClassName(); }
    void SetCaption(const std::string& value);
    // The colour of the tick or dot of the btBorland style; setting it repaints
    // at once, even when it does not change.
    TColor CheckColor() const { return checkColor_; }
    void SetCheckColor(TColor value);
    // The glyph is pressed: while a mouse button or the space key holds it.
    bool Down() const { return down_; }
    void SetDown(bool value);
    // The caption is one line cut with an ellipsis instead of wrapping.
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool value);
    // Referred to, not owned: cleared when the component is destroyed.
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* value);
    TPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TPictureContainer* value);
    // Enter moves the focus on as Tab does.
    bool ReturnIsTab() const { return returnIsTab_; }
    void SetReturnIsTab(bool value) { returnIsTab_ = value; }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int value);
    // The colour of anchor text.
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor value);

    bool HasFocus() const { return hasFocus_; }
    // The target for which OnAnchorEnter fired last.
    const std::string& LastAnchor() const { return lastAnchor_; }
    // The pictures the caption loaded from addresses; owned by the control.
    THTMLPictureCache& PictureCache();

    // The glyph's and the caption's rectangles for the current size, style and
    // alignment: what Paint draws and where AnchorAt looks.
    TGlyphLayout Layout() const;
    // The target of the caption's anchor under (x, y) in client coordinates,
    // or an empty string.
    std::string AnchorAt(int x, int y);

    // A press on an anchor whose target is not opened as a web or mail address.
    TAnchorClick OnAnchorClick;
    // The pointer moved onto an anchor, or straight onto another target.
    TAnchorClick OnAnchorEnter;
    // The pointer left the anchors; the anchor text is empty.
    TAnchorClick OnAnchorExit;

    // The caption as plain text: tags and accelerator marks removed, entities
    // decoded, line breaks as spaces.
    std::string AccessibleName() override;
    // Toggles a check box, selects a radio button, as the space key does.
    void AccessiblePress() override { Activate(); }
    // The caption's anchors where Paint draws them and AnchorAt finds them.
    std::vector<TAccessibleLink> AccessibleLinks() override;
    // Opens the anchor as a press on it does, without the focus it needs and
    // without the toggle that the mouse's release adds.
    void AccessibleLinkPress(const TAccessibleLink& link) override { OpenAnchor(link.Target); }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Paint(TCanvas& canvas) override;
    void EnabledChanged() override;
    bool DialogChar(char c) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyUp(int& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;

    // The glyph's size and place in each style.
    virtual const TGlyphMetrics& GlyphMetrics(TButtonType type) const = 0;
    // Draws the glyph of the current state into r, the glyph's rectangle.
    virtual void DrawGlyph(TCanvas& canvas, const TRect& r) = 0;
    // What a click or space release inside the control, or the caption's
    // accelerator, does.
    virtual void Activate() = 0;

    // DrawMarkup's inputs for the caption laid out in bounds, as Paint draws it.
    MarkupRequest CaptionRequest(const TRect& bounds) const;

private:
    // Stores a property's new value and repaints, when it differs.
    template <typename T>
    void ChangeAndInvalidate(T& field, T value)
    {
        if (value == field)
            return;
        field = value;
        Invalidate();
    }
    // A web or mail target goes to the desktop; any other, or one the desktop
    // is not given, to OnAnchorClick.
    void OpenAnchor(const std::string& target);
    // The caption's look from the control's properties.
    TMarkupCaption CaptionLook() const;
    // Draws the caption (twice, engraved, when disabled); returns the measure
    // of the last pass.
    MarkupResult DrawCaption(TCanvas& canvas, const TRect& bounds);

    bool down_ = false;
    bool hasFocus_ = false;
    TColor checkColor_ = clBlack;
    TButtonType buttonType_ = btClassic;
    bool returnIsTab_ = false;
    TCustomImageList* images_ = nullptr;
    std::string lastAnchor_;
    TColor urlColor_ = clBlue;
    mutable std::unique_ptr<THTMLPictureCache> pictureCache_; // made when first needed
    TTextLayout buttonVertAlign_ = tlTop;
    TLeftRight alignment_ = taLeftJustify;
    bool ellipsis_ = false;
    std::optional<std::string> caption_;
    TPictureContainer* pictureContainer_ = nullptr;
    int shadowOffset_ = 1;
    TColor shadowColor_ = clGray;
};

} // namespace htmlbtns
