/*
 * Tests THTMLRadioButton's defaults, the rule that checking a button unchecks the radio buttons
 * sharing its parent and GroupIndex, which setters repaint, storing and reading in both
 * description forms, the clamping of a stored GroupIndex, and what it reports to accessibility.
 * RadioGroupOfParent builds a shown window whose buttons log their name and checked state from
 * OnClick into clicks. RadioButtonDescription registers the class for the life of each test so
 * ReadDescription can create buttons by class name. Each description test runs once for the binary
 * form and once for the text form.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "platform/controls/Form.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include <memory>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// A new button is unchecked, and since TabStop follows Checked in the later tests, it is not a tab
// stop either; Caption defaults to the class name while Text stays empty.
TEST(RadioButton, StartsUncheckedAndNoTabStop)
{
    THTMLRadioButton button(nullptr);
    EXPECT_EQ(button.BoundsRect(), (TRect{0, 0, 98, 20}));
    EXPECT_FALSE(button.Checked());
    EXPECT_FALSE(button.TabStop());
    EXPECT_EQ(button.GroupIndex(), 0);
    EXPECT_EQ(button.ButtonType(), btClassic);
    EXPECT_EQ(button.URLColor(), clBlue);
    EXPECT_EQ(button.ShadowOffset(), 1);
    EXPECT_EQ(button.Caption(), "THTMLRadioButton");
    EXPECT_EQ(button.Text(), "");
}

// Buttons under one window: One, Two and Three in group 0, Other in group 1,
// a check box between them, and Elsewhere in group 0 under another parent.
// OnClick records who fired it and whether it was checked by then.
class RadioGroupOfParent : public ::testing::Test {
protected:
    // The check box sits between Two and Other, so form.Controls(1) is that box in the first test;
    // it is checked to show that checking a radio button leaves other control classes alone.
    // Elsewhere shares group 0 but has another parent and no OnClick logger. Clearing clicks lets
    // every test start from an empty log.
    RadioGroupOfParent()
    {
        form.SetBounds(0, 0, 300, 200);
        one = Add("One", 0);
        auto* box = new THTMLCheckBox(&form);
        box->SetParent(&form);
        box->SetChecked(true);
        two = Add("Two", 0);
        other = Add("Other", 1);
        three = Add("Three", 0);
        elsewhere = new THTMLRadioButton(&panel);
        elsewhere->SetParent(&panel);
        form.Show();
        panel.Show();
        elsewhere->SetChecked(true);
        clicks.clear();
    }
    // The logger reads Checked when OnClick fires, so the entry shows whether the event came
    // before or after the check took effect.
    THTMLRadioButton* Add(const char* name, std::uint8_t group)
    {
        auto* button = new THTMLRadioButton(&form);
        button->SetName(name);
        button->SetParent(&form);
        button->SetGroupIndex(group);
        button->OnClick = [this, button](TObject*) {
            clicks.push_back(button->Name() + (button->Checked() ? " checked" : " unchecked"));
        };
        return button;
    }
    // Names checked buttons in fixed order, separated by spaces. Elsewhere is given no name, so it
    // is printed under a fixed label.
    std::string CheckedOnes() const
    {
        std::string names;
        for (const THTMLRadioButton* b : {one, two, other, three, elsewhere})
            if (b->Checked())
                names += (names.empty() ? "" : " ") + (b->Name().empty() ? std::string("Elsewhere") : b->Name());
        return names;
    }
    // Elsewhere is left out because only the window's own buttons are compared here.
    std::string TabStops() const
    {
        std::string names;
        for (const THTMLRadioButton* b : {one, two, other, three})
            if (b->TabStop())
                names += (names.empty() ? "" : " ") + b->Name();
        return names;
    }

    TForm form{nullptr};
    TForm panel{nullptr};
    THTMLRadioButton* one = nullptr;
    THTMLRadioButton* two = nullptr;
    THTMLRadioButton* other = nullptr;
    THTMLRadioButton* three = nullptr;
    THTMLRadioButton* elsewhere = nullptr;
    std::vector<std::string> clicks;
};

// Trace: One and Other are checked, then Two. One is unchecked because it shares parent and group
// 0. Other keeps its check in group 1, and Elsewhere keeps its check under the other parent.
TEST_F(RadioGroupOfParent, CheckingOneUnchecksItsGroupOnly)
{
    one->SetChecked(true);
    other->SetChecked(true);
    clicks.clear();

    two->SetChecked(true);
    EXPECT_EQ(CheckedOnes(), "Two Other Elsewhere") << "other groups and parents keep theirs";
    EXPECT_EQ(TabStops(), "Two Other");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Two checked"})) << "once, on the checked one";
    EXPECT_TRUE(dynamic_cast<THTMLCheckBox*>(form.Controls(1))->Checked()) << "other classes untouched";

    // Setting an already checked button to true fires no OnClick. Unchecking it leaves group 0
    // with no checked button and fires nothing either.
    clicks.clear();
    two->SetChecked(true);
    EXPECT_TRUE(clicks.empty()) << "no change, no event";
    two->SetChecked(false);
    EXPECT_EQ(CheckedOnes(), "Other Elsewhere") << "the group may have none";
    EXPECT_EQ(TabStops(), "Other");
    EXPECT_TRUE(clicks.empty()) << "unchecking fires nothing";
}

// Moving Other into group 0 leaves two checked buttons there. The next check in that group then
// unchecks both One and Other.
TEST_F(RadioGroupOfParent, ChangingTheGroupChecksNothing)
{
    one->SetChecked(true);
    other->SetChecked(true);
    other->SetGroupIndex(0);
    EXPECT_EQ(CheckedOnes(), "One Other Elsewhere") << "two checked in one group until the next check";
    three->SetChecked(true);
    EXPECT_EQ(CheckedOnes(), "Three Elsewhere") << "Other is in group 0 now";
}

// With no parent there are no siblings to uncheck, but the button still checks itself, becomes a
// tab stop and fires OnClick once.
TEST(RadioButton, WithoutAParentUnchecksNobody)
{
    THTMLRadioButton lone(nullptr);
    int clicks = 0;
    lone.OnClick = [&](TObject*) { ++clicks; };
    lone.SetChecked(true);
    EXPECT_TRUE(lone.Checked());
    EXPECT_TRUE(lone.TabStop());
    EXPECT_EQ(clicks, 1);
}

// Repaints reports whether a setter repainted at once, queued a later repaint, or did neither.
// SetURLColor queues one even with its default clBlue, while SetGroupIndex never repaints.
// SetShadowOffset(1) repeats the default of 1 and so does nothing.
TEST(RadioButton, SettersInvalidateOrRepaintAtOnce)
{
    TForm form(nullptr);
    auto* button = new THTMLRadioButton(&form);
    button->SetParent(&form);
    form.Show();
    PaintWatch watch(button->Widget());
    EXPECT_EQ(watch.Repaints([&] { button->SetChecked(true); }), "at once");
    EXPECT_EQ(watch.Repaints([&] { button->SetChecked(false); }), "at once");
    EXPECT_EQ(watch.Repaints([&] { button->SetURLColor(clBlue); }), "later") << "even unchanged";
    EXPECT_EQ(watch.Repaints([&] { button->SetGroupIndex(3); }), "no");
    EXPECT_EQ(watch.Repaints([&] { button->SetCheckColor(clBlack); }), "at once");
    EXPECT_EQ(watch.Repaints([&] { button->SetShadowOffset(1); }), "no");
}

// Registering the class lets reading build a THTMLRadioButton from its stored class name. The
// destructor unregisters it so the next test starts unregistered.
class RadioButtonDescription : public ::testing::TestWithParam<TDescriptionForm> {
protected:
    RadioButtonDescription() { RegisterClass(THTMLRadioButton::StaticClass()); }
    ~RadioButtonDescription() override { UnRegisterClass(THTMLRadioButton::StaticClass()); }

    THTMLRadioButton* Add(const char* name, std::uint8_t group)
    {
        auto* button = new THTMLRadioButton(&form);
        button->SetName(name);
        button->SetParent(&form);
        button->SetGroupIndex(group);
        return button;
    }
    // EXPECT rather than ASSERT, so a missing name is reported and the caller receives nullptr.
    THTMLRadioButton* Read(TForm& copy, const char* name)
    {
        auto* read = dynamic_cast<THTMLRadioButton*>(copy.FindComponent(name));
        EXPECT_NE(read, nullptr) << name;
        return read;
    }

    TForm form{nullptr};
};

// Plain keeps every default, so its text section shows which properties are written even at their
// defaults and which are left out. Button changes several of them so that reading them back can be
// checked.
TEST_P(RadioButtonDescription, StoresWhatDiffersAndWhatIsStoredAlways)
{
    THTMLRadioButton* plain = Add("Plain", 0);
    THTMLRadioButton* button = Add("Button", 7);
    button->SetChecked(true);
    button->SetCaption("<B>Bold</B> <A href=\"x\">link</A>");
    button->SetButtonType(btBorland);
    button->SetCheckColor(clNavy);
    button->SetURLColor(clBlack);

    const TBytes stored = WriteDescription(form, GetParam());
    if (GetParam() == dfText) {
        const std::string text(stored.begin(), stored.end());
        // Takes the text between "object Plain" and "object Button", which relies on Plain being
        // written before Button, in the order they were created.
        const std::string plainPart =
            text.substr(text.find("object Plain"), text.find("object Button") - text.find("object Plain"));
        for (const char* always : {"Alignment = taLeftJustify", "ButtonType = btClassic",
                 "Caption = 'THTMLRadioButton'", "ReturnIsTab = False"})
            EXPECT_NE(plainPart.find(always), std::string::npos) << always << " in\n" << plainPart;
        for (const char* byDefault : {"Checked", "GroupIndex", "URLColor", "TabStop", "State", "Visible"})
            EXPECT_EQ(plainPart.find(" " + std::string(byDefault) + " ="), std::string::npos) << byDefault << " in\n"
                                                                                              << plainPart;
        // find equals rfind only when the text holds at most one URLColor line. Button's
        // non-default clBlack is the only one expected.
        EXPECT_EQ(text.find(" URLColor ="), text.rfind(" URLColor =")) << "stored once\n" << text;
    }

    TForm copy(nullptr);
    ReadDescription(copy, stored);
    THTMLRadioButton* read = Read(copy, "Button");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Checked());
    // TabStop was not set directly; it comes back true because Checked was read back as true.
    EXPECT_TRUE(read->TabStop());
    EXPECT_EQ(read->GroupIndex(), 7);
    EXPECT_EQ(read->Caption(), button->Caption());
    EXPECT_EQ(read->ButtonType(), btBorland);
    EXPECT_EQ(read->CheckColor(), clNavy);
    EXPECT_EQ(read->URLColor(), clBlack);
    THTMLRadioButton* readPlain = Read(copy, "Plain");
    ASSERT_NE(readPlain, nullptr);
    EXPECT_FALSE(readPlain->Checked());
    EXPECT_FALSE(readPlain->TabStop());
    EXPECT_EQ(plain->Caption(), readPlain->Caption());
}

// Checked is read through its setter, so of two buttons of a group stored as
// checked the later one wins; a button's group is read before its Checked.
TEST_P(RadioButtonDescription, TheLastCheckedButtonOfAGroupWins)
{
    // Second is checked in group 1 and then moved into group 0, which leaves First checked too. On
    // reading, Second's Checked is applied after First's and unchecks it. Apart in group 2 keeps
    // its check.
    Add("First", 0)->SetChecked(true);
    THTMLRadioButton* second = Add("Second", 1);
    second->SetChecked(true);
    Add("Apart", 2)->SetChecked(true);
    second->SetGroupIndex(0); // First and Second both checked in group 0

    TForm copy(nullptr);
    ReadDescription(copy, WriteDescription(form, GetParam()));
    EXPECT_FALSE(Read(copy, "First")->Checked());
    EXPECT_FALSE(Read(copy, "First")->TabStop());
    EXPECT_TRUE(Read(copy, "Second")->Checked());
    EXPECT_TRUE(Read(copy, "Apart")->Checked()) << "checked in its own group, not in group 0";
}

// The name generator appends Binary or Text to each test name.
INSTANTIATE_TEST_SUITE_P(BothForms, RadioButtonDescription, ::testing::Values(dfBinary, dfText),
    [](const auto& test) { return test.param == dfBinary ? "Binary" : "Text"; });

// Values read from a stored description are clamped into 0..255: -4 becomes 0 and 300 becomes 255.
// The class is needed only while reading, so it is unregistered before the checks.
TEST(RadioButton, AStoredGroupOutsideAByteIsTakenAsTheNearest)
{
    RegisterClass(THTMLRadioButton::StaticClass());
    TForm copy(nullptr);
    ReadDescription(copy,
        "object Window: TForm\n"
        "  object Low: THTMLRadioButton\n    GroupIndex = -4\n  end\n"
        "  object High: THTMLRadioButton\n    GroupIndex = 300\n  end\n"
        "end\n");
    UnRegisterClass(THTMLRadioButton::StaticClass());
    EXPECT_EQ(dynamic_cast<THTMLRadioButton&>(*copy.FindComponent("Low")).GroupIndex(), 0);
    EXPECT_EQ(dynamic_cast<THTMLRadioButton&>(*copy.FindComponent("High")).GroupIndex(), 255);
}

// The accessible name is the caption with its tags removed ("<B>Large</B> size" becomes "Large
// size"), and the checked state follows SetChecked at once.
TEST(RadioButton, TellsAssistiveTechnologyItIsARadioButton)
{
    TForm form(nullptr);
    auto* button = new THTMLRadioButton(&form);
    button->SetParent(&form);
    button->SetCaption("<B>Large</B> size");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button->Widget());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Large size"));
    EXPECT_FALSE(accessible->state().checked);
    button->SetChecked(true);
    EXPECT_TRUE(accessible->state().checked);
}

} // namespace
} // namespace htmlbtns::testing
