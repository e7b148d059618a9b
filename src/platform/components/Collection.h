#pragma once

#include <htmlbtns/platform_export.h>

#include "Object.h"

#include <string>
#include <vector>

namespace htmlbtns {

class TCollection;

// One item of a collection. It enters its collection when created and leaves it
// when destroyed; the collection destroys the items it holds.
class HTMLBTNS_PLATFORM_EXPORT TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TCollection* Collection() const { return collection_; }
    // Moves the item to another collection (or to none).
    void SetCollection(TCollection* collection);
    int Index() const;
    void SetIndex(int index);
    // Unique within its collection for the collection's life.
    int ID() const { return id_; }
    virtual std::string DisplayName() const;

protected:
    // Tells the collection that this item (or, with allItems, every item) changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
    int id_ = 0;
};

// An ordered list of items of one class, which it creates and destroys.
class HTMLBTNS_PLATFORM_EXPORT TCollection : public TPersistent {
public:
    // itemClass must describe a TCollectionItem class that can be created.
    explicit TCollection(const TClassInfo& itemClass);
    ~TCollection() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const TClassInfo& ItemClass() const { return itemClass_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Replaces the items with copies of Source's, made by each item's Assign.
    void Assign(const TPersistent* Source) override;

protected:
    // Told after a change: item is the one that changed, or null for the whole
    // collection. Not told while updating; EndUpdate tells once, with null.
    virtual void Update(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    void Changed(TCollectionItem* item);

    const TClassInfo& itemClass_;
    std::vector<TCollectionItem*> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
};

} // namespace htmlbtns
