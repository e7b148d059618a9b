/*
 * Checks the containers beneath the components. These are an owner's ordered, owning list of
 * components, the rules on component names, notifications between components of different owners,
 * the liveness handle, and the string list, collection and typed pointer list. In every container
 * tested, an index out of range throws EListError. A component given to an owner is freed by that
 * owner unless it is deleted first; deleting it also takes it out of its owner's list.
 */
#include "platform/SampleComponents.h"

#include "platform/components/Exceptions.h"
#include "platform/components/List.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace htmlbtns::testing {
namespace {

bool Contains(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Component, OwnerKeepsItsComponentsInOrderAndDestroysThem)
{
    auto* owner = new TSampleRoot;
    auto* a = new TSample(owner);
    auto* b = new TSample(owner);
    a->SetName("A");
    b->SetName("B");
    // Components keep the order they were created in, and ComponentIndex is a component's place in
    // that order.
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(owner->FindComponent("b"), b); // names ignore letter case
    // Index 2 is one past the last of the two components.
    EXPECT_THROW(owner->Components(2), EListError);

    // Deleting a moves b down to index 0.
    delete a; // leaves its owner
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), b);

    delete owner; // destroys b too
}

TEST(Component, NamesAreIdentifiersAndUniqueUnderOneOwner)
{
    TSampleRoot owner;
    auto* a = new TSample(&owner);
    auto* b = new TSample(&owner);
    a->SetName("Label4");
    // The clash ignores letter case, since a already holds Label4. A leading digit and a space
    // each make the name no identifier.
    EXPECT_THROW(b->SetName("LABEL4"), EComponentError);
    EXPECT_THROW(b->SetName("4Label"), EComponentError);
    EXPECT_THROW(b->SetName("Label 4"), EComponentError);
    b->SetName("Label_5");
    EXPECT_EQ(b->Name(), "Label_5");
}

TEST(Component, ComponentWithAnotherOwnerIsToldOnlyWhenItAsked)
{
    TSampleRoot ownerA;
    TSampleRoot ownerB;
    auto* container = new TSample(&ownerA);
    container->SetName("Container");
    auto* user = new TSample(&ownerB);
    user->SetName("User");
    auto* bystander = new TSample(&ownerB);
    bystander->SetName("Bystander");

    // user and container have different owners, so user is told of the deletion only because
    // SetLink asked for it. bystander, under the same owner as user, is told nothing.
    user->SetLink(container); // asks to be told (FreeNotification)
    delete container;
    EXPECT_EQ(user->Link(), nullptr);
    EXPECT_TRUE(Contains(user->Notifications, "remove Container"));
    EXPECT_FALSE(Contains(bystander->Notifications, "remove Container"));
}

TEST(Component, AReferenceUnderOneOwnerIsClearedAfterEitherMovesToAnother)
{
    for (const bool userMoves : {true, false}) {
        TSampleRoot ownerA;
        TSampleRoot ownerB;
        auto* container = new TSample(&ownerA);
        container->SetName("Container");
        auto* user = new TSample(&ownerA);
        user->SetLink(container);
        // The loop runs once moving the user and once moving the container. Either way the two end
        // up under different owners, and deleting the container must still clear the link.
        ownerB.InsertComponent(userMoves ? user : container);
        delete container;
        EXPECT_EQ(user->Link(), nullptr) << (userMoves ? "the user moved" : "the container moved");
    }
}

TEST(Component, LivenessEndsWhenTheComponentIsDestroyedWithItsOwner)
{
    auto* owner = new TSampleRoot;
    auto* a = new TSample(owner);
    // alive is taken while the component lives. It turns false when deleting the owner destroys
    // the component, without the test touching the component again.
    const TLiveness alive = a->Liveness();
    EXPECT_TRUE(alive);
    delete owner;
    EXPECT_FALSE(alive);
}

TEST(Component, FreeNotificationIsForgottenWhicheverGoesFirst)
{
    // The user goes first: the container must not tell a destroyed user later.
    auto* ownerA = new TSampleRoot;
    auto* ownerB = new TSampleRoot;
    auto* container = new TSample(ownerA);
    auto* user = new TSample(ownerB);
    user->SetLink(container);
    delete ownerB;
    delete ownerA; // would touch the destroyed user if it were still on the list
    SUCCEED();
}

TEST(Component, RemovingAComponentFromItsOwnerKeepsItAlive)
{
    TSampleRoot owner;
    auto* a = new TSample(&owner);
    a->SetName("A");
    // RemoveComponent only detaches the component. a has no owner afterwards and must be deleted
    // by hand.
    owner.RemoveComponent(a);
    EXPECT_EQ(a->Owner(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
    delete a;
}

TEST(StringList, TellsEachChangeOnceAndUpdatesOnceAtTheEnd)
{
    TStringList list;
    int changes = 0;
    // OnChange receives the list itself as its sender.
    list.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    list.Add("one");
    list.Add("two");
    EXPECT_EQ(changes, 2);

    // Between BeginUpdate and EndUpdate the three changes fire nothing. EndUpdate fires a single
    // change for all of them, taking the count from 2 to 3.
    list.BeginUpdate();
    list.Put(0, "uno");
    list.Delete(1);
    list.Insert(0, "zero");
    EXPECT_EQ(changes, 2);
    list.EndUpdate();
    EXPECT_EQ(changes, 3);

    TStringList other({"a", "b", "c"});
    // Assign replaces every line and fires one change, taking the count to 4.
    list.Assign(&other);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b", "c"}));
    // IndexOf ignores case, so "B" finds "b" at index 1.
    EXPECT_EQ(list.IndexOf("B"), 1);
    // Index 3 is one past the last of the three lines.
    EXPECT_THROW(list.Get(3), EListError);

    // Lines split at both CR LF and a lone LF. Text ends every line with LF, the last line too.
    list.SetText("x\r\ny\nz");
    EXPECT_EQ(list.Text(), "x\ny\nz\n");
}

TEST(Collection, CreatesItsItemsAndDestroysThem)
{
    // The collection makes its items of the class it was given, so each Add returns a TSampleItem.
    TCollection items(TSampleItem::StaticClass());
    auto* first = static_cast<TSampleItem*>(items.Add());
    auto* second = static_cast<TSampleItem*>(items.Add());
    first->SetName("CPU");
    second->SetName("CD");
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_NE(first->ID(), second->ID());

    // SetIndex moves second to the front and shifts first to index 1.
    second->SetIndex(0);
    EXPECT_EQ(items.Items(0), second);
    // Deleting an item takes it out of its collection, so only index 0 remains.
    delete second; // leaves the collection
    EXPECT_EQ(items.Count(), 1);
    EXPECT_THROW(items.Items(1), EListError);

    TCollection copy(TSampleItem::StaticClass());
    copy.Add();
    EXPECT_THROW(copy.Items(0)->Assign(first), EConvertError); // items that do not know how to copy
}

TEST(List, ChecksEveryIndex)
{
    int a = 1, b = 2;
    TList<int> list;
    list.Add(&a);
    // Inserting at 0 pushes a to index 1.
    list.Insert(0, &b);
    EXPECT_EQ(list[0], &b);
    EXPECT_EQ(list.IndexOf(&a), 1);
    // Remove returns the index the pointer had before it was removed.
    EXPECT_EQ(list.Remove(&b), 0);
    EXPECT_THROW(list.Items(1), EListError);
    // With one item left, Insert at 5 is past the end and throws.
    EXPECT_THROW(list.Insert(5, &a), EListError);
}

} // namespace
} // namespace htmlbtns::testing
