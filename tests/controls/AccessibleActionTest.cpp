// What a screen reader gets from each kind of control through Qt's accessibility:
// role, name, and an action that does what the keyboard does. (The events that
// announce changes reach a real client only: tests/a11y/read_tree.py.)
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <functional>

namespace htmlbtns::testing {
namespace {

// One row of the table: how to make the control on a form, and what accessibility must report for
// it. The name is the caption as read aloud, without tags or the & mnemonic marker, with &amp; as
// a plain &. Action is the name that must come first in the action list.
struct TActionCase {
    const char* Kind;
    std::function<TControl*(TForm&)> Make;
    QAccessible::Role Role;
    QString Name;
    QString Action; // empty: none
};

// Sets the form as the control's parent and hands the control back, so each maker below ends in a
// single return.
TControl* Placed(TControl* control, TForm& form)
{
    control->SetParent(&form);
    return control;
}

// One case per kind of control. The radio group is the only case that expects the Grouping role,
// and it has no action to test. Its items, when it has any, are separate children (see
// ARadioGroupHoldsItsItemsAsRadioButtons).
const TActionCase kCases[] = {
    {"link label",
        [](TForm& form) {
            auto* label = new TLabel(&form);
            label->SetCaption("https://example.org/docs");
            // A placeholder handler for the label; the test loop replaces it with a counting one
            // before it runs the action.
            label->OnClick = [](TObject*) {};
            return Placed(label, form);
        },
        QAccessible::Link, "https://example.org/docs", QAccessibleActionInterface::pressAction()},
    {"plain label",
        [](TForm& form) {
            auto* label = new TLabel(&form);
            label->SetCaption("&Name:");
            return Placed(label, form);
        },
        QAccessible::StaticText, "Name:", ""},
    {"plain check box",
        [](TForm& form) {
            auto* box = new TCheckBox(&form);
            box->SetCaption("&Right aligned");
            return Placed(box, form);
        },
        QAccessible::CheckBox, "Right aligned", QAccessibleActionInterface::toggleAction()},
    {"HTML check box",
        [](TForm& form) {
            auto* box = new THTMLCheckBox(&form);
            box->SetCaption("<B>Bold</B> box");
            return Placed(box, form);
        },
        QAccessible::CheckBox, "Bold box", QAccessibleActionInterface::toggleAction()},
    {"HTML radio button",
        [](TForm& form) {
            auto* button = new THTMLRadioButton(&form);
            button->SetCaption("<I>Italic</I> choice");
            return Placed(button, form);
        },
        QAccessible::RadioButton, "Italic choice", QAccessibleActionInterface::toggleAction()},
    {"HTML push button",
        [](TForm& form) {
            auto* button = new THTMLButton(&form);
            button->SetCaption("<B>&OK</B> &amp; go");
            return Placed(button, form);
        },
        QAccessible::PushButton, "OK & go", QAccessibleActionInterface::pressAction()},
    {"radio group",
        [](TForm& form) {
            auto* group = new THTMLRadioGroup(&form);
            group->SetCaption("&Size");
            return Placed(group, form);
        },
        QAccessible::Grouping, "Size", ""},
};

// Each iteration builds a fresh form, so no case sees the controls of an earlier one. The
// interface is queried from the control's widget and must exist for every case.
TEST(Accessibility, EachControlHasItsRoleNameAndAction)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Kind);
        TForm form(nullptr);
        TControl* control = c.Make(form);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Widget());
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.Role);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.Name);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        // A control expected to have no action must still give an action interface (asserted
        // above), but without press; continue skips the click checks.
        if (c.Action.isEmpty()) {
            EXPECT_FALSE(names.contains(QAccessibleActionInterface::pressAction()));
            continue;
        }
        ASSERT_FALSE(names.isEmpty());
        // The expected action must be listed first, not merely somewhere in the list.
        EXPECT_EQ(names.first(), c.Action);
        int clicks = 0;
        // Installed after the control is made, so only the action's click is counted; a second
        // click from the same doAction would fail the next check.
        control->OnClick = [&](TObject*) { ++clicks; };
        actions->doAction(c.Action);
        EXPECT_EQ(clicks, 1) << "the action clicks as the keyboard does, once";
        // A disabled control offers no action.
        control->SetEnabled(false);
        // The names are asked for again through the same interface, so the enabled state is read
        // when the question is asked.
        EXPECT_FALSE(actions->actionNames().contains(c.Action));
    }
}

// The check box toggles both ways through the action. The two radio buttons share a parent, so
// checking the second through its action unchecks the first.
TEST(Accessibility, ActionsChangeTheState)
{
    TForm form(nullptr);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    auto* first = new THTMLRadioButton(&form);
    first->SetParent(&form);
    first->SetChecked(true);
    auto* second = new THTMLRadioButton(&form);
    second->SetParent(&form);
    const QString toggle = QAccessibleActionInterface::toggleAction();

    QAccessible::queryAccessibleInterface(box->Widget())->actionInterface()->doAction(toggle);
    EXPECT_TRUE(box->Checked());
    QAccessible::queryAccessibleInterface(box->Widget())->actionInterface()->doAction(toggle);
    EXPECT_FALSE(box->Checked());

    QAccessibleInterface* secondAccessible = QAccessible::queryAccessibleInterface(second->Widget());
    secondAccessible->actionInterface()->doAction(toggle);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    // The accessible state follows the control, not only the control's own Checked.
    EXPECT_TRUE(secondAccessible->state().checked);
    // Toggling the checked radio button leaves it checked, as the space key does.
    secondAccessible->actionInterface()->doAction(toggle);
    EXPECT_TRUE(second->Checked());
}

// Neither control is a tab stop (asserted in the loop), yet each offers setFocus and takes the
// focus from it.
TEST(Accessibility, SetFocusReachesControlsThatAreNoTabStopsAsAClickDoes)
{
    TForm form(nullptr);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    auto* radio = new THTMLRadioButton(&form);
    radio->SetParent(&form);
    const QString setFocus = QAccessibleActionInterface::setFocusAction();
    for (TWinControl* control : {static_cast<TWinControl*>(box), static_cast<TWinControl*>(radio)}) {
        ASSERT_FALSE(control->TabStop());
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(control->Widget())->actionInterface();
        ASSERT_TRUE(actions->actionNames().contains(setFocus));
        actions->doAction(setFocus);
        EXPECT_TRUE(control->Focused());
    }
    // The box was focused first, then lost the focus to the radio button on the next pass of the
    // loop.
    EXPECT_FALSE(box->HasFocus());
    // The focus entry ran: the radio button took the focus and was checked.
    EXPECT_TRUE(radio->HasFocus());
    EXPECT_TRUE(radio->Checked());
    // A disabled control no longer lists setFocus among its actions.
    box->SetEnabled(false);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(box->Widget())->actionInterface()->actionNames().contains(setFocus));
}

// SetText splits the items at the newline, giving two items. The group's children are their
// buttons in item order, named without tags. Toggling child 1 checks item 1, so ItemIndex becomes
// 1.
TEST(Accessibility, ARadioGroupHoldsItsItemsAsRadioButtons)
{
    TForm form(nullptr);
    auto* group = new THTMLRadioGroup(&form);
    group->SetParent(&form);
    group->SetCaption("Size");
    group->Items().SetText("<B>Small</B>\nMedium");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(group->Widget());
    ASSERT_NE(accessible, nullptr);
    ASSERT_EQ(accessible->childCount(), 2);
    const QString names[] = {"Small", "Medium"};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* item = accessible->child(i);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_EQ(item->text(QAccessible::Name), names[i]);
    }
    accessible->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(accessible->child(1)->state().checked);
}

// The form reads as a Window named by its caption, and is not checkable.
TEST(Accessibility, TheWindowIsAFrameNamedByItsTitle)
{
    TForm form(nullptr);
    form.SetCaption("Orlix HTML Button Controls");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.Widget());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Orlix HTML Button Controls");
    EXPECT_FALSE(accessible->state().checkable);
}

} // namespace
} // namespace htmlbtns::testing
