/*
 * Holds menu items as a tree in which each item deletes its children, and shows a popup menu by
 * building a Qt menu from that tree on each Popup. The popup menu holds an unowned root item whose
 * children are its top-level items. Through GetParentComponent and SetParentComponent, streaming
 * sees those items with the menu as their parent. Popup fires OnPopup, builds a QMenu together
 * with a map from each action to its item, runs the menu and clicks the item behind the chosen
 * action.
 */
#include "Menus.h"

#include "KeyCodes.h"

#include "platform/QtText.h"
#include "platform/components/Unlist.h"
#include "platform/streaming/ClassBuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>

#include <map>

namespace htmlbtns {

namespace {

QKeySequence KeySequenceOf(int shortCut)
{
    // The low byte is the virtual key, and bits 0x2000, 0x4000 and 0x8000 add Shift, Control and
    // Alt. So 0x4000 with 'S' gives Ctrl+S, and a key with no Qt code gives an empty sequence,
    // which sets no shortcut.
    const int key = QtKeyOf(shortCut & 0xFF);
    if (key == 0)
        return {};
    struct Modifier {
        int Bit;
        Qt::KeyboardModifier Qt;
    };
    static constexpr Modifier modifiers[] = {
        {0x2000, Qt::ShiftModifier}, {0x4000, Qt::ControlModifier}, {0x8000, Qt::AltModifier}};
    Qt::KeyboardModifiers held;
    for (const Modifier& m : modifiers)
        if (shortCut & m.Bit)
            held |= m.Qt;
    return QKeySequence(QKeyCombination(held, static_cast<Qt::Key>(key)));
}

// Fills menu with the visible sub-items of item, noting which action stands for which item.
void AddItems(QMenu& menu, const TMenuItem& item, std::map<const QAction*, TMenuItem*>& chosen)
{
    for (int i = 0; i < item.Count(); ++i) {
        TMenuItem* sub = item.Items(i);
        // Hidden items are left out entirely, and a line item becomes a separator.
        if (!sub->Visible())
            continue;
        if (sub->IsLine()) {
            menu.addSeparator();
            continue;
        }
        // "&" marks the accelerator in both worlds, and "&&" a plain "&".
        const QString caption = AnsiToQString(sub->Caption());
        // An item with sub-items becomes a submenu and is not entered in chosen, so it cannot
        // itself be clicked.
        if (sub->Count() > 0) {
            QMenu* subMenu = menu.addMenu(caption);
            subMenu->setEnabled(sub->Enabled());
            AddItems(*subMenu, *sub, chosen);
            continue;
        }
        QAction* action = menu.addAction(caption);
        action->setEnabled(sub->Enabled());
        // Only a checked item is made checkable, so unchecked items become plain actions.
        action->setCheckable(sub->Checked());
        action->setChecked(sub->Checked());
        action->setShortcut(KeySequenceOf(sub->ShortCut()));
        chosen[action] = sub;
    }
}

} // namespace

const TClassInfo& TMenuItem::StaticClass()
{
    using T = TMenuItem;
    static const TClassInfo info = TClassBuilder<T, TComponent>("TMenuItem")
                                       .String("Caption", &T::Caption, &T::SetCaption, "")
                                       .Bool("Checked", &T::Checked, &T::SetChecked, false)
                                       .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
                                       .Int("ShortCut", &T::ShortCut, &T::SetShortCut, 0)
                                       .Bool("Visible", &T::Visible, &T::SetVisible, true)
                                       .Event("OnClick", &T::OnClick)
                                       .Build();
    return info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) { }

TMenuItem::~TMenuItem()
{
    Destroying();
    // Deleting a child runs its destructor, which calls Remove on this item and takes the child
    // out of items_, so the loop works the list down to empty.
    while (!items_.empty())
        delete items_.back(); // each leaves items_ as it goes
    if (parent_)
        parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item == this)
        return;
    // An item has one parent, so adding it moves it away from any earlier one. A null item and the
    // item itself are ignored.
    if (item->parent_)
        item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    // Items that are not this item's children are ignored, so removing an item twice does nothing.
    if (!item || item->parent_ != this)
        return;
    Unlist(items_, item);
    item->parent_ = nullptr;
}

void TMenuItem::Click() { OnClick(this); }

void TMenuItem::GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root)
{
    // Only children owned by root are passed to proc; items owned by another component are
    // skipped.
    for (TMenuItem* item : items_)
        if (item->Owner() == &root)
            proc(*item);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // Top-level items hang under the menu's root item, so for them the menu itself is reported as
    // the parent, which matches SetParentComponent.
    if (parent_ && parent_->menu_)
        return parent_->menu_;
    return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // A menu as parent means its root item; a parent of any other type is ignored.
    if (auto* menu = dynamic_cast<TPopupMenu*>(parent))
        menu->Items().Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

const TClassInfo& TPopupMenu::StaticClass()
{
    using T = TPopupMenu;
    static const TClassInfo info = [] {
        // A stored menu holds its items: where the menu's class is known, so is theirs.
        RegisterClass(TMenuItem::StaticClass());
        return TClassBuilder<T, TComponent>("TPopupMenu")
            .Bool("AutoPopup", &T::AutoPopup, &T::SetAutoPopup, true)
            .Event("OnPopup", &T::OnPopup)
            .Build();
    }();
    return info;
}

// The root item has no owner and is held by the menu alone. menu_ marks it as the root for
// GetParentComponent.
TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr))
{
    items_->menu_ = this;
}

TPopupMenu::~TPopupMenu()
{
    Destroying();
    // The top item destroys the items, whoever owns them; each leaves its owner.
    items_.reset();
}

void TPopupMenu::GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root)
{
    items_->GetChildren(proc, root);
}

void TPopupMenu::SetPopupComponent(TComponent* value)
{
    if (value == popupComponent_)
        return;
    // The old component's free notification is dropped. Notification clears the pointer if the
    // current component is removed.
    if (popupComponent_)
        popupComponent_->RemoveFreeNotification(this);
    popupComponent_ = Referred(value);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupComponent_)
        popupComponent_ = nullptr;
}

void TPopupMenu::Popup(int X, int Y)
{
    // Liveness is taken before OnPopup, whose handler may destroy this menu, and it is checked
    // after each step that can run outside code.
    const TLiveness alive = Liveness();
    OnPopup(this);
    if (!alive)
        return;
    QMenu menu;
    std::map<const QAction*, TMenuItem*> chosen;
    AddItems(menu, *items_, chosen);
    // A menu with no visible items is not shown at all.
    if (menu.isEmpty())
        return;
    // exec blocks until the menu closes and returns the triggered action, or null when the menu is
    // dismissed.
    const QAction* action = menu.exec(QPoint(X, Y));
    if (!alive || !action)
        return;
    if (const auto found = chosen.find(action); found != chosen.end())
        found->second->Click();
}

} // namespace htmlbtns
