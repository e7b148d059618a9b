/*
 * Keeps the tree of owned components and each owner's name index in step, and tears the tree down
 * in a fixed order. InsertComponent and RemoveComponent are the only places that change owner_,
 * components_ and the name index together, and each tells the owner through Notification.
 * Destruction first marks the whole owned subtree as destroying, so every Liveness taken from it
 * reads false. It then tells each component registered through FreeNotification, deletes owned
 * components newest first, and finally leaves its own owner.
 */
#include "Component.h"

#include "Exceptions.h"
#include "NameIndex.h"
#include "Unlist.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Reader.h"

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TComponent::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TComponent, TPersistent>("TComponent")
                                       .Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
                                       .Build();
    return info;
}

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Whoever asked to hear of this component's end hears it now, and forgets it.
    while (!freeNotifies_.empty()) {
        // Popped before the other one is told, so the loop still ends if that one's Notification
        // changes this component's list.
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        other->DropFreeNotify(this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        ListIndexError(index);
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!owner_)
        return -1;
    const auto& list = owner_->components_;
    // An owned component is always in its owner's list, so the search never reaches list.end()
    // here.
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    // Without an index (nothing owned yet) or with an empty name the answer is null, so unnamed
    // components are never found.
    return names_ && !name.empty() ? names_->Find(name) : nullptr;
}

bool TComponent::IsValidName(std::string_view name)
{
    if (name.empty())
        return true;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    // "Button1" and "_x" pass; "1st" fails here, and "my-btn" fails below.
    if (!isLetter(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

void TComponent::SetName(const std::string& name)
{
    if (name == name_)
        return;
    if (!IsValidName(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    if (!owner_) {
        name_ = name;
        return;
    }
    // Renaming only in letter case finds this component itself, which is allowed. The old entry
    // goes before the new one is added.
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this)
        throw EComponentError("A component named " + name + " already exists");
    owner_->names_->Remove(name_, this);
    name_ = name;
    owner_->names_->Add(name_, this);
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->owner_ == this)
        return;
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    // Checked against this owner's index only; an empty name never conflicts.
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("A component named " + component->name_ + " already exists");
    components_.push_back(component);
    component->owner_ = this;
    // Made on the first insert even for an unnamed component, so SetName and RemoveComponent can
    // use names_ unchecked for any owned component.
    if (!names_)
        names_ = std::make_unique<TNameIndex>();
    names_->Add(component->name_, component);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->owner_ != this)
        return;
    // The owner hears of it while the component still exists; whoever else holds
    // a pointer asked to hear of its end and keeps it until then.
    Notification(component, opRemove);
    Unlist(components_, component);
    names_->Remove(component->name_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Removing before delete tells this owner while the component still exists, and leaves its
        // owner_ null so its destructor skips RemoveComponent. Taking the last one first lets
        // Unlist find it at once.
        RemoveComponent(last);
        delete last;
    }
}

void TComponent::Destroying()
{
    // An owned component's own destructor calls this again; the guard makes that call do nothing.
    if (state_.Contains(csDestroying))
        return;
    state_.Include(csDestroying);
    life_.Expire();
    for (TComponent* c : components_)
        c->Destroying();
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    // Kept for a shared owner too: either may move to another owner later.
    AddFreeNotify(component);
    component->AddFreeNotify(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    DropFreeNotify(component);
    component->DropFreeNotify(this);
}

void TComponent::AddFreeNotify(TComponent* component)
{
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
}

void TComponent::DropFreeNotify(TComponent* component) { std::erase(freeNotifies_, component); }

// Passing the news on to every owned component would tell each of n siblings
// of every other one: quadratic. Those that refer to component asked for it.
void TComponent::Notification(TComponent*, TOperation) { }

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::ReadState(TReader& reader)
{
    reader.ReadProperties(*this);
    reader.ReadChildren(*this);
}

void TComponent::GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root)
{
    if (&root != this)
        return;
    // Only the root lists anything. A control is listed when it has no parent, or has this
    // component or a null as its parent.
    for (TComponent* c : components_)
        if (!c->HasParent() || c->GetParentComponent() == this || !c->GetParentComponent())
            proc(*c);
}

} // namespace htmlbtns
