/*
 * Registers the streamed properties of picture items and picture containers, and keeps the
 * collection's change stamp renewed whenever a name could find a different picture: on a rename,
 * an Assign, an item's destruction and each collection Update. PictureByName scans the items in
 * order and compares each upper-cased item name with the requested name. Captions can compare
 * stamps to learn when a picture they found by name must be looked up again.
 */
#include "PictureContainer.h"

#include "platform/AsciiCase.h"
#include "platform/components/Exceptions.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

namespace {

// Only itemName is upper-cased, so name must already be upper-case: item "Cpu" matches "CPU" but
// never "cpu". Sizes are compared first because the match is byte for byte.
bool EqualsUpperCased(std::string_view itemName, std::string_view name)
{
    if (itemName.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (UpperAscii(itemName[i]) != name[i])
            return false;
    }
    return true;
}

} // namespace

const TClassInfo& TPictureItem::StaticClass()
{
    // Picture (its Stretch, Frame and Data), Name and Tag, all always stored.
    static const TClassInfo info =
        TClassBuilder<TPictureItem, TCollectionItem>("TPictureItem")
            .Object("Picture", [](TPictureItem& item) -> THTMLPicture& { return item.Picture(); })
            .String("Name", &TPictureItem::Name, &TPictureItem::SetName)
            .Int("Tag", &TPictureItem::Tag, &TPictureItem::SetTag)
            .Build();
    return info;
}

TPictureItem::TPictureItem(TCollection* collection) : TCollectionItem(collection) { }

// At once, even while the collection is being updated: a caption's kept layout
// must never reach a picture that is gone.
TPictureItem::~TPictureItem() { NamesChanged(); }

void TPictureItem::NamesChanged()
{
    // When the item's collection is not a TPictureCollection, or is null, the cast yields null and
    // no stamp is renewed.
    if (auto* pictures = dynamic_cast<TPictureCollection*>(Collection()))
        pictures->NamesChanged();
}

void TPictureItem::SetName(std::string value)
{
    name_ = std::move(value);
    NamesChanged();
}

void TPictureItem::Assign(const TPersistent* Source)
{
    // The cast is checked before any field is touched, so a failed Assign leaves this item
    // unchanged.
    const auto* other = dynamic_cast<const TPictureItem*>(Source);
    if (!other)
        throw EInvalidCast();
    name_ = other->name_;
    // The stamp is renewed as soon as the name is copied, because PictureByName may now find this
    // item under the new name.
    NamesChanged();
    tag_ = other->tag_;
    picture_.Assign(&other->picture_);
}

TPictureCollection::TPictureCollection(TPictureContainer* owner)
    : TCollection(TPictureItem::StaticClass()), owner_(owner)
{
}

// The item argument is ignored: any update the collection reports renews the name stamp, whether
// or not a name changed.
void TPictureCollection::Update(TCollectionItem*) { NamesChanged(); }

const TClassInfo& TPictureContainer::StaticClass()
{
    static const TClassInfo info =
        TClassBuilder<TPictureContainer, TComponent>("TPictureContainer")
            .Collection(
                "Items", [](TPictureContainer& c) -> TCollection& { return c.Items(); }, TPictureItem::StaticClass())
            .Build();
    return info;
}

TPictureContainer::TPictureContainer(TComponent* AOwner) : TComponent(AOwner), items_(this) { }
TPictureContainer::~TPictureContainer() = default;

// This is a linear scan in which the first match wins among duplicate names. The pointer refers
// into the item, so it lives only as long as that item does.
THTMLPicture* TPictureContainer::PictureByName(std::string_view name) const
{
    for (int i = 0; i < items_.Count(); ++i) {
        TPictureItem* item = items_.Items(i);
        if (EqualsUpperCased(item->Name(), name))
            return &item->Picture();
    }
    return nullptr;
}

} // namespace htmlbtns
