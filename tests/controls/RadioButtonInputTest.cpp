/*
 * Checks how the mouse, Space, an accelerator and the arrow keys check radio buttons of one group,
 * and when OnClick runs relative to the change. The fixture stacks A, B and C on a form, and each
 * click logs the button's name with the checked state it had by then. FocusUnchecked sets up the
 * common starting point: focus already on a button that is unchecked.
 */
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

using Texts = std::vector<std::string>;

// A shown, active window with three radio buttons of group 0, A, B and C, each
// 400 x 40, one above the other. OnClick records the button and whether it was
// checked by then.
class RadioButtonInput : public ::testing::Test {
protected:
    RadioButtonInput()
    {
        form.SetBounds(0, 0, 440, 200);
        a = Add("A", 10);
        b = Add("B", 60);
        c = Add("C", 110);
    }
    THTMLRadioButton* Add(const char* name, int top)
    {
        auto* button = new THTMLRadioButton(&form);
        button->SetName(name);
        button->SetParent(&form);
        button->SetBounds(10, top, 400, 40);
        // The state is read inside the handler, so the log shows whether a click came before or
        // after the button became checked.
        button->OnClick = [this, button](TObject*) {
            clicks.push_back(button->Name() + (button->Checked() ? " checked" : " unchecked"));
        };
        return button;
    }
    void Show() { ASSERT_TRUE(ShowActive(form.Widget())); }
    // Focused and then unchecked by code: a click or key now starts from there.
    void FocusUnchecked(THTMLRadioButton* button)
    {
        Show();
        button->SetFocus();
        // The order matters: focus arriving on a radio button checks it, as the first test shows,
        // so unchecking must follow SetFocus.
        button->SetChecked(false);
        clicks.clear();
    }

    TForm form{nullptr};
    THTMLRadioButton* a = nullptr;
    THTMLRadioButton* b = nullptr;
    THTMLRadioButton* c = nullptr;
    Texts clicks;
};

TEST_F(RadioButtonInput, APressThatBringsTheFocusChecksTheButton)
{
    Show();
    // A starts checked, so checking B must uncheck it.
    a->SetChecked(true);
    clicks.clear();
    const RealInput mouse(*b);
    mouse.Press({5, 5});
    EXPECT_TRUE(b->Focused());
    EXPECT_TRUE(b->Checked()) << "checked by the focus's arrival, before the release";
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicks, (Texts{"B checked"}));
    mouse.Release({5, 5});
    EXPECT_EQ(clicks, (Texts{"B checked", "B checked"})) << "and the base's click";
}

TEST_F(RadioButtonInput, AReleaseChecksAFocusedButton)
{
    FocusUnchecked(b);
    const RealInput mouse(*b);
    mouse.Press({5, 5});
    EXPECT_FALSE(b->Checked());
    mouse.Release({5, 5});
    EXPECT_TRUE(b->Checked());
    // Focus is already on B here, so the press changes nothing, and the release gives both clicks
    // in this order.
    EXPECT_EQ(clicks, (Texts{"B unchecked", "B checked"})) << "the base's click first, then the change";

    clicks.clear();
    mouse.Click({5, 5});
    EXPECT_TRUE(b->Checked()) << "a click on a checked button leaves it checked";
    EXPECT_EQ(clicks, (Texts{"B checked"})) << "the base's click only";
}

TEST_F(RadioButtonInput, AReleaseOnTheRightOrBottomEdgeStillChecks)
{
    const RealInput mouse(*b);
    const struct {
        QPoint Release;
        bool Checks;
    } cases[] = {{{400, 5}, true}, {{5, 40}, true}, {{401, 5}, false}, {{5, 41}, false}, {{-1, 5}, false}};
    for (const auto& step : cases) {
        // Each case resets B, because a case that checks leaves it checked for the next.
        FocusUnchecked(b);
        mouse.Press({5, 5});
        mouse.Release(step.Release);
        EXPECT_EQ(b->Checked(), step.Checks) << step.Release.x() << "," << step.Release.y();
    }
}

TEST_F(RadioButtonInput, SpaceChecksOnItsRelease)
{
    FocusUnchecked(b);
    const RealInput keys(*b);
    keys.KeyDown(Qt::Key_Space);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(b->Checked());
    keys.KeyUp(Qt::Key_Space);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, (Texts{"B checked"}));
    // A second full press and release on the now-checked button adds no click.
    keys.Key(Qt::Key_Space);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(clicks.size(), 1u) << "a checked button stays as it is";
}

TEST_F(RadioButtonInput, TheAcceleratorChecksWithoutMovingTheFocus)
{
    b->SetCaption("&Bee <B>line</B>");
    Show();
    a->SetFocus();
    clicks.clear();
    // The accelerator letter comes from B's caption "&Bee", but the key is typed with A holding
    // the focus.
    const RealInput keys(*a);
    keys.Type('b');
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(clicks, (Texts{"B checked"}));

    b->SetChecked(false);
    b->SetEnabled(false); // can no longer take the focus
    keys.Type('b');
    // Disabled, B ignores its accelerator and stays unchecked.
    EXPECT_FALSE(b->Checked());
}

// Only the checked button is a tab stop, so Tab reaches the group at its
// choice; the arrow keys reach the others and check each one they arrive on.
TEST_F(RadioButtonInput, ArrowKeysReachAndCheckTheButtonsThatTabSkips)
{
    // A tab-stopping check box below the group gives Tab a destination other than the radio
    // buttons.
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    box->SetTop(160);
    box->SetTabStop(true);
    Show();
    a->SetFocus();
    // Nothing called SetChecked on A. Focus arriving checked it, which also makes it the group's
    // only tab stop.
    ASSERT_TRUE(a->Checked());
    EXPECT_FALSE(b->TabStop());
    clicks.clear();
    const RealInput keys(*a);

    keys.Key(Qt::Key_Down);
    EXPECT_TRUE(b->Focused());
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    keys.Key(Qt::Key_Right);
    EXPECT_TRUE(c->Focused());
    keys.Key(Qt::Key_Up);
    // Up from C checks B and Left from B checks A, producing the last two entries of the log.
    keys.Key(Qt::Key_Left);
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(clicks, (Texts{"B checked", "C checked", "B checked", "A checked"}));

    keys.Key(Qt::Key_Tab);
    EXPECT_TRUE(box->Focused()) << "past the unchecked buttons";
    keys.Key(Qt::Key_Tab);
    EXPECT_TRUE(a->Focused()) << "back to the checked one";
    EXPECT_FALSE(box->Checked()) << "the arrows only move the focus";
}

} // namespace
} // namespace htmlbtns::testing
