/*
 * Drives the button window through real key and mouse input and checks which clicks follow. The
 * fixture builds the window, swaps in a document opener that only records targets, and records
 * each OnClick with the window's modal result at that moment. Each test calls Show first, which
 * activates the window, puts the focus on the check box and clears any click recorded before it.
 * The destructor puts the earlier opener back, so the recording one, bound to this fixture, is
 * gone once the test ends.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/desktop/OpenDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns::testing {

namespace {

// A shown, active window with a check box and three push buttons: OK (the
// default, modal result 1), Cancel (the cancel button, modal result 2) and
// More. Each click is recorded with the window's modal result at that moment.
class ButtonInput : public ::testing::Test {
protected:
    ButtonInput()
    {
        // SetDocumentOpener hands back the opener it replaces; it is kept so the destructor can
        // restore it, and no later code calls a lambda bound to a fixture that no longer exists.
        previousOpener_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
        form.SetBounds(0, 0, 400, 120);
        box = new THTMLCheckBox(&form);
        box->SetParent(&form);
        box->SetBounds(10, 10, 100, 20);
        box->SetTabStop(true);
        ok = AddButton(10, "&OK", 1);
        ok->SetDefault(true);
        cancel = AddButton(110, "Cancel", 2);
        cancel->SetCancel(true);
        // More has modal result 0, an accelerator M behind the bold tag and an anchor; widened to
        // 180 pixels below, the anchor test clicks across it at x = 10 to 150.
        more = AddButton(210, "<B>&More</B> <A href=\"https://example.org\">link</A>", 0);
        more->SetWidth(180);
    }
    ~ButtonInput() override { SetDocumentOpener(previousOpener_); }

    THTMLButton* AddButton(int left, const std::string& caption, TModalResult result)
    {
        auto* b = new THTMLButton(&form);
        b->SetParent(&form);
        b->SetBounds(left, 50, 90, 30);
        b->SetCaption(caption);
        b->SetModalResult(result);
        // Capturing b gives each handler its own button's caption, and reading ModalResult at
        // click time shows whether the window took the button's result before OnClick ran.
        b->OnClick = [this, b](TObject*) { clicks.push_back({b->Caption(), form.ModalResult()}); };
        return b;
    }
    void Show()
    {
        ASSERT_TRUE(ShowActive(form.Widget()));
        box->SetFocus();
        // Cleared after SetFocus so that clicks from showing or focusing do not count in any test.
        clicks.clear();
    }

    struct Click {
        std::string Caption;
        TModalResult WindowResult;
        bool operator==(const Click&) const = default;
    };
    using Clicks = std::vector<Click>;

    TForm form{nullptr};
    THTMLCheckBox* box = nullptr;
    THTMLButton* ok = nullptr;
    THTMLButton* cancel = nullptr;
    THTMLButton* more = nullptr;
    Clicks clicks;
    std::vector<std::string> opened;

private:
    TDocumentOpener previousOpener_;
};

TEST_F(ButtonInput, EnterClicksTheDefaultButtonUnlessAPushButtonHasTheFocus)
{
    Show();
    const RealInput keys(*box);
    keys.Key(Qt::Key_Return);
    // The focus is on the check box, so Return goes to the default OK; the recorded 1 shows the
    // window's modal result was already set.
    EXPECT_EQ(clicks, (Clicks{{"&OK", 1}})) << "the window takes the modal result before OnClick";

    clicks.clear();
    more->SetFocus();
    keys.Key(Qt::Key_Return);
    // More's modal result is 0, so the window's result stays 0 when it is clicked.
    EXPECT_EQ(clicks, (Clicks{{more->Caption(), 0}})) << "the focused push button, not the default one";

    clicks.clear();
    keys.Key(Qt::Key_Escape);
    EXPECT_EQ(clicks, (Clicks{{"Cancel", 2}})) << "Esc clicks the cancel button wherever the focus is";
}

TEST_F(ButtonInput, EnterAndEscDoNothingWithoutDefaultOrCancelButtons)
{
    ok->SetDefault(false);
    cancel->SetCancel(false);
    Show();
    const RealInput keys(*box);
    keys.Key(Qt::Key_Return);
    keys.Key(Qt::Key_Escape);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonInput, TheButtonThatEnterClicksLooksLikeTheDefault)
{
    Show();
    // DrawAsDefault follows the button Return would click: OK while a check box holds the focus,
    // the focused push button otherwise.
    EXPECT_TRUE(ok->DrawAsDefault()) << "the focus is on a check box";
    EXPECT_FALSE(cancel->DrawAsDefault());
    cancel->SetFocus();
    EXPECT_FALSE(ok->DrawAsDefault());
    EXPECT_TRUE(cancel->DrawAsDefault());
    EXPECT_FALSE(more->DrawAsDefault());
    box->SetFocus();
    EXPECT_TRUE(ok->DrawAsDefault());
    EXPECT_FALSE(cancel->DrawAsDefault());
}

TEST_F(ButtonInput, APressTakesTheFocusAndTheReleaseInsideClicks)
{
    Show();
    const RealInput mouse(*cancel);
    mouse.Press({40, 15});
    EXPECT_TRUE(cancel->Focused());
    EXPECT_TRUE(cancel->Pressed());
    // Dragging off the button lifts it while the mouse button is still held.
    mouse.Move({200, 15});
    EXPECT_FALSE(cancel->Pressed()) << "up while the pointer is off the button";
    mouse.Release({200, 15});
    EXPECT_TRUE(clicks.empty()) << "released outside";

    mouse.Click({40, 15});
    EXPECT_EQ(clicks, (Clicks{{"Cancel", 2}}));
    EXPECT_FALSE(cancel->Pressed());
}

TEST_F(ButtonInput, AQuickDoubleClickGivesTwoClicks)
{
    Show();
    RealInput(*ok).DoubleClick({40, 15});
    EXPECT_EQ(clicks, (Clicks{{"&OK", 1}, {"&OK", 1}}));
}

TEST_F(ButtonInput, SpaceHoldsTheButtonDownAndClicksOnRelease)
{
    Show();
    more->SetFocus();
    const RealInput keys(*more);
    keys.KeyDown(Qt::Key_Space);
    EXPECT_TRUE(more->Pressed());
    EXPECT_TRUE(clicks.empty());
    keys.KeyUp(Qt::Key_Space);
    EXPECT_FALSE(more->Pressed());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonInput, TheWindowTextsAcceleratorClicks)
{
    Show();
    const RealInput keys(*box);
    // Alt+M matches the ampersand before M in More's raw caption, even though a tag comes first.
    keys.Type('m', Qt::AltModifier);
    EXPECT_EQ(clicks, (Clicks{{more->Caption(), 0}}));
    EXPECT_TRUE(box->Focused()) << "the accelerator does not move the focus";
}

TEST_F(ButtonInput, ACaptionAnchorIsDrawnButNeverClicked)
{
    Show();
    more->SetFocus();
    const RealInput mouse(*more);
    // Every point of the caption's line, the anchor's text among them.
    for (int x = 10; x < 170; x += 20)
        mouse.Click({x, 15});
    // Eight points, x = 10, 30, ..., 150, give eight clicks of the button, and the opener is never
    // called even over the anchor.
    EXPECT_EQ(clicks.size(), 8u);
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace htmlbtns::testing
