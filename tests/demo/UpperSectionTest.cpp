/*
 * Tests the demo window's upper section: the ten HTML check boxes and radio buttons listed in
 * kSection, plus the switch check box above them. It checks each control's stored place, style,
 * caption and colours, and their tab order. It also checks that the switch moves every glyph to
 * the right edge and back with identical pixels. A last test confirms that radio buttons sharing a
 * parent exclude each other while check boxes do not. Find looks controls up by name and throws if
 * one is missing or is of another kind.
 */
#include "controls/CheckBoxPictures.h"
#include "platform/RealInput.h"

#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "demo/MainForm.h"
#include "platform/controls/CheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// The ten HTML controls of the upper section as the window's description
// places them.
struct SectionControl {
    const char* Name;
    // True for radio buttons; decides the expected link colour and which state is checked.
    bool Radio;
    TRect Bounds; // left, top, right, bottom
    // The ten rows hold each value from 0 to 9 once.
    int TabOrder;
    TButtonType Type;
    const char* Caption;
};
// Rows are grouped by kind, not by tab order; the tab order test sorts them.
constexpr SectionControl kSection[] = {
    {"HTMLRadioButton1", true, {8, 36, 185, 56}, 8, btClassic,
        "<B>Standard</B> style <FONT color=\"clRed\">radiobutton</FONT>"},
    {"HTMLRadioButton2", true, {8, 56, 185, 76}, 7, btFlat,
        "<B>Flat</B> style <FONT color=\"clBlue\">radiobutton</FONT>"},
    {"HTMLRadioButton3", true, {8, 74, 185, 94}, 6, btBorland,
        "<B>Borland</B> style <FONT color=\"clLime\">radiobutton</FONT>"},
    {"HTMLRadioButton4", true, {8, 94, 188, 114}, 1, btOrlix,
        "<B>Orlix</B> style <FONT color=\"clWhite\">radiobutton</FONT>"},
    {"HTMLRadioButton5", true, {8, 113, 185, 156}, 9, btClassic, "Multiline<BR>radiobutton"},
    {"HTMLCheckBox1", false, {208, 37, 363, 59}, 0, btClassic,
        "<B>Standard</B> style <FONT color=\"clRed\">checkbox</FONT>"},
    {"HTMLCheckBox2", false, {208, 56, 363, 78}, 2, btFlat, "<B>Flat</B> style <FONT color=\"clBlue\">checkbox</FONT>"},
    {"HTMLCheckBox3", false, {208, 75, 363, 96}, 3, btBorland,
        "<B>Borland</B> style <FONT color=\"clLime\">checkbox</FONT>"},
    {"HTMLCheckBox4", false, {205, 94, 367, 115}, 4, btOrlix,
        "<B>Orlix</B> style <FONT color=\"clWhite\">checkbox</FONT>"},
    {"HTMLCheckBox5", false, {208, 113, 363, 149}, 5, btClassic, "Multiline<BR>checkbox"},
};

TCustomHTMLGlyphControl& Find(TForm1& form, const char* name)
{
    // dynamic_cast gives null both for a missing name and for a component of another kind;
    // throwing then fails the test with the name instead of dereferencing null.
    auto* control = dynamic_cast<TCustomHTMLGlyphControl*>(form.FindComponent(name));
    if (!control)
        throw std::runtime_error(std::string("no ") + name);
    return *control;
}

TEST(DemoUpperSection, ControlsStandWhereTheDescriptionPutsThem)
{
    TForm1 form(nullptr);
    for (const SectionControl& c : kSection) {
        TCustomHTMLGlyphControl& control = Find(form, c.Name);
        EXPECT_EQ(control.Parent(), &form) << c.Name;
        // Bounds are compared whole, as left, top, right, bottom.
        EXPECT_EQ(control.BoundsRect(), c.Bounds) << c.Name;
        EXPECT_EQ(control.ButtonType(), c.Type) << c.Name;
        EXPECT_EQ(control.Caption(), c.Caption) << c.Name;
        EXPECT_EQ(control.Alignment(), taLeftJustify) << c.Name;
        EXPECT_FALSE(control.ReturnIsTab()) << c.Name;
        // Only the style of the third and eighth rows expects a blue check mark; every other row
        // expects black.
        EXPECT_EQ(control.CheckColor(), c.Type == btBorland ? clBlue : clBlack) << c.Name;
        // Radio buttons expect a black link colour, check boxes blue.
        EXPECT_EQ(control.URLColor(), c.Radio ? clBlack : clBlue) << c.Name;
        EXPECT_EQ(control.Font(), form.Font()) << c.Name;
        // The dynamic type must agree with the row's Radio flag; every radio button starts
        // unchecked in group 0.
        if (auto* radio = dynamic_cast<THTMLRadioButton*>(&control)) {
            EXPECT_TRUE(c.Radio) << c.Name;
            EXPECT_FALSE(radio->Checked()) << c.Name;
            EXPECT_EQ(radio->GroupIndex(), 0) << c.Name;
        } else {
            // The reference dynamic_cast throws std::bad_cast if the control is not a check box.
            EXPECT_EQ(dynamic_cast<THTMLCheckBox&>(control).State(), cbUnchecked) << c.Name;
        }
    }
    // The form's fields must point to the same objects that are found by name.
    EXPECT_EQ(form.HTMLRadioButton4, &Find(form, "HTMLRadioButton4")) << "the fields are set";
    EXPECT_EQ(form.HTMLCheckBox5, &Find(form, "HTMLCheckBox5"));

    ASSERT_NE(form.CheckBox1, nullptr);
    const TCheckBox& box = *form.CheckBox1;
    EXPECT_EQ(box.BoundsRect(), (TRect{8, 8, 153, 25}));
    EXPECT_EQ(box.Caption(), "Right aligned controls");
    EXPECT_FALSE(box.Checked());
    EXPECT_TRUE(box.TabStop());
    // The switch's click handler is bound by the method name stored in the description.
    EXPECT_EQ(box.OnClick.MethodName(), "CheckBox1Click");
}

// The switch takes its place between the push buttons of the lower section.
TEST(DemoUpperSection, TabOrderIsTheWindows)
{
    TForm1 form(nullptr);
    // Pairs sort by tab order first, so names come out in tab order; CheckBox1 sorting last means
    // its order is above 9, because at 9 its name would sort before HTMLRadioButton5.
    std::vector<std::pair<int, std::string>> order;
    for (const SectionControl& c : kSection)
        order.emplace_back(Find(form, c.Name).TabOrder(), c.Name);
    order.emplace_back(form.CheckBox1->TabOrder(), "CheckBox1");
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (const auto& entry : order)
        names.push_back(entry.second);
    EXPECT_EQ(names,
        (std::vector<std::string>{"HTMLCheckBox1", "HTMLRadioButton4", "HTMLCheckBox2", "HTMLCheckBox3",
            "HTMLCheckBox4", "HTMLCheckBox5", "HTMLRadioButton3", "HTMLRadioButton2", "HTMLRadioButton1",
            "HTMLRadioButton5", "CheckBox1"}));
    // The exact numbers are checked too, since the sorted order alone would accept any increasing
    // values.
    for (const SectionControl& c : kSection)
        EXPECT_EQ(Find(form, c.Name).TabOrder(), c.TabOrder) << c.Name;
}

TEST(DemoUpperSection, CheckBox1MovesTheTenGlyphsRightAndBack)
{
    TForm1 form(nullptr);
    ASSERT_TRUE(ShowActive(form.Widget()));
    struct Seen {
        TCustomHTMLGlyphControl* Control;
        TRect Glyph;
        QImage Image;
    };
    // Before the switch: each control's glyph rectangle and its rendering while left aligned.
    std::vector<Seen> left;
    for (const SectionControl& c : kSection) {
        TCustomHTMLGlyphControl& control = Find(form, c.Name);
        left.push_back({&control, control.Layout().Glyph, Rendered(control)});
    }
    const RealInput mouse(*form.CheckBox1);

    // (5, 8) is inside the switch's 145 x 17 box.
    mouse.Click({5, 8});
    ASSERT_TRUE(form.CheckBox1->Checked());
    for (const Seen& seen : left) {
        const char* name = seen.Control->Name().c_str();
        EXPECT_EQ(seen.Control->Alignment(), taRightJustify) << name;
        const TRect glyph = seen.Control->Layout().Glyph;
        // After the switch the glyph reaches the right edge: its Right is at least the width minus
        // 1.
        EXPECT_GE(glyph.Right, seen.Control->Width() - 1) << name << ": at the right edge";
        const QImage image = Rendered(*seen.Control);
        // The glyph's pixels at its new place must equal the old glyph's pixels at its old place.
        EXPECT_EQ(Crop(image, glyph), Crop(seen.Image, seen.Glyph)) << name << ": the same glyph, moved";
        EXPECT_NE(Crop(image, seen.Glyph), Crop(seen.Image, seen.Glyph)) << name << ": gone from the left";
    }

    mouse.Click({5, 8});
    ASSERT_FALSE(form.CheckBox1->Checked());
    for (const Seen& seen : left) {
        EXPECT_EQ(seen.Control->Alignment(), taLeftJustify) << seen.Control->Name();
        // The second click must restore every control's rendering exactly.
        EXPECT_EQ(Rendered(*seen.Control), seen.Image) << seen.Control->Name() << ": as it was";
    }
}

TEST(DemoUpperSection, RadioButtonsExcludeEachOtherCheckBoxesDoNot)
{
    TForm1 form(nullptr);
    ASSERT_TRUE(ShowActive(form.Widget()));
    // (5, 10) is at each control's left, where its glyph stands while left aligned.
    RealInput(*form.HTMLRadioButton1).Click({5, 10});
    RealInput(*form.HTMLCheckBox1).Click({5, 10});
    RealInput(*form.HTMLCheckBox4).Click({5, 10});
    RealInput(*form.HTMLRadioButton3).Click({5, 10});
    // Clicking HTMLRadioButton3 unchecks HTMLRadioButton1: both have the form as parent and group
    // index 0.
    EXPECT_FALSE(form.HTMLRadioButton1->Checked());
    EXPECT_TRUE(form.HTMLRadioButton3->Checked());
    // Only the checked radio button is a tab stop.
    EXPECT_TRUE(form.HTMLRadioButton3->TabStop());
    EXPECT_FALSE(form.HTMLRadioButton1->TabStop());
    // Check boxes keep their own state whatever the other controls do.
    EXPECT_TRUE(form.HTMLCheckBox1->Checked());
    EXPECT_TRUE(form.HTMLCheckBox4->Checked());

    // The arrow keys go on in tab order, onto HTMLRadioButton2, and check it.
    RealInput(*form.HTMLRadioButton3).Key(Qt::Key_Down);
    // HTMLRadioButton2's tab order is 7, the next one after HTMLRadioButton3's 6.
    EXPECT_TRUE(form.HTMLRadioButton2->Focused());
    EXPECT_TRUE(form.HTMLRadioButton2->Checked());
    EXPECT_FALSE(form.HTMLRadioButton3->Checked());
}

} // namespace
} // namespace htmlbtns::testing
