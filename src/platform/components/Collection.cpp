/*
 * Keeps an ordered list of items that join a collection when built and leave it when destroyed, so
 * deleting an item is enough to take it out. After each change the collection calls Update, unless
 * BeginUpdate holds it; the last EndUpdate then reports once, with null. Each item gets an ID from
 * a per-collection counter that never goes back.
 */
#include "Collection.h"

#include "Exceptions.h"
#include "platform/streaming/ClassBuilder.h"

#include <algorithm>

namespace htmlbtns {

const TClassInfo& TCollectionItem::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCollectionItem, TPersistent>("TCollectionItem").Build();
    return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection)
{
    // Otherwise the item leaves its old list before joining the new one, where it takes the last
    // place and a fresh ID.
    if (collection == collection_)
        return;
    if (collection_)
        collection_->RemoveItem(this);
    if (collection)
        collection->InsertItem(this);
}

int TCollectionItem::Index() const
{
    if (!collection_)
        return -1;
    const auto& items = collection_->items_;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    const int current = Index();
    if (current < 0 || index == current)
        return;
    auto& items = collection_->items_;
    if (index < 0 || index >= static_cast<int>(items.size()))
        ListIndexError(index);
    // Erase then insert: with items A B C D, moving D to 1 gives A D B C.
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    Changed(true);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool allItems)
{
    if (collection_)
        collection_->Changed(allItems ? nullptr : this);
}

const TClassInfo& TCollection::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCollection, TPersistent>("TCollection").Build();
    return info;
}

TCollection::TCollection(const TClassInfo& itemClass) : itemClass_(itemClass)
{
    if (!itemClass.CreateItem)
        throw EInvalidCast();
}

TCollection::~TCollection()
{
    // Raised and never lowered, so the item destructors' RemoveItem calls never reach Update; each
    // delete takes its item out of items_, which ends the loop.
    ++updateCount_; // nobody is told about items going away with their collection
    while (!items_.empty())
        delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return items_[static_cast<std::size_t>(index)];
}

TCollectionItem* TCollection::Add() { return itemClass_.CreateItem(*this); }

TCollectionItem* TCollection::Insert(int index)
{
    // Checked before Add, since Add makes Count one larger; with 3 items, Insert(1) appends the
    // new item at 3 and SetIndex moves it to 1.
    if (index < 0 || index > Count())
        ListIndexError(index);
    TCollectionItem* item = Add();
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear()
{
    if (items_.empty())
        return;
    BeginUpdate();
    while (!items_.empty())
        delete items_.back();
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (TCollectionItem* item : items_)
        if (item->ID() == id)
            return item;
    return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate()
{
    // An unmatched EndUpdate at zero does nothing.
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed(nullptr);
}

void TCollection::Assign(const TPersistent* Source)
{
    const auto* other = dynamic_cast<const TCollection*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (other == this)
        return;
    // Clear's own Begin/EndUpdate nests inside this one (count 1 to 2 and back to 1), so Update is
    // called once, by the final EndUpdate.
    BeginUpdate();
    Clear();
    for (TCollectionItem* item : other->items_)
        Add()->Assign(item);
    EndUpdate();
}

void TCollection::Update(TCollectionItem*) { }

void TCollection::InsertItem(TCollectionItem* item)
{
    items_.push_back(item);
    item->collection_ = this;
    item->id_ = nextId_++;
    Changed(nullptr);
}

void TCollection::RemoveItem(TCollectionItem* item)
{
    std::erase(items_, item);
    item->collection_ = nullptr;
    Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item)
{
    if (updateCount_ == 0)
        Update(item);
}

} // namespace htmlbtns
