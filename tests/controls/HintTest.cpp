/*
 * Checks how hints reach the user. ShowHint is inherited from the form, through a radio group,
 * down to a check box for as long as ParentShowHint holds. ShownHint picks the short part of a
 * "short|long" hint, or the nearest parent's. A resting mouse opens Qt's tooltip with that text as
 * plain characters. Each test builds its own form, so nothing carries over between them.
 */
#include "controls/GroupButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioGroup.h"
#include "platform/controls/Form.h"
#include "platform/RealInput.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QApplication>

#include <gtest/gtest.h>

namespace htmlbtns::testing {
namespace {

// The platform's rule: a control takes its parent's ShowHint while
// ParentShowHint is set, and the window starts the chain.
TEST(Hints, ShowHintFollowsTheParentUntilTheControlHasItsOwn)
{
    TForm form(nullptr);
    auto* group = new THTMLRadioGroup(&form);
    group->SetParent(&form);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(group);
    EXPECT_FALSE(box->ShowHint());
    form.SetShowHint(true);
    EXPECT_TRUE(group->ShowHint());
    EXPECT_TRUE(box->ShowHint());
    // Setting ShowHint on the box clears its ParentShowHint, so the form's toggle just below no
    // longer reaches it.
    box->SetShowHint(false);
    EXPECT_FALSE(box->ParentShowHint());
    form.SetShowHint(false);
    form.SetShowHint(true);
    EXPECT_FALSE(box->ShowHint()) << "its own now";
    box->SetParentShowHint(true);
    EXPECT_TRUE(box->ShowHint());
    // The group leaves the chain while its value is true, so turning the form off keeps the group,
    // and the box that follows it, showing hints.
    group->SetParentShowHint(false);
    form.SetShowHint(false);
    EXPECT_TRUE(box->ShowHint()) << "the group kept the value it had";

    // Buttons the group creates for its items neither follow ParentShowHint nor show hints, even
    // though the group itself does.
    group->Items().Add("one");
    ASSERT_EQ(group->ButtonCount(), 1);
    EXPECT_FALSE(group->Buttons(0)->ParentShowHint());
    EXPECT_FALSE(group->Buttons(0)->ShowHint()) << "item buttons show no hints";
}

TEST(Hints, TheShortPartOfTheHintOrTheNearestParentsShows)
{
    TForm form(nullptr);
    form.SetHint("window|status text");
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    // An empty hint falls back to the form's short part, "window". A hint whose short part alone
    // is empty shows nothing rather than the parent's. With ShowHint false, nothing shows at all.
    const struct {
        const char* Hint;
        bool Show;
        const char* Shown;
    } cases[] = {
        {"tip|longer text", true, "tip"},
        {"plain", true, "plain"},
        {"", true, "window"},
        {"|only long", true, ""},
        {"tip", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hint);
        box->SetHint(c.Hint);
        box->SetShowHint(c.Show);
        EXPECT_EQ(box->ShownHint(), c.Shown);
    }
}

// A resting mouse asks the widget for its tooltip; the hint shows in Qt's
// tooltip as plain text.
TEST(Hints, AControlThatShowsHintsOpensQtsTooltipWithItsText)
{
    TForm form(nullptr);
    form.SetShowHint(true);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    // The tags and the ampersand must come back as literal characters, which is why the tooltip
    // text is parsed as HTML before it is compared.
    box->SetHint("<b>a & b</b>|more");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    const QPoint at(5, 5);
    // A ToolTip help event at a local point, paired with the matching global position, is what Qt
    // sends when the mouse rests there.
    QHelpEvent rest(QEvent::ToolTip, at, box->Widget()->mapToGlobal(at));
    QApplication::sendEvent(box->Widget(), &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>a & b</b>"));

    box->SetShowHint(false);
    QApplication::sendEvent(box->Widget(), &rest);
    // With ShowHint off, the same event must not keep the tip. Qt hides it on its own, so this
    // waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

} // namespace
} // namespace htmlbtns::testing
