/*
 * Checks two parts of component bookkeeping: who is told when a component is inserted or
 * destroyed, and how an owner finds its components by name. Each sample records what it is told as
 * strings such as "insert Other" or "remove Other", and HeardOf picks out those about one name.
 * The lookup test renames, moves and deletes samples, checking FindComponent after each step.
 */
#include "platform/SampleComponents.h"

#include "platform/components/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// What one sample heard of the component named name.
std::vector<std::string> HeardOf(const TSample& sample, const std::string& name)
{
    // Matching on the space before the name keeps a notification about "AnOther" from counting for
    // "Other".
    std::vector<std::string> heard;
    for (const std::string& n : sample.Notifications)
        if (n.ends_with(" " + name))
            heard.push_back(n);
    return heard;
}

TEST(Component, OnlyTheOwnerAndThoseThatAskedHearOfAComponentComingAndGoing)
{
    TSample owner(nullptr);
    auto* asked = new TSample(&owner);
    auto* bystander = new TSample(&owner);
    TSample elsewhere(nullptr);
    auto* other = new TSample(nullptr);
    other->SetName("Other");
    owner.InsertComponent(other);
    asked->SetLink(other); // asks to be told (FreeNotification)
    elsewhere.SetLink(other);
    // Deleting other takes it out of its owner, which hears "remove Other". Each component that
    // asked is told too and clears its link.
    delete other;

    struct Listener {
        const char* Who;
        const TSample* Sample;
        std::vector<std::string> Heard;
    };
    // The owner hears both the insertion and the removal. Asking reaches across owners, as
    // elsewhere shows, while a sibling that never asked hears nothing.
    const Listener listeners[] = {
        {"the owner", &owner, {"insert Other", "remove Other"}},
        {"a sibling that asked", asked, {"remove Other"}},
        {"a sibling that did not ask", bystander, {}},
        {"a component of another owner that asked", &elsewhere, {"remove Other"}},
    };
    for (const Listener& l : listeners)
        EXPECT_EQ(HeardOf(*l.Sample, "Other"), l.Heard) << l.Who;
    EXPECT_EQ(asked->Link(), nullptr);
    EXPECT_EQ(elsewhere.Link(), nullptr);
}

// The owner finds its components by name through an index kept in step with
// every rename, insertion and removal.
TEST(Component, FindComponentFollowsRenamesMovesAndRemovals)
{
    TSampleRoot owner;
    auto* a = new TSample(&owner);
    a->SetName("Alpha");
    EXPECT_EQ(owner.FindComponent("ALPHA"), a);
    a->SetName("alpha"); // its own name in another case is no clash
    EXPECT_EQ(owner.FindComponent("Alpha"), a);
    a->SetName("Beta");
    EXPECT_EQ(owner.FindComponent("alpha"), nullptr);
    EXPECT_EQ(owner.FindComponent("bEtA"), a);

    auto* b = new TSample(&owner);
    b->SetName("Alpha"); // free again
    // The clash is with a's name in another case. The failed rename leaves b's name and the index
    // as they were.
    EXPECT_THROW(b->SetName("BETA"), EComponentError);
    EXPECT_EQ(b->Name(), "Alpha");
    EXPECT_EQ(owner.FindComponent("beta"), a);
    // Emptying a's name takes it out of the index, so neither its old name nor the empty name
    // finds anything.
    a->SetName("");
    EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);

    TSampleRoot other;
    // Moving b takes its name out of the old owner's index and adds it to the new owner's index.
    other.InsertComponent(b);
    EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);
    EXPECT_EQ(other.FindComponent("alpha"), b);
    auto* clash = new TSample(nullptr);
    clash->SetName("ALPHA");
    // clash has no owner yet. Inserting it where "alpha" is taken throws, and b keeps the name.
    EXPECT_THROW(other.InsertComponent(clash), EComponentError);
    EXPECT_EQ(other.FindComponent("alpha"), b);
    // clash never joined other, so deleting it leaves other untouched. Deleting b then removes its
    // name from other's index.
    delete clash;
    delete b;
    EXPECT_EQ(other.FindComponent("Alpha"), nullptr);
    owner.InsertComponent(new TSample(nullptr));
    EXPECT_EQ(owner.FindComponent(""), nullptr); // unnamed ones are never found
}

} // namespace
} // namespace htmlbtns::testing
