#pragma once

#include <htmlbtns/platform_export.h>

#include "CustomControl.h"

namespace htmlbtns {

// What a window's modal result is set to; 0 is none.
using TModalResult = int;

// The state a push button is drawn in, as each draw request brings it.
struct TOwnerDrawState {
    bool Selected = false; // pressed: the mouse or the space bar holds it down
    bool Disabled = false;
    bool Focus = false;
};

// A push button that its descendant draws in full (DrawItem). The button keeps
// the behaviour: the keyboard focus (a press takes it), the pressed state while
// the left button is held over it or the space bar is down, the click on
// release inside, Enter on the window's default button (or on the push button
// that has the focus) and Esc on its cancel button, the accelerator of its
// window text, and the modal result handed to the window before OnClick. A
// quick second press (a double click) presses and clicks it again.
//
// Each time the focus moves in the window, every push button is told whether
// it is now the one that Enter clicks (SetButtonStyle): the focused one, or,
// while no push button has the focus, the one whose Default is set.
class HTMLBTNS_PLATFORM_EXPORT TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult value) { modalResult_ = value; }

    // Whether the button is drawn pressed now.
    bool Pressed() const { return pressed_; }

    // The window that holds the button takes its ModalResult, then OnClick fires.
    void Click() override;

    // Told whether Enter now clicks this button; the base does nothing.
    virtual void SetButtonStyle(bool isDefault);

    TAccessibleRole AccessibleRole() const override { return arPushButton; }
    std::string AccessibleName() override;

protected:
    // Draws the whole button in the given state; runs for every paint.
    virtual void DrawItem(TCanvas& canvas, const TOwnerDrawState& state) = 0;

    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyUp(int& key, TShiftState shift) override;
    bool DialogChar(char c) override;
    bool DialogKey(int key, TShiftState shift) override;
    void FocusMoved(TWinControl* active) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void SetPressed(bool value);

    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = 0;
    bool pressed_ = false;
    // The left button went down on the button and is still held.
    bool tracking_ = false;
    // That press was the second of a double click, which the base does not
    // count as a click: the release clicks here instead.
    bool doublePress_ = false;
};

} // namespace htmlbtns
