#pragma once

#include <htmlbtns/platform_export.h>

#include "Liveness.h"
#include "Object.h"
#include "Set.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace htmlbtns {

class TNameIndex;
class TReader;

enum class TOperation { opInsert, opRemove };
using enum TOperation;

enum class TComponentStateItem { csLoading, csReading, csDestroying };
using enum TComponentStateItem;
using TComponentState = TSet<TComponentStateItem>;

// A named object with an owner. An owner destroys the components it owns when it
// is destroyed, and is told itself when one of them is inserted or removed
// (Notification). A component that refers to another asks to be told of its
// end (FreeNotification), whether or not they share an owner: owners change,
// and a reference must not outlive what it refers to. Nobody else is told, so
// that an owner of many components makes and destroys them in linear time.
//
// Owned components are created with new and belong to their owner from then on.
class HTMLBTNS_PLATFORM_EXPORT TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    // Position among the owner's components, or -1 without an owner.
    int ComponentIndex() const;
    // The owned component with this name (letter case ignored), or null.
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const { return name_; }
    // Raises EComponentError for a name that is not an identifier or that another
    // component of the same owner has.
    void SetName(const std::string& name);
    // What SetName accepts: empty, or a letter or '_' followed by letters,
    // digits and '_'.
    static bool IsValidName(std::string_view name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    // Asked after running a handler: false once this component is being
    // destroyed, by the handler or with its owner or parent.
    TLiveness Liveness() const { return life_.Liveness(); }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // Asks that component be told (Notification with opRemove) when this one is
    // destroyed, whoever owns either of them now or later. The request goes both
    // ways, so neither keeps a pointer to the other past its end.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    // For a setter of a reference to a component this one does not own: asks
    // that this one be told when the component is destroyed, and returns it to
    // be stored.
    template <typename T>
    T* Referred(T* component)
    {
        if (component)
            component->FreeNotification(this);
        return component;
    }

    // The components that a stored description of this one holds, given the root
    // that is being stored. The root lists the components it owns that have no
    // parent or have it as parent, in the order they were created.
    virtual void GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root);
    // Visual parent, for components that have one (controls).
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) { }

protected:
    // Told when component is inserted into or removed from this component, and
    // when a component this one asked about (FreeNotification) is destroyed.
    // The base does nothing.
    virtual void Notification(TComponent* component, TOperation operation);
    // Called once the whole stored description that created this component has
    // been read and its references resolved. Overrides call the base first.
    virtual void Loaded();
    // Reads this component's stored properties and children. Override to do
    // something before or after; call the base to read.
    virtual void ReadState(TReader& reader);
    // Marks this component and the ones it owns as being destroyed.
    void Destroying();

private:
    friend class TReader;
    void AddFreeNotify(TComponent* component);
    void DropFreeNotify(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    // The named ones of components_; made with the first.
    std::unique_ptr<TNameIndex> names_;
    std::vector<TComponent*> freeNotifies_;
    std::string name_;
    int tag_ = 0;
    TComponentState state_;
    TLifeToken life_;
};

} // namespace htmlbtns
