#pragma once

#include "platform/components/Component.h"
#include "platform/components/Events.h"

#include <memory>
#include <string>
#include <vector>

namespace htmlbtns {

class TPopupMenu;

// One command of a menu, or a separator when its caption is "-". Its caption
// marks the accelerator with "&". Items hold sub-items, which they destroy
// with themselves; stored, each is a child of its parent item or menu.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value) { caption_ = value; }
    bool Checked() const { return checked_; }
    void SetChecked(bool value) { checked_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    // A key with modifiers, as a virtual key in the low byte and 0x2000 Shift,
    // 0x4000 Ctrl, 0x8000 Alt above it; 0 for none.
    int ShortCut() const { return shortCut_; }
    void SetShortCut(int value) { shortCut_ = value; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }
    // Appends item, taking it from the item that held it before.
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    // Fires OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

    void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TPopupMenu;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    int shortCut_ = 0;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TPopupMenu* menu_ = nullptr; // set on a menu's top item only
};

// A menu that a control shows on a right click or the context-menu key. Its
// items are the sub-items of Items.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TMenuItem& Items() { return *items_; }
    // Whether controls show the menu themselves on a right click.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool value) { autoPopup_ = value; }
    // The component that showed the menu last.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* value);

    // Fires OnPopup, then shows the menu with its top-left at the screen point
    // (X, Y) and returns once it closes; the chosen item's OnClick fires then.
    void Popup(int X, int Y);
    TNotifyEvent OnPopup;

    void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TMenuItem> items_;
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};

} // namespace htmlbtns
