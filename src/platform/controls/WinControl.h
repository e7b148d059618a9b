#pragma once

#include <htmlbtns/platform_export.h>

#include "Control.h"

#include <vector>

namespace htmlbtns {

// A control that holds other controls and can take the keyboard focus. Its
// children take its font and colour while their ParentFont and ParentColor are
// set, and are destroyed with it.
//
// Focus: the topmost parent (the window) keeps one active control. SetFocus
// makes a control the active one, running DoExit on the one before and DoEnter
// on it before it returns, and gives it the keyboard focus. The window's Tab
// key moves the focus to the next control in tab order that is a tab stop and
// can take the focus; Shift+Tab to the one before. The arrow keys move it as a
// dialog does, among every control that can take the focus, tab stop or not:
// Right and Down to the next in tab order, Left and Up to the one before.
//
// Keys go to the focused control: KeyDown, then for a typed character either
// the window's accelerators (DialogChar, when the control takes no text or Alt
// is held) or KeyPress; KeyUp on release. Tab, and the arrow keys unless the
// control wants them, go to the window first and reach no KeyDown.
class HTMLBTNS_PLATFORM_EXPORT TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;

    // Stored below this control: its children owned by the root.
    void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root) override;

    // Whether Tab stops at this control.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    // The place among the parent's windowed controls in tab order, from 0; -1
    // without a parent. A value out of range puts the control last.
    int TabOrder() const;
    void SetTabOrder(int value);

    // True when this control and every parent below the window are visible and
    // enabled, and the topmost parent is a window.
    bool CanFocus() const;
    // Whether this is its window's active control.
    bool Focused() const;
    // Makes this the active control and gives it the keyboard focus; does
    // nothing when it cannot take the focus.
    void SetFocus();
    // The next control after current in the tab order of this control's
    // descendants (before it when goForward is false), wrapping around: one
    // that can take the focus and, when checkTabStop is set, is a tab stop.
    // Null when there is none other than current.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    // Focuses what FindNextControl finds.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    // The window's active control (asked of the window), or null.
    TWinControl* ActiveControl() const { return activeControl_; }

    // The three-dimensional look, kept for descriptions (the look is the
    // desktop's). While ParentCtl3D is set it is the parent's; setting Ctl3D
    // clears it.
    bool Ctl3D() const { return parentCtl3D_ && Parent() ? Parent()->Ctl3D() : ctl3D_; }
    void SetCtl3D(bool value);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool value);
    bool IsCtl3DStored() const { return !parentCtl3D_; }

    // Places the children whose Align is set: those along the top, the
    // bottom, the left and the right edges in turn, each taking what the ones
    // before left, then those that fill the rest. While the control is read
    // from a description, not until it is loaded: the children's places as
    // stored decide their order.
    void AlignControls();

    // Queues a key press for this control, handled after the current event like
    // a key the user typed.
    void PostKeyDown(int key);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void Loaded() override;
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    // Offers c to the children in turn.
    bool DialogChar(char c) override;
    // Enter or Esc that the focused control left as it was, offered by the
    // window to its windowed controls in turn (default and cancel buttons).
    // Returns whether one handled it.
    virtual bool DialogKey(int key, TShiftState shift);
    // Told to every windowed control of the window after the focus moved to
    // active (null: no control has it).
    virtual void FocusMoved(TWinControl* active);

    // Focus entry and exit; the base operations fire OnEnter and OnExit.
    virtual void DoEnter();
    virtual void DoExit();
    // The base operations fire OnKeyDown, OnKeyUp and OnKeyPress.
    virtual void KeyDown(int& key, TShiftState shift);
    virtual void KeyUp(int& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // Whether typed characters are the control's own text (an edit box) rather
    // than accelerators of the window.
    virtual bool WantsChars() const { return false; }
    // Whether the arrow keys are the control's own (to move within it) rather
    // than the window's focus navigation.
    virtual bool WantsArrows() const { return false; }

private:
    friend class TControl;
    friend class TControlWidget;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    TWinControl* Root();
    const TWinControl* Root() const;
    void SetActiveControl(TWinControl* control);
    void AddTabOrderList(std::vector<TWinControl*>& list) const;
    bool Contains(const TControl* control) const;
    void WidgetKeyDown(int key, TShiftState shift, char typed);
    void WidgetKeyUp(int key, TShiftState shift);
    void WidgetFocusIn();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    TWinControl* activeControl_ = nullptr;
    bool tabStop_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    bool aligning_ = false;
};

} // namespace htmlbtns
