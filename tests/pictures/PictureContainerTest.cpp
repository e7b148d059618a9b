/*
 * Checks TPictureContainer, a component holding a collection of named, tagged TPictureItem entries
 * that each own a THTMLPicture. Items are found through PictureByName and copied through Assign
 * and SetItems. Components that refer to a container hear of its removal through Notification. The
 * container is also written and read back with WriteDescription and ReadDescription in binary and
 * text forms, and the binary form is searched for the raw picture bytes.
 */
#include "PictureFixtures.h"

#include "pictures/PictureContainer.h"
#include "platform/components/Exceptions.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace htmlbtns {
namespace {

using testing::FixtureBytes;

// Appends an item and sets its name and tag. Bytes are loaded only when a fixture is named, so an
// item without one keeps an Empty picture.
TPictureItem* AddItem(TPictureContainer& c, const std::string& name, const std::string& file = "", int tag = 0)
{
    TPictureItem* item = c.Items().Add();
    item->SetName(name);
    item->SetTag(tag);
    if (!file.empty()) {
        TMemoryStream stream(FixtureBytes(file));
        item->Picture().LoadFromStream(&stream);
    }
    return item;
}

TEST(PictureContainer, PictureByNameComparesUpperCasedNamesByteForByte)
{
    TPictureContainer container(nullptr);
    EXPECT_EQ(container.PictureByName("CPU"), nullptr);

    TPictureItem* lower = AddItem(container, "cpu", "one-frame-20x20.gif");
    TPictureItem* upper = AddItem(container, "CPU");
    TPictureItem* accented = AddItem(container, "caf\xe9");
    TPictureItem* empty = AddItem(container, "EMPTY");
    struct Case {
        const char* Name;
        TPictureItem* Item;
    };
    // The stored "cpu" is found by "CPU", so stored names are compared upper-cased. The query
    // itself is used as given, and bytes outside a..z are not changed, so "CAF\xe9" matches while
    // "CAF\xc9" does not. A prefix or an empty name finds nothing.
    const Case cases[] = {
        {"CPU", lower}, // the first of two equal names wins
        {"cpu", nullptr}, // the caller passes upper case
        {"CAF\xe9", accented}, // bytes beyond a..z are compared as they are
        {"CAF\xc9", nullptr},
        {"EMPTY", empty}, // an empty picture is still found
        {"CP", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(container.PictureByName(c.Name), c.Item ? &c.Item->Picture() : nullptr) << c.Name;
    EXPECT_TRUE(container.PictureByName("EMPTY")->Empty());
    (void)upper;
}

// Assign copies name, tag and picture bytes into the target's own picture object. A THTMLPicture
// or nullptr source raises EInvalidCast and leaves the target untouched.
TEST(PictureContainer, ItemAssignCopiesAndRefusesOtherClasses)
{
    TPictureContainer a(nullptr);
    TPictureItem* source = AddItem(a, "ONE", "three-frames.gif", 7);
    TPictureItem* target = AddItem(a, "TWO");
    target->Assign(source);
    EXPECT_EQ(target->Name(), "ONE");
    EXPECT_EQ(target->Tag(), 7);
    EXPECT_EQ(target->Picture().ImageData(), source->Picture().ImageData());
    EXPECT_NE(&target->Picture(), &source->Picture());

    THTMLPicture notAnItem;
    EXPECT_THROW(target->Assign(&notAnItem), EInvalidCast);
    EXPECT_THROW(target->Assign(nullptr), EInvalidCast);
    EXPECT_EQ(target->Name(), "ONE"); // nothing copied
}

TEST(PictureContainer, WritingItemsCopiesIntoAnIndependentCollection)
{
    auto first = std::make_unique<TPictureContainer>(nullptr);
    AddItem(*first, "CPU", "one-frame-20x20.gif", 3);
    TPictureContainer second(nullptr);
    second.SetItems(first->Items());
    // Destroying the source container after SetItems leaves the copy whole: its name is intact and
    // the picture still decodes to width 20.
    first.reset();
    ASSERT_EQ(second.Items().Count(), 1);
    EXPECT_EQ(second.Items().Items(0)->Name(), "CPU");
    EXPECT_EQ(second.PictureByName("CPU")->Width(), 20);
}

// A control that refers to a container asks to hear of its end, as the
// controls' setters do, and clears its reference when told of it.
class Referrer : public TComponent {
public:
    using TComponent::TComponent;
    TPictureContainer* Container = nullptr;
    void SetContainer(TPictureContainer* value) { Container = Referred(value); }

protected:
    // The base class runs first. The reference is cleared only when the removed component is the
    // one held, so removals of other components leave it set.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == Container)
            Container = nullptr;
    }
};

// The container is owned by dataModule while both referrers belong to form. This checks that
// notification crosses owners as well as working within one.
TEST(PictureContainer, RemovalIsReportedToReferrersOfTheSameOrAnotherOwner)
{
    TComponent form(nullptr);
    auto* sameOwner = new Referrer(&form);
    TComponent dataModule(nullptr);
    auto* otherOwner = new Referrer(&form);
    auto* container = new TPictureContainer(&dataModule);
    sameOwner->SetContainer(container);
    otherOwner->SetContainer(container);
    auto* local = new TPictureContainer(&form);
    // After switching from container to local, deleting local must clear sameOwner's reference.
    sameOwner->SetContainer(local);
    delete local;
    EXPECT_EQ(sameOwner->Container, nullptr);
    delete container;
    EXPECT_EQ(otherOwner->Container, nullptr);
}

// Runs the round trip once for each description form.
class StoredContainer : public ::testing::TestWithParam<TDescriptionForm> { };

TEST_P(StoredContainer, ReadsBackTheSameNamesTagsSettingsAndBytes)
{
    RegisterClass(TPictureContainer::StaticClass());
    TComponent root(nullptr);
    root.SetName("Root");
    auto* container = new TPictureContainer(&root);
    container->SetName("PictureContainer1");
    AddItem(*container, "CPU", "three-frames.gif", 1);
    // Setting frame 2 and Stretch makes both settings appear in the stored form. The "NOTHING"
    // item carries no bytes, so the Empty state is also round-tripped.
    container->Items().Items(0)->Picture().SetFrame(2);
    container->Items().Items(0)->Picture().SetStretch(true);
    AddItem(*container, "Icon", "several-sizes.ico", -5);
    AddItem(*container, "NOTHING");

    const TBytes stored = WriteDescription(root, GetParam());
    TComponent copyRoot(nullptr);
    ReadDescription(copyRoot, stored);
    // The copy is found by its stored name. dynamic_cast yields null if it is missing or of
    // another class.
    auto* copy = dynamic_cast<TPictureContainer*>(copyRoot.FindComponent("PictureContainer1"));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Items().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TPictureItem& a = *container->Items().Items(i);
        const TPictureItem& b = *copy->Items().Items(i);
        EXPECT_EQ(b.Name(), a.Name());
        EXPECT_EQ(b.Tag(), a.Tag());
        EXPECT_EQ(b.Picture().Stretch(), a.Picture().Stretch());
        EXPECT_EQ(b.Picture().Frame(), a.Picture().Frame());
        EXPECT_EQ(b.Picture().ImageData(), a.Picture().ImageData());
        EXPECT_EQ(b.Picture().Empty(), a.Picture().Empty());
    }
    // The stored frame is the one decoded: frame 2 sits at (5, 6).
    EXPECT_EQ(copy->Items().Items(0)->Picture().FrameLeft(), 5);
    UnRegisterClass(TPictureContainer::StaticClass());
}

INSTANTIATE_TEST_SUITE_P(BothForms, StoredContainer, ::testing::Values(dfBinary, dfText));

TEST(PictureContainer, BinaryFormHoldsTheFileBytesAfterTheBinaryTag)
{
    TComponent root(nullptr);
    root.SetName("Root");
    auto* container = new TPictureContainer(&root);
    container->SetName("Pictures");
    const auto gif = FixtureBytes("one-frame-20x20.gif");
    AddItem(*container, "CPU", "one-frame-20x20.gif");
    AddItem(*container, "EMPTY");
    const TBytes stored = WriteDescription(root, dfBinary);

    // The expected bytes are the value the test's name calls the binary tag, then the length as
    // four little-endian bytes, then the file. Only the low two length bytes are filled, so this
    // layout holds for fixtures under 65536 bytes; a 300-byte file gives 0x2C, 0x01, 0, 0.
    TBytes expected = {
        0x0A, static_cast<std::uint8_t>(gif.size() & 0xFF), static_cast<std::uint8_t>(gif.size() >> 8), 0, 0};
    expected.insert(expected.end(), gif.begin(), gif.end());
    EXPECT_NE(std::search(stored.begin(), stored.end(), expected.begin(), expected.end()), stored.end());
    // The empty picture stores no Data: one binary value in all.
    const std::string text(stored.begin(), stored.end());
    std::size_t count = 0;
    for (auto p = text.find("Picture.Data"); p != std::string::npos; p = text.find("Picture.Data", p + 1))
        ++count;
    EXPECT_EQ(count, 1u);
}

} // namespace
} // namespace htmlbtns
