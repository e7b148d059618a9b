/*
 * Implements a push button that its descendant paints, with the press, click, focus and dialog-key
 * behaviour kept here. Mouse presses set pressed_ and tracking_, the pointer's moves update
 * pressed_ while tracking, and the release clears both. A press marked by TControl clicks through
 * the base on release; the second press of a double click clicks from MouseUp here instead. Enter
 * and Esc arrive through DialogKey, and the window's focus moves arrive through FocusMoved.
 * Together they decide which button Enter clicks. Handlers that can run user code compare a
 * Liveness token taken beforehand and stop when it says the button is gone.
 */
#include "Button.h"

#include "Form.h"
#include "VirtualKeys.h"

#include "platform/TextFormat.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

namespace {

// Climbs the Parent chain to its root and returns that root only if it is a TForm, otherwise
// nullptr; control must not be null.
TForm* ParentForm(TControl* control)
{
    TControl* c = control;
    while (c->Parent())
        c = c->Parent();
    return dynamic_cast<TForm*>(c);
}

} // namespace

const TClassInfo& TButton::StaticClass()
{
    // Built on the first call only; TButton adds no streamed properties to those of
    // TCustomControl.
    static const TClassInfo info = TClassBuilder<TButton, TCustomControl>("TButton").Build();
    return info;
}

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner)
{
    // Keeps the position and gives a new button a 75 by 25 size.
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
}

void TButton::SetDefault(bool value)
{
    if (value == default_)
        return;
    default_ = value;
    // Enter's target changes only while no push button has the focus.
    if (TForm* form = ParentForm(this); form && !dynamic_cast<TButton*>(form->ActiveControl()))
        SetButtonStyle(value);
}

std::string TButton::AccessibleName() { return ParsePrefixedText(Text()).Visible; }

void TButton::Click()
{
    // The form gets the modal result before the base click fires OnClick, so a handler already
    // sees it; a button outside any form only fires OnClick.
    if (TForm* form = ParentForm(this))
        form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

// Descendants override this to change their look.
void TButton::SetButtonStyle(bool) { }

void TButton::SetPressed(bool value)
{
    if (value == pressed_)
        return;
    pressed_ = value;
    // Repaint paints before returning, so in MouseUp and KeyUp the released look is on screen
    // before Click runs its handlers.
    Repaint();
}

void TButton::Paint(TCanvas& canvas) { DrawItem(canvas, {pressed_, !Enabled(), Focused()}); }

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        // SetFocus can run other controls' exit handlers; if they end this button, the press goes
        // no further, not even to the base.
        const TLiveness alive = Liveness();
        SetFocus();
        if (!alive)
            return;
        tracking_ = true;
        // Example: the first press of a double click leaves the base's click mark and clicks on
        // release; the second carries ssDouble, so the base marks none and doublePress_ makes
        // MouseUp click, giving two clicks.
        doublePress_ = shift.Contains(ssDouble);
        SetPressed(true);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

// While the left button is held, the button looks pressed only with the pointer
// over it.
void TButton::MouseMove(TShiftState shift, int x, int y)
{
    if (tracking_)
        SetPressed(ClientRect().Contains({x, y}));
    TCustomControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && tracking_) {
        tracking_ = false;
        SetPressed(false);
        // The flag is copied and cleared before Click so a handler that re-enters the button finds
        // it reset.
        const bool clickHere = doublePress_;
        doublePress_ = false;
        const TLiveness alive = Liveness();
        if (clickHere && ClientRect().Contains({x, y}))
            Click();
        if (!alive)
            return;
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(int& key, TShiftState shift)
{
    // Auto-repeat sends KeyDown again; SetPressed returns at once for an unchanged value.
    if (key == VK_SPACE)
        SetPressed(true);
    TCustomControl::KeyDown(key, shift);
}

void TButton::KeyUp(int& key, TShiftState shift)
{
    // pressed_ is false if the space press never reached this button or DoExit cleared it, so such
    // a release does not click.
    if (key == VK_SPACE && pressed_) {
        SetPressed(false);
        const TLiveness alive = Liveness();
        Click();
        if (!alive)
            return;
    }
    TCustomControl::KeyUp(key, shift);
}

bool TButton::DialogChar(char c)
{
    // Unlike the check box, the accelerator clicks without moving the focus, and only while
    // CanFocus holds.
    if (IsTextAccelerator(c, Text()) && CanFocus()) {
        Click();
        return true;
    }
    return TCustomControl::DialogChar(c);
}

// Enter clicks the focused push button, or the default one while no push
// button has the focus; Esc clicks the cancel button.
bool TButton::DialogKey(int key, TShiftState shift)
{
    bool mine = false;
    if (key == VK_ESCAPE)
        mine = cancel_;
    else if (key == VK_RETURN) {
        const TForm* form = ParentForm(this);
        // Without a form, active is nullptr, which the cast leaves null, so a Default button still
        // takes Enter.
        TWinControl* active = form ? form->ActiveControl() : nullptr;
        mine = active == this || (default_ && !dynamic_cast<TButton*>(active));
    }
    if (mine && CanFocus()) {
        Click();
        return true;
    }
    return TCustomControl::DialogKey(key, shift);
}

void TButton::FocusMoved(TWinControl* active)
{
    // Uses the same rule as DialogKey's Enter, so the style shown matches the button Enter would
    // click.
    SetButtonStyle(active == this || (default_ && !dynamic_cast<TButton*>(active)));
    TCustomControl::FocusMoved(active);
}

void TButton::DoEnter()
{
    const TLiveness alive = Liveness();
    TCustomControl::DoEnter();
    // The focused look is painted at once, unless the base's OnEnter ended the button.
    if (alive)
        Repaint();
}

void TButton::DoExit()
{
    const TLiveness alive = Liveness();
    TCustomControl::DoExit();
    if (!alive)
        return;
    // Losing the focus lets go of a space bar held down.
    pressed_ = false;
    // Invalidate defers the repaint, unlike SetPressed, which repaints at once.
    Invalidate();
}

} // namespace htmlbtns
