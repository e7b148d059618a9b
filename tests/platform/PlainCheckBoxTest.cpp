/*
 * Exercises the plain check box through input sent to its shown, active window. The tests cover
 * which actions toggle it and fire OnClick: once per change, and never for a right click, a
 * release outside or an unchanged SetChecked. They also check that its Alt accelerator focuses and
 * toggles it only while enabled, and that checking redraws the box but not the caption. Last, a
 * stored description omits the default Caption, Checked and TabStop, yet restores set values in
 * both binary and text forms.
 */
#include "platform/RealInput.h"

#include "platform/Colors.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Form.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <vector>

namespace htmlbtns::testing {
namespace {

using States = std::vector<bool>;

// A shown, active window with a check box whose OnClick records its state.
class PlainCheckBox : public ::testing::Test {
protected:
    PlainCheckBox()
    {
        form.SetBounds(0, 0, 300, 100);
        box = new TCheckBox(&form);
        box->SetParent(&form);
        box->SetBounds(8, 8, 145, 17);
        // The ampersand makes R the accelerator, which the tests type as 'r', both alone and with
        // Alt.
        box->SetCaption("&Right aligned controls");
        // Records Checked() at the moment the event fires, so clicks holds the state after each
        // change.
        box->OnClick = [this](TObject*) { clicks.push_back(box->Checked()); };
        other = new TCheckBox(&form);
        other->SetParent(&form);
        other->SetTop(50);
    }
    void Show() { ASSERT_TRUE(ShowActive(form.Widget())); }

    TForm form{nullptr};
    TCheckBox* box = nullptr;
    TCheckBox* other = nullptr;
    States clicks;
};

TEST_F(PlainCheckBox, EveryChangeFiresOnClickOnceWhateverItsCause)
{
    Show();
    // The box starts without focus, so the final check shows that a press, not the setup, focused
    // it.
    other->SetFocus();
    const RealInput input(*box);
    // Steps run in order on one box, so each expectation depends on the state the previous step
    // left: unchecked, then a left click gives true, space gives false, and code gives true.
    const struct {
        const char* What;
        std::function<void()> Step;
        States Clicks;
        bool CheckedAfter;
    } steps[] = {
        {"a left click",
            [&] {
                input.Click({5, 5});
            },
            {true}, true},
        {"a right click",
            [&] {
                input.Click({5, 5}, Qt::RightButton);
            },
            {}, true},
        {"a release outside",
            [&] {
                input.Press({5, 5});
                input.Release({200, 5});
            },
            {}, true},
        {"space", [&] { input.Key(Qt::Key_Space); }, {false}, false},
        {"code", [&] { box->SetChecked(true); }, {true}, true},
        {"code, no change", [&] { box->SetChecked(true); }, {}, true},
        {"a double click",
            [&] {
                // Starting checked, the first click unchecks it and the double click checks it
                // again, firing OnClick twice: false, then true.
                input.DoubleClick({5, 5});
            },
            {false, true}, true},
        {"the accelerator", [&] { input.Type('r'); }, {false}, false},
    };
    for (const auto& step : steps) {
        // Cleared per step, so each step's list holds only its own events.
        clicks.clear();
        step.Step();
        EXPECT_EQ(clicks, step.Clicks) << step.What;
        EXPECT_EQ(box->Checked(), step.CheckedAfter) << step.What;
    }
    EXPECT_TRUE(box->Focused()) << "a press focuses it";
}

TEST_F(PlainCheckBox, AcceleratorFocusesIt)
{
    Show();
    other->SetFocus();
    // Keys go to the shared top-level window while other has focus, so the accelerator reaches box
    // from elsewhere.
    const RealInput keys(*other);
    keys.Type('r', Qt::AltModifier);
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(clicks, (States{true}));
    // A disabled box ignores its accelerator, so clicks keeps its single entry.
    box->SetEnabled(false);
    keys.Type('r', Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PlainCheckBox, DrawsTheStylesBoxAndItsCaption)
{
    Show();
    other->SetFocus();
    // Converting to one format lets the images be compared for equality and read pixel by pixel.
    const auto rendered = [&] { return box->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage unchecked = rendered();
    box->SetChecked(true);
    const QImage checked = rendered();
    // Columns 0 to 19 hold the box, and columns 40 to 139 hold the caption.
    EXPECT_NE(checked.copy(0, 0, 20, 17), unchecked.copy(0, 0, 20, 17)) << "the box shows the check";
    EXPECT_EQ(checked.copy(40, 0, 100, 17), unchecked.copy(40, 0, 100, 17)) << "the caption does not change";
    // Counts pixels with a gray value under 100 in columns 30 to 144 of the checked image.
    int dark = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 30; x < 145; ++x)
            dark += qGray(checked.pixel(x, y)) < 100;
    EXPECT_GT(dark, 30) << "the caption in the window text colour";
}

TEST(PlainCheckBoxDescription, StoresCaptionCheckedAndTabStop)
{
    // Registration lets ReadDescription map the stored class name back to TCheckBox. It is undone
    // at the end.
    RegisterClass(TCheckBox::StaticClass());
    TForm form(nullptr);
    auto* plain = new TCheckBox(&form);
    plain->SetName("Plain");
    plain->SetParent(&form);
    // TabStop defaults to true, so Plain keeps every property at its default.
    EXPECT_TRUE(plain->TabStop());
    auto* box = new TCheckBox(&form);
    box->SetName("Box");
    box->SetParent(&form);
    box->SetCaption("Right aligned controls");
    box->SetChecked(true);
    box->SetTabStop(false);
    for (const TDescriptionForm descriptionForm : {dfBinary, dfText}) {
        const TBytes stored = WriteDescription(form, descriptionForm);
        if (descriptionForm == dfText) {
            const std::string text(stored.begin(), stored.end());
            // The slice from Plain's object header up to Box's holds Plain's own properties. Since
            // all of them keep their defaults, none of the three names may appear in it.
            const std::string plainPart =
                text.substr(text.find("object Plain"), text.find("object Box") - text.find("object Plain"));
            for (const char* byDefault : {"Caption", "Checked", "TabStop"})
                EXPECT_EQ(plainPart.find(byDefault), std::string::npos) << byDefault << " in\n" << plainPart;
        }
        TForm copy(nullptr);
        ReadDescription(copy, stored);
        // Found by name in the copy. The cast checks that reading recreated a TCheckBox.
        auto* read = dynamic_cast<TCheckBox*>(copy.FindComponent("Box"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Caption(), "Right aligned controls");
        EXPECT_TRUE(read->Checked());
        EXPECT_FALSE(read->TabStop());
    }
    UnRegisterClass(TCheckBox::StaticClass());
}

} // namespace
} // namespace htmlbtns::testing
