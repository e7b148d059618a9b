#pragma once

#include <htmlbtns/pictures_export.h>

#include "HTMLPicture.h"

#include "platform/ChangeStamp.h"
#include "platform/components/Collection.h"
#include "platform/components/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace htmlbtns {

class TPictureContainer;

// A named picture of a container.
class HTMLBTNS_PICTURES_EXPORT TPictureItem : public TCollectionItem {
public:
    explicit TPictureItem(TCollection* collection);
    ~TPictureItem() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // Copies Name, Tag and the picture's bytes from another TPictureItem;
    // anything else (null too) raises EInvalidCast before anything is copied.
    void Assign(const TPersistent* Source) override;

    THTMLPicture& Picture() { return picture_; }
    const THTMLPicture& Picture() const { return picture_; }
    // The item keeps its own picture and copies value's bytes into it.
    void SetPicture(const THTMLPicture* value) { picture_.Assign(value); }
    const std::string& Name() const { return name_; }
    void SetName(std::string value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

private:
    // Tells the collection that the names it finds pictures by changed.
    void NamesChanged();

    THTMLPicture picture_;
    int tag_ = 0;
    std::string name_;
};

class HTMLBTNS_PICTURES_EXPORT TPictureCollection : public TCollection {
public:
    explicit TPictureCollection(TPictureContainer* owner);

    TPictureItem* Items(int index) const { return static_cast<TPictureItem*>(TCollection::Items(index)); }
    TPictureItem* Add() { return static_cast<TPictureItem*>(TCollection::Add()); }
    TPictureContainer* Owner() const { return owner_; }

    // Taken anew whenever an item comes, goes, is renamed or moves: which
    // picture a name finds may have changed (each picture has a stamp of its own).
    std::uint64_t ChangeStamp() const { return stamp_.Value(); }
    void NamesChanged() { stamp_.Renew(); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TPictureContainer* const owner_;
    TChangeStamp stamp_;
};

// A non-visual component that holds pictures by name for captions to show.
class HTMLBTNS_PICTURES_EXPORT TPictureContainer : public TComponent {
public:
    explicit TPictureContainer(TComponent* AOwner);
    ~TPictureContainer() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    TPictureCollection& Items() { return items_; }
    const TPictureCollection& Items() const { return items_; }
    // Copies value's items into the container's own collection.
    void SetItems(const TPictureCollection& value) { items_.Assign(&value); }

    // The picture of the first item whose upper-cased name equals name byte for
    // byte (name comes upper-cased from the markup), lent for the current paint;
    // null when none matches.
    THTMLPicture* PictureByName(std::string_view name) const;
    // Changes when PictureByName may find other pictures; not when a picture changes.
    std::uint64_t ChangeStamp() const { return items_.ChangeStamp(); }

private:
    TPictureCollection items_;
};

} // namespace htmlbtns
