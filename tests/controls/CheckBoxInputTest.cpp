/*
 * Drives a THTMLCheckBox in a shown window with real mouse and key input through RealInput, and
 * checks what each gesture does to the state, the Down flag, the anchors and the focus. The
 * CheckBoxInput fixture owns the form and the box. It also keeps two lists that tests read after
 * acting: clicks, the states OnClick saw, and opened, the targets the replaced document opener
 * received. Tests about anchors first give the box the focus through ShowFocused, then aim with
 * On, which scans AnchorAt over the caption rectangle. The destructor puts the previous opener
 * back, so each test starts from the desktop's own opener.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLCheckBox.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/controls/VirtualKeys.h"
#include "platform/desktop/OpenDocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

using States = std::vector<TCheckBoxState>;
using Texts = std::vector<std::string>;

// A shown, active window with a check box 400 x 40 whose OnClick records the
// state it sees. The desktop's opener is replaced: targets are recorded.
class CheckBoxInput : public ::testing::Test {
protected:
    CheckBoxInput()
    {
        // SetDocumentOpener returns the opener it replaces; keeping it lets the destructor restore
        // it after each test.
        previousOpener_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
        form.SetBounds(0, 0, 440, 120);
        // The box is 400 x 40 at (10, 10) inside a 440 x 120 form, so every box coordinate the
        // tests use, up to about 405, stays within the window.
        box = AddBox(10, 10);
        // OnClick records State() at the moment it runs, so a click fired before the toggle shows
        // the old state and one fired after shows the new one.
        box->OnClick = [this](TObject*) { clicks.push_back(box->State()); };
    }
    ~CheckBoxInput() override { SetDocumentOpener(previousOpener_); }

    THTMLCheckBox* AddBox(int left, int top)
    {
        // The form is passed as owner and, through SetParent, as parent, so the box is drawn
        // inside the form's window.
        auto* b = new THTMLCheckBox(&form);
        b->SetParent(&form);
        b->SetBounds(left, top, 400, 40);
        return b;
    }
    // ASSERT_TRUE inside a helper leaves only the helper; the calling test goes on after a
    // failure.
    void Show() { ASSERT_TRUE(ShowActive(form.Widget())); }
    // Focused first, so that presses look for anchors.
    void ShowFocused()
    {
        Show();
        box->SetFocus();
        ASSERT_TRUE(box->HasFocus());
        // Cleared so that each test counts only the clicks caused by its own input, not any from
        // showing or focusing.
        clicks.clear();
    }
    // A point on the text of the anchor to target, found by AnchorAt.
    QPoint On(const std::string& target) const
    {
        // Scans the caption row by row, left to right, and stops at the first pixel where both it
        // and the pixel three to the right hit the target; returning x + 1 puts the point inside
        // that run. For example, if (20, y) and (23, y) both hit, the result is (21, y).
        const TRect c = box->Layout().Caption;
        for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Left; x < c.Right; ++x)
                if (box->AnchorAt(x, y) == target && box->AnchorAt(x + 3, y) == target)
                    return {x + 1, y};
        // ADD_FAILURE lets the test go on, and a default point is returned so the caller still
        // gets a value.
        ADD_FAILURE() << "no anchor " << target;
        return {};
    }

    TForm form{nullptr};
    THTMLCheckBox* box = nullptr;
    States clicks;
    Texts opened;

private:
    TDocumentOpener previousOpener_;
};

// Each step starts from the state the previous one left. The left click goes from unchecked to
// checked, so the right click's single entry is cbUnchecked, the new state. The double click then
// starts unchecked and toggles to checked and back again.
TEST_F(CheckBoxInput, EachButtonTogglesAndTheLeftOneClicksToo)
{
    ShowFocused();
    const RealInput mouse(*box);
    mouse.Click({5, 5});
    EXPECT_EQ(clicks, (States{cbUnchecked, cbChecked})) << "left: the base's click first, then the change";

    clicks.clear();
    mouse.Click({5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, (States{cbUnchecked})) << "right: the change only";

    clicks.clear();
    mouse.DoubleClick({5, 5});
    EXPECT_EQ(clicks, (States{cbUnchecked, cbChecked, cbUnchecked})) << "double: twice toggled, one base click";
}

// Every case presses at (5, 5) and releases elsewhere. For the 400 x 40 box, x = 400 and y = 40
// lie just past the client rectangle. There the toggle still happens, but there is no base click,
// so one entry is recorded instead of two. One pixel further out, or left of 0, nothing fires and
// the box stays unchecked.
TEST_F(CheckBoxInput, AReleaseOnTheRightOrBottomEdgeStillToggles)
{
    ShowFocused();
    const RealInput mouse(*box);
    const struct {
        QPoint Release;
        std::size_t Clicks;
    } cases[] = {
        {{399, 39}, 2}, // inside: the base clicks as well
        {{400, 5}, 1}, // on the right edge: the base's click needs the client rectangle
        {{5, 40}, 1},
        {{401, 5}, 0},
        {{5, 41}, 0},
        {{-1, 5}, 0},
    };
    for (const auto& c : cases) {
        // SetState comes before clicks.clear() because a SetState that changes the state fires
        // OnClick itself. Unchecking first lets Checked() show whether this case toggled.
        box->SetState(cbUnchecked);
        clicks.clear();
        mouse.Press({5, 5});
        mouse.Release(c.Release);
        EXPECT_EQ(clicks.size(), c.Clicks) << c.Release.x() << "," << c.Release.y();
        EXPECT_EQ(box->Checked(), c.Clicks > 0) << c.Release.x() << "," << c.Release.y();
    }
}

// (400, 40) counts as inside, matching the right and bottom edges accepted for a toggling release.
// Moving out clears Down, moving back in sets it again, and a release outside leaves the box
// unchecked.
TEST_F(CheckBoxInput, DownFollowsThePointerWhileAButtonHoldsIt)
{
    ShowFocused();
    const RealInput mouse(*box);
    mouse.Press({5, 5});
    EXPECT_TRUE(box->Down());
    mouse.Move({405, 5});
    EXPECT_FALSE(box->Down());
    mouse.Move({400, 40}); // the edges count as inside
    EXPECT_TRUE(box->Down());
    mouse.Move({-3, 20});
    mouse.Release({-3, 20});
    EXPECT_FALSE(box->Down());
    EXPECT_FALSE(box->Checked());
}

TEST_F(CheckBoxInput, HoverShowsTheHandAndReportsEnteringAndLeavingAnchors)
{
    box->SetCaption("Plain <A href=\"one\">first</A> plain <A href=\"two\">second</A>");
    Texts events;
    box->OnAnchorEnter = [&](TObject*, const std::string& a) { events.push_back("enter " + a); };
    box->OnAnchorExit = [&](TObject*, const std::string& a) { events.push_back("exit " + a); };
    Show();
    const RealInput mouse(*box);
    // A point three pixels into the caption, on the anchors' row, over plain text before the first
    // anchor.
    const QPoint plain{box->Layout().Caption.Left + 3, On("one").y()};

    mouse.Move(On("one"));
    EXPECT_TRUE(events.empty()) << "anchors wait for the focus";
    EXPECT_EQ(box->Cursor(), crDefault);

    box->SetFocus();
    const struct {
        QPoint To;
        Texts Events;
        TCursor Cursor;
    } steps[] = {
        {plain, {}, crDefault}, {On("one"), {"enter one"}, crHandPoint}, {On("one") + QPoint(4, 0), {}, crHandPoint},
        {On("two"), {"enter two"}, crHandPoint}, // straight to another target: no exit between
        {plain, {"exit "}, crDefault}, {On("two"), {"enter two"}, crHandPoint}, // the same anchor again
    };
    // The steps run in order from wherever the previous one left the pointer. A move inside the
    // same anchor reports nothing, and the exit event carries an empty name. &s - steps gives the
    // step's index in failure messages.
    for (const auto& s : steps) {
        events.clear();
        mouse.Move(s.To);
        EXPECT_EQ(events, s.Events) << &s - steps;
        EXPECT_EQ(box->Cursor(), s.Cursor) << &s - steps;
    }
    // After the last step the pointer is on "two", so the crHandPoint cursor shows as Qt's
    // pointing-hand shape on the widget.
    EXPECT_EQ(box->Widget()->cursor().shape(), Qt::PointingHandCursor);
    mouse.Move(plain);
    EXPECT_EQ(box->LastAnchor(), "two") << "kept after leaving";
}

// Only https and lowercase mailto targets reach the opener, and the space in the web address
// arrives encoded as %20. Every other target, including uppercase MAILTO, reaches OnAnchorClick
// unchanged. Each click still toggles the box, and OnMouseDown never fires.
TEST_F(CheckBoxInput, WebAndMailTargetsOpenOthersAreReported)
{
    box->SetBounds(10, 10, 400, 60);
    box->SetCaption("<A href=\"https://example.org/a b\">web</A> <A href=\"mailto:me@example.org\">mail</A> "
                    "<A href=\"Help Topic\">help</A> <A href=\"file:///etc/passwd\">file</A> "
                    "<A href=\"MAILTO:me@example.org\">caps</A> <A href=\"myapp://run\">app</A>");
    Texts reported;
    box->OnAnchorClick = [&](TObject*, const std::string& a) { reported.push_back(a); };
    int mouseDowns = 0;
    box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseDowns; };
    ShowFocused();
    const RealInput mouse(*box);
    const struct {
        const char* Target;
        Texts Opened;
        Texts Reported;
    } cases[] = {
        {"https://example.org/a b", {"https://example.org/a%20b"}, {}},
        {"mailto:me@example.org", {"mailto:me@example.org"}, {}},
        {"Help Topic", {}, {"Help Topic"}},
        {"file:///etc/passwd", {}, {"file:///etc/passwd"}}, // not a web address: the application decides
        {"MAILTO:me@example.org", {}, {"MAILTO:me@example.org"}},
        {"myapp://run", {}, {"myapp://run"}},
    };
    for (const auto& c : cases) {
        opened.clear();
        reported.clear();
        // Taken per case because each click flips whatever state the previous case left.
        const bool wasChecked = box->Checked();
        mouse.Click(On(c.Target));
        EXPECT_EQ(opened, c.Opened) << c.Target;
        EXPECT_EQ(reported, c.Reported) << c.Target;
        EXPECT_NE(box->Checked(), wasChecked) << "the release toggles all the same";
    }
    EXPECT_EQ(mouseDowns, 0) << "a press on an anchor goes no further";
}

// While unfocused, a click on an anchor behaves like a click on plain text: it focuses and
// toggles, with both OnClick entries, and opens nothing. The second click, now focused, opens the
// target and toggles back to unchecked.
TEST_F(CheckBoxInput, TheFirstClickOnAnAnchorOnlyFocusesAndToggles)
{
    box->SetCaption("See <A href=\"https://example.org\">the site</A>");
    Show();
    const RealInput mouse(*box);
    const QPoint link = On("https://example.org");
    ASSERT_FALSE(box->HasFocus());
    mouse.Click(link);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(box->HasFocus());
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(clicks, (States{cbUnchecked, cbChecked}));

    mouse.Click(link);
    EXPECT_EQ(opened, (Texts{"https://example.org"}));
    EXPECT_FALSE(box->Checked());
}

// Space sets Down on key-down without firing OnClick; key-up toggles once, with a single entry for
// the new state and no earlier entry as with the left button.
TEST_F(CheckBoxInput, SpaceTogglesOnItsRelease)
{
    ShowFocused();
    const RealInput keys(*box);
    keys.KeyDown(Qt::Key_Space);
    EXPECT_TRUE(box->Down());
    EXPECT_TRUE(clicks.empty());
    keys.KeyUp(Qt::Key_Space);
    EXPECT_FALSE(box->Down());
    EXPECT_EQ(clicks, (States{cbChecked}));
}

// The & in the caption makes 'a' the box's accelerator. Typed into the other box, plain or with
// Alt, it toggles the box while the focus stays on other. 'b' does nothing, and a disabled box
// ignores its accelerator, so the count stays 2 and other is never checked.
TEST_F(CheckBoxInput, TheAcceleratorTogglesWithoutMovingTheFocus)
{
    box->SetCaption("&Accept <B>terms</B>");
    THTMLCheckBox* other = AddBox(10, 60);
    Show();
    other->SetFocus();
    const RealInput keys(*other);

    keys.Type('a');
    EXPECT_EQ(clicks, (States{cbChecked}));
    EXPECT_TRUE(other->Focused());
    keys.Type('a', Qt::AltModifier);
    EXPECT_EQ(clicks, (States{cbChecked, cbUnchecked}));
    keys.Type('b');
    box->SetEnabled(false); // can no longer take the focus
    keys.Type('a');
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(other->Checked());
}

TEST_F(CheckBoxInput, EnterMovesTheFocusOnLikeTabWhenAsked)
{
    THTMLCheckBox* next = AddBox(10, 60);
    box->SetTabStop(true);
    next->SetTabStop(true);
    std::vector<int> keysSeen;
    box->OnKeyDown = [&](TObject*, int& key, TShiftState) { keysSeen.push_back(key); };
    ShowFocused();
    const RealInput keys(*box);

    // Without ReturnIsTab, OnKeyDown sees VK_RETURN and the focus stays put.
    keys.Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(keysSeen, (std::vector<int>{VK_RETURN}));
    EXPECT_TRUE(box->Focused());

    box->SetReturnIsTab(true);
    keysSeen.clear();
    // With ReturnIsTab, OnKeyDown sees VK_TAB before the event loop runs; the focus reaches next,
    // a tab stop, only after processEvents.
    keys.Key(Qt::Key_Return);
    EXPECT_EQ(keysSeen, (std::vector<int>{VK_TAB}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(next->Focused());
    EXPECT_TRUE(next->HasFocus());
    EXPECT_FALSE(box->HasFocus());
}

// For each alignment, takes the bounding box of the clBlue pixels, which is the anchor drawn in
// the default URLColor. It then checks that AnchorAt hits the anchor at that box's middle and
// nothing 20 pixels to its right, so hit-testing matches drawing.
TEST_F(CheckBoxInput, AnchorsAreFoundWhereTheyAreDrawn)
{
    box->SetCaption("<A href=\"x\">link</A>");
    for (const TLeftRight alignment : {taLeftJustify, taRightJustify}) {
        box->SetAlignment(alignment);
        const QImage image = Rendered(*box);
        TRect anchorInk{image.width(), image.height(), 0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelAt(image, x, y) == clBlue)
                    anchorInk = {std::min(anchorInk.Left, x), std::min(anchorInk.Top, y),
                        std::max(anchorInk.Right, x + 1), std::max(anchorInk.Bottom, y + 1)};
        ASSERT_FALSE(anchorInk.IsEmpty());
        const int middleX = (anchorInk.Left + anchorInk.Right) / 2;
        const int middleY = (anchorInk.Top + anchorInk.Bottom) / 2;
        EXPECT_EQ(box->AnchorAt(middleX, middleY), "x") << static_cast<int>(alignment);
        EXPECT_EQ(box->AnchorAt(anchorInk.Right + 20, middleY), "") << static_cast<int>(alignment);
        // With right justification the glyph sits at the right, so the caption and its anchor must
        // end in the left half of the box.
        if (alignment == taRightJustify) {
            EXPECT_LT(anchorInk.Right, box->Width() / 2) << "the caption stands left of the glyph";
        }
    }
}

} // namespace
} // namespace htmlbtns::testing
