#pragma once

#include <htmlbtns/platform_export.h>

#include "ControlEvents.h"
#include "ControlTypes.h"
#include "Cursors.h"

#include "platform/Colors.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/accessibility/AccessibleLink.h"
#include "platform/components/Component.h"
#include "platform/components/Events.h"

#include <string>
#include <vector>

class QPainter;
class QRegion;
class QWidget;

namespace htmlbtns {

class TCanvas;
class TControlWidget;
class TDragSession;
class TPopupMenu;
class TWinControl;

// What a control tells assistive technology it is.
enum class TAccessibleRole {
    arDefault,
    arWindow,
    arStaticText,
    arLink,
    arCheckBox,
    arRadioButton,
    arPushButton,
    arGrouping
};
using enum TAccessibleRole;

// A visible control: a rectangle of its parent's client area with a font, a
// colour, a cursor and a click event, drawn by Paint. A Qt widget stands behind
// every control; a control without a parent is not shown.
//
// Font and colour follow the parent's while ParentFont and ParentColor are set;
// setting Font or Color clears them.
class HTMLBTNS_PLATFORM_EXPORT TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    // Windows store ClientWidth and ClientHeight in place of Width and Height.
    virtual bool StoresClientSize() const { return false; }
    // Font and Color are stored only while they are the control's own.
    bool IsFontStored() const { return !parentFont_; }
    bool IsColorStored() const { return !parentColor_; }

    // Hints: with ShowHint on, the short part of Hint (before a "|") shows as a
    // tooltip while the mouse rests over the control; an empty Hint shows the
    // nearest parent's. While ParentShowHint is set, ShowHint is the parent's;
    // setting ShowHint clears it. A window's ShowHint starts the chain.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value) { hint_ = value; }
    bool ShowHint() const;
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value);
    bool IsShowHintStored() const { return !parentShowHint_; }
    // The tooltip this control shows now: empty when it shows none.
    std::string ShownHint() const;

    // The menu a right click or the context-menu key shows over the control;
    // without one, the parent's shows. Cleared when the menu is destroyed.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value);

    // Drag and drop within a window. With DragMode dmAutomatic a left press
    // starts a drag (which then begins once the pointer moves past Qt's drag
    // distance) in place of the control's own press and click; otherwise only
    // BeginDrag does. While dragging, the control under the pointer hears
    // DragOver and the pointer shows DragCursor where it accepts, crNoDrop
    // elsewhere; a release over an accepting control drops there (DragDrop),
    // and the dragged control hears DoEndDrag however the drag ends.
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode value) { dragMode_ = value; }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor value) { dragCursor_ = value; }
    // Starts a drag of this control: at once, or once the pointer has moved
    // threshold pixels (Qt's drag distance when negative).
    void BeginDrag(bool immediate, int threshold = -1);
    // Ends this control's drag, dropping where the pointer is when drop is set.
    void EndDrag(bool drop);
    bool Dragging() const;

    // Where the control keeps itself in its parent's client area: along an
    // edge (taking that edge's full length) or over all of what the other
    // aligned controls leave. The parent places it again when either resizes.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int value) { helpContext_ = value; }

    // The platform's text of the control (a window's title, a button's text).
    const std::string& Text() const { return text_; }
    void SetText(const std::string& value);

    // Fires OnClick. A left button pressed and released over the control clicks
    // it: the press marks a click (the second press of a double click does not),
    // and the release runs Click when it lies in the client rectangle, right and
    // bottom edges excluded, before MouseUp.
    virtual void Click();
    // Marks the whole control for a later repaint, which first erases it with Color.
    void Invalidate();
    // Marks one rectangle of the client area, erased with Color before it is painted.
    void InvalidateRect(const TRect& r);
    // Paints the whole control before returning, erasing it first as every
    // paint does: the pixels are those of a fresh paint. A control that is not
    // shown is not painted.
    void Repaint();

    // While a control holds the mouse capture, the mouse's moves and its release
    // reach it wherever the pointer is. One control holds it at a time. Qt sends
    // a pressed button's moves and release to the widget it was pressed on, which
    // is when controls take the capture; the capture itself grabs nothing more.
    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

    // What assistive technology is told: the role, the name and, for check boxes
    // and radio buttons, the check state. The name is Text unless overridden.
    virtual TAccessibleRole AccessibleRole() const { return arDefault; }
    virtual std::string AccessibleName() { return text_; }
    virtual TCheckBoxState AccessibleCheckState() const { return cbUnchecked; }
    // A screen reader's press or toggle action: does what the user's click or
    // space key does, with the same events. Clicks unless overridden.
    virtual void AccessiblePress() { Click(); }
    // The links inside the control's caption, in reading order: children of
    // the control for assistive technology. None unless overridden.
    virtual std::vector<TAccessibleLink> AccessibleLinks() { return {}; }
    // A screen reader's press on one of them: what a click on that link does.
    // Presses the control unless overridden.
    virtual void AccessibleLinkPress(const TAccessibleLink& link);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    // The Qt widget behind the control, for the platform layer and tests.
    QWidget* Widget() const;

protected:
    // Draws the control on a canvas that has its font, with the brush in its
    // colour; an opaque control has been erased with its colour before, where
    // it is repainted.
    virtual void Paint(TCanvas& canvas);
    // The base operations fire OnMouseDown, OnMouseUp and OnMouseMove.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseEnter() { }
    virtual void MouseLeave() { }
    // After Font or Color changed, by a setter or through the parent.
    virtual void FontChanged();
    virtual void ColorChanged();
    // After Left, Top, Width or Height changed.
    virtual void BoundsChanged() { }
    // Drag events; the base operations fire OnStartDrag, OnDragOver (Accept
    // starts false, and true when a handler is assigned), OnDragDrop and OnEndDrag.
    virtual void DoStartDrag(TObject*& dragObject);
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    virtual void DragDrop(TObject* source, int x, int y);
    virtual void DoEndDrag(TObject* target, int x, int y);
    void Notification(TComponent* component, TOperation operation) override;
    // Puts the widget where the bounds say; top-level windows move differently.
    virtual void ApplyBounds();
    // Shows or hides the widget as Visible and the parent say.
    virtual void ApplyVisibility();
    // Called when the widget's window is closed (forms).
    virtual void Closed() { }
    // After Enabled changed; the base invalidates.
    virtual void EnabledChanged();
    // A character typed as an accelerator (Alt+letter, or a letter typed where
    // the focused control takes no text), offered by the window to each of its
    // controls until one handles it. Returns whether this one did.
    virtual bool DialogChar(char c);
    // Tell assistive technology that the check state or the name changed.
    void AccessibleStateChanged();
    void AccessibleNameChanged();
    // After the caption changed: the links are read again and assistive
    // technology is told which came and went.
    void AccessibleLinksChanged();

    // Whether painting first erases the control with its colour.
    void SetOpaque(bool value) { opaque_ = value; }

private:
    friend class TControlWidget;
    friend class TDragSession;
    friend class TWinControl;

    void ParentFontChanged();
    void ParentColorChanged();
    void PaintWidget(QPainter& painter, const QRegion& erase);
    void WidgetMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void WidgetMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void WidgetDestroyed() { widget_ = nullptr; }

    TControlWidget* widget_ = nullptr;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool opaque_ = true;
    bool clickPending_ = false;
    TCursor cursor_ = crDefault;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TPopupMenu* popupMenu_ = nullptr;
    TDragMode dragMode_ = dmManual;
    TCursor dragCursor_ = crDrag;
    TAlign align_ = alNone;
    int helpContext_ = 0;
    std::string text_;
};

} // namespace htmlbtns
