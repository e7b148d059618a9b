/*
 * Tests THTMLRadioGroup, which makes one TGroupButton child per line of Items and places them with
 * ArrangeItems from the group's size and the text height of its font. The tests also cover
 * clamping of Columns and ItemIndex, keeping the checked button in step with the lines, passing
 * look, enabled state and picture container on to the buttons, routing button keys to the group's
 * key events, and drawing the caption into the frame line. The RadioGroup fixture shows a window
 * holding a 377 x 217 group that counts its OnClicks. The description tests show that only items
 * are stored and that buttons are rebuilt after reading.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/GroupButton.h"
#include "controls/HTMLRadioGroup.h"
#include "controls/RadioGroupLayout.h"
#include "pictures/PictureContainer.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/controls/VirtualKeys.h"
#include "platform/graphics/ImageList.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/BinaryForm.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/TextForm.h"
#include "platform/streaming/Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// Checked state of each button in index order, used to compare whole groups at once.
std::vector<bool> Checks(const TCustomHTMLRadioGroup& group)
{
    std::vector<bool> checks;
    for (int i = 0; i < group.ButtonCount(); ++i)
        checks.push_back(group.Buttons(i)->Checked());
    return checks;
}

// A shown window with a group 377 x 217 that counts its OnClicks.
class RadioGroup : public ::testing::Test {
protected:
    RadioGroup()
    {
        form.SetBounds(0, 0, 500, 300);
        group = new THTMLRadioGroup(&form);
        group->SetParent(&form);
        group->SetBounds(10, 10, 377, 217);
        group->SetCaption("Choices");
        group->OnClick = [this](TObject*) { ++clicks; };
        form.Show();
    }
    // Replaces every line between BeginUpdate and EndUpdate. Lines read "item 0", "item 1" and so
    // on, which later tests match against button captions.
    void SetLines(int count)
    {
        group->Items().BeginUpdate();
        group->Items().Clear();
        for (int i = 0; i < count; ++i)
            group->Items().Add("item " + std::to_string(i));
        group->Items().EndUpdate();
    }
    std::vector<bool> Checks() const { return testing::Checks(*group); }
    std::vector<TRect> Places() const
    {
        std::vector<TRect> places;
        for (int i = 0; i < group->ButtonCount(); ++i)
            places.push_back(group->Buttons(i)->BoundsRect());
        return places;
    }
    // The height of "0" on the group's canvas is the caption height passed to ArrangeItems.
    int TextHeight() { return group->Canvas().TextHeight("0"); }

    TForm form{nullptr};
    THTMLRadioGroup* group = nullptr;
    int clicks = 0;
};

TEST_F(RadioGroup, MakesPlacesAndShowsOneButtonPerLine)
{
    EXPECT_EQ(group->ButtonCount(), 0);
    EXPECT_EQ(group->ItemIndex(), -1);
    SetLines(5);
    ASSERT_EQ(group->ButtonCount(), 5);
    // The expected rectangles assume a caption 13 high: rows of 39 start at 16 and end at 211,
    // with 4 pixels to spare in the 217-high group.
    ASSERT_EQ(TextHeight(), 13) << "the window font this example is worked for";
    EXPECT_EQ(Places(),
        (std::vector<TRect>{
            {8, 16, 375, 55}, {8, 55, 375, 94}, {8, 94, 375, 133}, {8, 133, 375, 172}, {8, 172, 375, 211}}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(group->Buttons(i)->Caption(), "item " + std::to_string(i));
        EXPECT_TRUE(group->Buttons(i)->Visible());
        EXPECT_EQ(group->Buttons(i)->Parent(), group);
    }
    EXPECT_EQ(clicks, 0);

    SetLines(7);
    group->SetColumns(3);
    EXPECT_EQ(Places(), ArrangeItems(7, 3, 377, 217, 13));
    // Column width is (377 - 10) / 3 = 122, and seven items in three columns need three rows. Item
    // 6 therefore opens the third column at 8 + 2 * 122 = 252.
    EXPECT_EQ(group->Buttons(6)->Left(), 8 + 2 * (367 / 3)) << "item 6 alone in the third column";
}

// Columns are clamped to 1..16. Setting the value already held re-places nothing, which the
// hand-moved button at 100 shows.
TEST_F(RadioGroup, ColumnsAreClampedAndOnlyAChangeRePlaces)
{
    SetLines(4);
    group->SetColumns(0);
    EXPECT_EQ(group->Columns(), 1);
    group->SetColumns(17);
    EXPECT_EQ(group->Columns(), 16);
    group->Buttons(0)->SetLeft(100);
    group->SetColumns(16);
    EXPECT_EQ(group->Buttons(0)->Left(), 100) << "the same value places nothing";
    group->SetColumns(2);
    EXPECT_EQ(Places(), ArrangeItems(4, 2, 377, 217, 13));
}

// With no buttons, any index reads back as -1. With five buttons, large writes go to 4 and
// negative writes to -1. OnClick fires only when a button becomes checked, never for an unchanged
// index or for clearing.
TEST_F(RadioGroup, ItemIndexIsClampedChecksItsButtonAndFiresOnClick)
{
    group->SetItemIndex(3);
    EXPECT_EQ(group->ItemIndex(), -1) << "no buttons, no index";
    SetLines(5);

    const struct {
        int Write, Index, Clicks;
    } steps[] = {
        {10, 4, 1}, // to the last item
        {4, 4, 1}, // no change, no click
        {1, 1, 2},
        {-5, -1, 2}, // none checked, nothing fired
        {-1, -1, 2},
        {0, 0, 3},
    };
    // Each step also checks that exactly the button at the index is checked, or none when the
    // index is -1.
    for (const auto& s : steps) {
        group->SetItemIndex(s.Write);
        EXPECT_EQ(group->ItemIndex(), s.Index) << s.Write;
        EXPECT_EQ(clicks, s.Clicks) << s.Write;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(group->Buttons(i)->Checked(), i == s.Index) << s.Write << " button " << i;
    }
}

TEST_F(RadioGroup, LinesChangedUnderTheCheckedItem)
{
    SetLines(5);
    group->SetItemIndex(4);
    clicks = 0;
    group->Items().Delete(4);
    EXPECT_EQ(group->ItemIndex(), 3) << "the new last line";
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(clicks, 0) << "checked without OnClick";

    group->SetItemIndex(2);
    clicks = 0;
    group->Items().Delete(0);
    EXPECT_EQ(group->ItemIndex(), 2) << "buttons keep their places";
    EXPECT_EQ(group->Buttons(2)->Caption(), "item 3");
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, 0);

    group->Items().Clear();
    EXPECT_EQ(group->ButtonCount(), 0);
    EXPECT_EQ(group->ItemIndex(), -1);
}

// A new caption leaves the hand-moved button in place. A new size or font re-places every button
// with the current text height, and the buttons take on the group's font.
TEST_F(RadioGroup, ResizingOrANewFontRePlacesTheButtonsAndTheCaptionDoesNot)
{
    SetLines(3);
    group->Buttons(0)->SetLeft(100);
    group->SetCaption("Another caption");
    EXPECT_EQ(group->Buttons(0)->Left(), 100);

    group->SetBounds(10, 10, 200, 120);
    EXPECT_EQ(Places(), ArrangeItems(3, 1, 200, 120, 13));

    TFont font = group->Font();
    font.SetSize(20);
    group->SetFont(font);
    ASSERT_GT(TextHeight(), 13);
    EXPECT_EQ(Places(), ArrangeItems(3, 1, 200, 120, TextHeight()));
    EXPECT_EQ(group->Buttons(0)->Font().Height(), group->Font().Height()) << "the buttons follow the font";

    group->SetHeight(10); // lower than its rows: no failure, no visible height
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->Buttons(i)->Widget()->height(), 0);
}

// Look properties set while there are no buttons are stored and handed to buttons made later.
// Later changes reach the existing buttons.
TEST_F(RadioGroup, LookPropertiesReachEveryButtonNowAndLater)
{
    auto* images = new TImageList(&form);
    auto* pictures = new TPictureContainer(&form);
    const auto setLook = [&] {
        group->SetAlignment(taRightJustify);
        group->SetButtonType(btOrlix);
        group->SetButtonVertAlign(tlCenter);
        group->SetCheckColor(clRed);
        group->SetImages(images);
        group->SetPictureContainer(pictures);
        group->SetEllipsis(true);
        group->SetShadowOffset(3);
        group->SetShadowColor(clSilver);
    };
    const auto expectLook = [&](const char* when) {
        for (int i = 0; i < group->ButtonCount(); ++i) {
            const TGroupButton* b = group->Buttons(i);
            EXPECT_EQ(b->Alignment(), taRightJustify) << when;
            EXPECT_EQ(b->ButtonType(), btOrlix) << when;
            EXPECT_EQ(b->ButtonVertAlign(), tlCenter) << when;
            EXPECT_EQ(b->CheckColor(), clRed) << when;
            EXPECT_EQ(b->Images(), images) << when;
            EXPECT_EQ(b->PictureContainer(), pictures) << when;
            EXPECT_TRUE(b->Ellipsis()) << when;
            EXPECT_EQ(b->ShadowOffset(), 3) << when;
            EXPECT_EQ(b->ShadowColor(), clSilver) << when;
        }
    };
    setLook(); // stored while there are no buttons
    SetLines(3);
    expectLook("made later");

    group->SetButtonType(btClassic);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->Buttons(i)->ButtonType(), btClassic);

    // Destroying the container clears the group's and every button's reference.
    delete pictures;
    EXPECT_EQ(group->PictureContainer(), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->Buttons(i)->PictureContainer(), nullptr);
    auto other = std::make_unique<TPictureContainer>(nullptr); // another owner
    group->SetPictureContainer(other.get());
    // The second container has no owner, yet destroying it through reset still clears the group's
    // and the buttons' references.
    other.reset();
    EXPECT_EQ(group->PictureContainer(), nullptr);
    EXPECT_EQ(group->Buttons(0)->PictureContainer(), nullptr);
}

// A button made while the group is disabled starts disabled, and re-enabling the group reaches all
// four buttons.
TEST_F(RadioGroup, EnablingReachesEveryButton)
{
    SetLines(3);
    group->SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group->Buttons(i)->Enabled());
    SetLines(4);
    EXPECT_FALSE(group->Buttons(3)->Enabled()) << "a new button takes the group's state";
    group->SetEnabled(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(group->Buttons(i)->Enabled());
}

// Clicks on the frame at (2, 2) and below the last row at (300, 214), with rows ending at 211, hit
// no item. Clicking the already checked item fires OnClick only on release. Clicking item 2 fires
// twice: once when the press focuses and checks it, and once on release.
TEST_F(RadioGroup, MouseClicksOnItemsAndOnTheFrame)
{
    SetLines(3);
    ASSERT_TRUE(ShowActive(form.Widget()));
    group->SetItemIndex(0);
    group->Buttons(0)->SetFocus();
    clicks = 0;

    RealInput(*group).Click({2, 2});
    RealInput(*group).Click({300, 214});
    EXPECT_EQ(clicks, 0) << "the frame and the empty area";

    RealInput(*group->Buttons(0)).Click({5, 5});
    EXPECT_EQ(clicks, 1) << "the checked item: the release only";
    EXPECT_EQ(group->ItemIndex(), 0);

    clicks = 0;
    RealInput(*group->Buttons(2)).Click({5, 5});
    EXPECT_EQ(clicks, 2) << "checked by the press's focus, then the release";
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
}

// Keys typed on a button reach the group's handlers with the group as sender. 'x' arrives in
// OnKeyDown as the key code 'X' and in OnKeyPress as 'x'. F1 produces only a key-down.
TEST_F(RadioGroup, ItemButtonsHandTheirKeysToTheGroupsKeyEvents)
{
    SetLines(2);
    ASSERT_TRUE(ShowActive(form.Widget()));
    group->Buttons(0)->SetFocus();
    std::vector<int> downs;
    std::string typed;
    group->OnKeyDown = [&](TObject* sender, int& key, TShiftState) {
        EXPECT_EQ(sender, group);
        downs.push_back(key);
    };
    group->OnKeyPress = [&](TObject*, char& key) { typed += key; };
    const RealInput keys(*group->Buttons(0));
    keys.Type('x');
    keys.Key(Qt::Key_F1);
    EXPECT_EQ(downs, (std::vector<int>{'X', VK_F1}));
    EXPECT_EQ(typed, "x");
}

// The frame line runs at half the text height, 6 for a height of 13. It is shadow-coloured left
// and right of the caption and stops at x 7, before the caption starting at 8. The InkBox result
// must differ from the inverted rectangle, so something is drawn in the caption area.
TEST_F(RadioGroup, CaptionInterruptsTheFrameLineAtItsMiddle)
{
    const QImage image = Rendered(*group);
    const int middle = TextHeight() / 2;
    EXPECT_EQ(PixelAt(image, 2, middle), ColorToRGB(clBtnShadow)) << "the line left of the caption";
    EXPECT_EQ(PixelAt(image, 300, middle), ColorToRGB(clBtnShadow)) << "and right of it";
    EXPECT_NE(InkBox(image, {8, 0, 60, TextHeight()}, ColorToRGB(clBtnFace)), (TRect{60, TextHeight(), 8, 0}))
        << "the caption's text";
    EXPECT_EQ(PixelAt(image, 7, middle), ColorToRGB(clBtnFace)) << "the line stops before the caption";
}

class RadioGroupDescription : public ::testing::TestWithParam<TDescriptionForm> {
protected:
    RadioGroupDescription()
    {
        for (const TClassInfo* c : kClasses)
            RegisterClass(*c);
    }
    ~RadioGroupDescription() override
    {
        for (const TClassInfo* c : kClasses)
            UnRegisterClass(*c);
    }
    // These are the classes the stored window names. Button classes are not registered because the
    // description must not contain them.
    const std::vector<const TClassInfo*> kClasses{
        &THTMLRadioGroup::StaticClass(), &TPictureContainer::StaticClass(), &TImageList::StaticClass()};
};

// The pictures container is created after the group, so it is written later. Its reference is
// resolved on reading and handed to the rebuilt buttons in Loaded. The group then owns only those
// three buttons.
TEST_P(RadioGroupDescription, StoresItemsNotButtonsAndRebuildsThemAfterReading)
{
    TForm form(nullptr);
    form.SetName("Window");
    auto* group = new THTMLRadioGroup(&form);
    group->SetName("Group");
    group->SetParent(&form);
    group->SetBounds(0, 0, 300, 150);
    group->SetCaption("Pick");
    group->SetColumns(2);
    group->SetButtonType(btFlat);
    group->Items().SetText("one\n<B>two</B>\nthree");
    group->SetItemIndex(1);
    auto* pictures = new TPictureContainer(&form); // stored after the group
    pictures->SetName("Pictures");
    group->SetPictureContainer(pictures);

    const TBytes stored = WriteDescription(form, GetParam());
    if (GetParam() == dfText) {
        const std::string text(stored.begin(), stored.end());
        EXPECT_EQ(text.find("TGroupButton"), std::string::npos) << text;
        EXPECT_EQ(text.find("THTMLRadioButton"), std::string::npos) << text;
        EXPECT_NE(text.find("Ellipsis = False"), std::string::npos) << "always stored\n" << text;
    }

    TForm copy(nullptr);
    ReadDescription(copy, stored);
    auto* read = dynamic_cast<THTMLRadioGroup*>(copy.FindComponent("Group"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Caption(), "Pick");
    EXPECT_EQ(read->Columns(), 2);
    EXPECT_EQ(read->ButtonType(), btFlat);
    EXPECT_EQ(read->Items().Lines(), (std::vector<std::string>{"one", "<B>two</B>", "three"}));
    ASSERT_EQ(read->ButtonCount(), 3);
    EXPECT_EQ(read->ItemIndex(), 1);
    EXPECT_TRUE(read->Buttons(1)->Checked());
    EXPECT_EQ(read->Buttons(1)->ButtonType(), btFlat);
    EXPECT_EQ(read->PictureContainer(), copy.FindComponent("Pictures"));
    EXPECT_EQ(read->Buttons(2)->PictureContainer(), copy.FindComponent("Pictures")) << "handed over in Loaded";
    EXPECT_EQ(read->ComponentCount(), 3) << "the rebuilt buttons only";
}

// The group never stores such an index itself: the description is edited.
TEST_P(RadioGroupDescription, AStoredIndexPastTheItemsChecksTheLastOne)
{
    TForm form(nullptr);
    form.SetName("Window");
    auto* group = new THTMLRadioGroup(&form);
    group->SetName("Group");
    group->SetParent(&form);
    group->Items().SetText("a\nb\nc");
    group->SetItemIndex(2);
    // The form's only child, Children[0], is the group whose ItemIndex property is rewritten.
    TObjectNode tree = DescribeComponent(form);
    ASSERT_EQ(tree.Children.size(), 1u);
    bool edited = false;
    for (TPropertyNode& p : tree.Children[0].Properties)
        if (p.Name == "ItemIndex") {
            p.Value = std::int64_t{7};
            edited = true;
        }
    ASSERT_TRUE(edited);
    const std::string text = WriteTextForm(tree);
    // Both forms come from the same edited tree: the text form as bytes, the binary form through
    // WriteBinaryForm.
    const TBytes stored = GetParam() == dfText ? TBytes(text.begin(), text.end()) : WriteBinaryForm(tree);

    TForm copy(nullptr);
    ReadDescription(copy, stored);
    auto* read = dynamic_cast<THTMLRadioGroup*>(copy.FindComponent("Group"));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->ButtonCount(), 3);
    EXPECT_EQ(read->ItemIndex(), 2) << "taken as the last item";
    EXPECT_EQ(Checks(*read), (std::vector<bool>{false, false, true}));
}

INSTANTIATE_TEST_SUITE_P(BothForms, RadioGroupDescription, ::testing::Values(dfBinary, dfText),
    [](const auto& test) { return test.param == dfBinary ? "Binary" : "Text"; });

} // namespace
} // namespace htmlbtns::testing
