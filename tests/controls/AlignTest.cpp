#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioGroup.h"
#include "platform/controls/Form.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace htmlbtns::testing {
namespace {

// Aligned controls take the parent's edges in the order top, bottom, left,
// right, and the client one what they leave; a resize of the parent places
// them again.
TEST(Align, ControlsKeepToTheirEdgesAsTheParentResizes)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    const auto add = [&](TAlign align, int w, int h) {
        auto* group = new THTMLRadioGroup(&form);
        group->SetBounds(50, 50, w, h);
        group->SetParent(&form);
        group->SetAlign(align);
        return group;
    };
    THTMLRadioGroup* client = add(alClient, 10, 10);
    THTMLRadioGroup* top = add(alTop, 10, 30);
    THTMLRadioGroup* bottom = add(alBottom, 10, 20);
    THTMLRadioGroup* left = add(alLeft, 40, 10);
    THTMLRadioGroup* right = add(alRight, 50, 10);
    auto* loose = new THTMLCheckBox(&form);
    loose->SetParent(&form);
    loose->SetBounds(7, 8, 9, 10);

    const auto expect = [&](int w, int h) {
        EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, w, 30}));
        EXPECT_EQ(bottom->BoundsRect(), (TRect{0, h - 20, w, h}));
        EXPECT_EQ(left->BoundsRect(), (TRect{0, 30, 40, h - 20}));
        EXPECT_EQ(right->BoundsRect(), (TRect{w - 50, 30, w, h - 20}));
        EXPECT_EQ(client->BoundsRect(), (TRect{40, 30, w - 50, h - 20}));
        EXPECT_EQ(loose->BoundsRect(), (TRect{7, 8, 16, 18})) << "alNone stays where it is";
    };
    expect(300, 200);
    form.SetBounds(0, 0, 400, 150);
    expect(400, 150);
    form.Show();
    form.Widget()->resize(350, 180); // as the user resizes the window
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Width() == 350; }, 2000));
    expect(350, 180);

    top->SetHeight(50);
    EXPECT_EQ(left->Top(), 50) << "the edge a control takes moves the others";
    top->SetAlign(alNone);
    EXPECT_EQ(left->Top(), 0);
}

// A description may list the controls of one alignment in any order: each
// goes to its edge in the order it stood from that edge, so that the window
// keeps the look it was designed with. Far is listed first, Near stood nearer.
TEST(Align, ControlsOfOneAlignmentKeepTheOrderTheyStoodIn)
{
    RegisterClass(THTMLRadioGroup::StaticClass());
    const struct {
        const char* Align;
        int FarLeft, FarTop, NearLeft, NearTop;
    } cases[] = {
        {"alTop", 0, 60, 0, 0},
        {"alBottom", 0, 0, 0, 150},
        {"alLeft", 150, 0, 0, 0},
        {"alRight", 0, 0, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Align);
        const auto box = [&](const char* name, int left, int top) {
            return std::string("  object ") + name + ": THTMLRadioGroup\n    Left = " + std::to_string(left)
                + "\n    Top = " + std::to_string(top) + "\n    Width = 80\n    Height = 20\n    Align = " + c.Align
                + "\n  end\n";
        };
        TForm form(nullptr);
        ReadDescription(form,
            "object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n" + box("Far", c.FarLeft, c.FarTop)
                + box("Near", c.NearLeft, c.NearTop) + "end\n");
        const auto* nearer = dynamic_cast<TControl*>(form.FindComponent("Near"));
        const auto* farther = dynamic_cast<TControl*>(form.FindComponent("Far"));
        ASSERT_TRUE(nearer && farther);
        const TRect n = nearer->BoundsRect();
        const TRect f = farther->BoundsRect();
        const std::string align = c.Align;
        if (align == "alTop")
            EXPECT_EQ(f.Top, n.Bottom);
        else if (align == "alBottom")
            EXPECT_EQ(f.Bottom, n.Top);
        else if (align == "alLeft")
            EXPECT_EQ(f.Left, n.Right);
        else
            EXPECT_EQ(f.Right, n.Left);
    }
}

TEST(Align, Ctl3DFollowsTheParentUntilSet)
{
    TForm form(nullptr);
    auto* group = new THTMLRadioGroup(&form);
    group->SetParent(&form);
    EXPECT_TRUE(group->Ctl3D());
    form.SetCtl3D(false);
    EXPECT_FALSE(group->Ctl3D());
    group->SetCtl3D(true);
    EXPECT_FALSE(group->ParentCtl3D());
    EXPECT_TRUE(group->Ctl3D());
}

} // namespace
} // namespace htmlbtns::testing
