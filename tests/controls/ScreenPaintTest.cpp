/*
 * Checks, for four control kinds in each of four button styles, that the screen after every change
 * of state matches a full fresh paint of that state. The ScreenPaint fixture builds a form that
 * holds the control under test and a spare check box. DifferFromFreshPaint counts the pixels that
 * differ between a screen readback and grab(). The single test runs a fixed list of steps in
 * order, each making one change and then counting differing pixels. Later steps depend on earlier
 * ones, for example focus out needs the focus that focus in gave. AllSubjects and SubjectName
 * supply the sixteen parameter sets and their test names.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "controls/GroupButton.h"
#include "platform/controls/Form.h"
#include "platform/RealInput.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// What the window system holds after each change of a control's state must be
// what a fresh paint of that state gives. The screen is read back from the
// window's backing store (the off-screen platform's grabWindow); the fresh
// paint comes from grab(), which erases and paints the window anew. A control
// that paints over its own pixels without erasing them first (smoothed text
// twice, a focus rectangle inverted twice) differs.

enum class Kind { CheckBox, RadioButton, Button, RadioGroup };

// One parameter set: which control the fixture builds and which button style it gets; for
// Kind::Button the style only decides flat or raised.
struct Subject {
    Kind Control;
    TButtonType Style;
};

// Lets gtest print a parameter readably on failure; kinds is indexed by the Kind value, so its
// entries must stay in the enum's declaration order.
void PrintTo(const Subject& s, std::ostream* out)
{
    static constexpr const char* kinds[] = {"CheckBox", "RadioButton", "Button", "RadioGroup"};
    *out << kinds[static_cast<int>(s.Control)] << " style " << static_cast<int>(s.Style);
}

class ScreenPaint : public ::testing::TestWithParam<Subject> {
protected:
    ScreenPaint()
    {
        // 360 x 240 leaves room for the 330-wide control at (10, 10) and the spare check box at y
        // 200, below even the group's bounds (10 + 150 = 160).
        form.SetBounds(0, 0, 360, 240);
        // The spare check box never changes state itself; it exists to take the focus in the focus
        // out step so the control under test loses it.
        other = new THTMLCheckBox(&form);
        other->SetParent(&form);
        other->SetBounds(10, 200, 200, 24);
        const Subject s = GetParam();
        switch (s.Control) {
        // Check boxes and radio buttons set both control and glyph, so the glyph block below gives
        // them their style and caption; of box, radio, button and group only the one for this kind
        // is non-null, and the test's lambdas branch on that.
        case Kind::CheckBox: control = glyph = box = new THTMLCheckBox(&form); break;
        case Kind::RadioButton: control = glyph = radio = new THTMLRadioButton(&form); break;
        case Kind::Button:
            control = button = new THTMLButton(&form);
            // A push button has no four-way style; two of the styles make it flat and the other
            // two leave it raised.
            button->SetFlat(s.Style == btFlat || s.Style == btOrlix);
            break;
        case Kind::RadioGroup:
            control = group = new THTMLRadioGroup(&form);
            group->SetButtonType(s.Style);
            group->Items().SetText("<B>Upgrade</B> CPU\nChange <I>network</I> configuration\nReplace monitor");
            break;
        }
        control->SetParent(&form);
        // A group gets 150 pixels for its three items; a single control gets 40.
        control->SetBounds(10, 10, 330, group ? 150 : 40);
        if (glyph) {
            glyph->SetButtonType(s.Style);
            glyph->SetCaption("<B>Standard</B> style <FONT color=\"clRed\">check</FONT> and smooth text");
        }
        if (button)
            button->SetCaption("<B>Push</B> me <FONT color=\"clRed\">now</FONT>");
    }

    // The control that the mouse and the focus go to.
    TWinControl* Target() const { return group ? static_cast<TWinControl*>(group->Buttons(0)) : control; }

    // Pixels that differ between the screen and a fresh paint.
    int DifferFromFreshPaint() const
    {
        // Pending events are delivered first, so the backing store holds the result of the change
        // just made rather than the state before it.
        QCoreApplication::processEvents();
        QWidget* window = form.Widget();
        // Both images are converted to one format so that pixel() compares the same packed values,
        // whatever format each grab returned.
        const QImage shown =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A size mismatch counts as every pixel differing, so the expectation of zero still fails,
        // with a large count.
        if (shown.size() != fresh.size())
            return shown.width() * shown.height();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixel(x, y) != fresh.pixel(x, y);
        return count;
    }

    // Declared before the pointers, so it exists when the constructor body creates the controls
    // with it as owner; the controls are not deleted in this file.
    TForm form{nullptr};
    THTMLCheckBox* other = nullptr;
    // control is set for every kind; glyph, box, radio, button and group are each non-null only
    // for their own kind.
    TWinControl* control = nullptr;
    TCustomHTMLGlyphControl* glyph = nullptr;
    THTMLCheckBox* box = nullptr;
    THTMLRadioButton* radio = nullptr;
    THTMLButton* button = nullptr;
    THTMLRadioGroup* group = nullptr;
};

TEST_P(ScreenPaint, EveryChangeOfStateShowsWhatAFreshPaintShows)
{
    // A group has no checked flag, so checking moves its choice to item 1 and unchecking moves it
    // back to item 0.
    const auto setChecked = [this](bool on) {
        if (box)
            box->SetChecked(on);
        if (radio)
            radio->SetChecked(on);
        if (group)
            group->SetItemIndex(on ? 1 : 0);
    };
    const auto setCaption = [this](const std::string& text) {
        if (glyph)
            glyph->SetCaption(text);
        if (button)
            button->SetCaption(text);
        // A group's captions are its items, so the new text becomes the first of three items.
        if (group)
            group->Items().SetText(text + "\nsecond item\nthird item");
    };
    const auto setAlignment = [this](bool right) {
        if (glyph)
            glyph->SetAlignment(right ? taRightJustify : taLeftJustify);
        if (group)
            group->SetAlignment(right ? taRightJustify : taLeftJustify);
    };
    // A fresh RealInput is built on each call, so it aims at Target() as it stands at that step.
    const auto mouse = [this] { return RealInput(*Target()); };
    // Computed once, before the window is shown, from the target's bounds; for a single 330 x 40
    // control this is (165, 20).
    const QPoint middle{Target()->Width() / 2, Target()->Height() / 2};

    struct Step {
        const char* Name;
        std::function<void()> Change;
    };
    // Steps run in this order and each starts from the state the last one left: release follows
    // press at the same point, focus out needs the focus that focus in gave, and enable undoes
    // disable; "shown" changes nothing and checks the first paint.
    const std::vector<Step> steps{
        {"shown", [] {}},
        {"check", [&] { setChecked(true); }},
        {"uncheck", [&] { setChecked(false); }},
        {"check again", [&] { setChecked(true); }},
        {"grey",
            [&] {
                // Only a check box has a grey state; for the other kinds this step changes nothing
                // and the same pixels are checked again.
                if (box)
                    box->SetState(cbGrayed);
            }},
        {"focus in", [&] { Target()->SetFocus(); }},
        {"hover", [&] { mouse().Move(middle); }},
        {"press", [&] { mouse().Press(middle); }},
        {"release", [&] { mouse().Release(middle); }},
        {"focus out", [&] { other->SetFocus(); }},
        {"focus in from code twice",
            [&] {
                // Setting focus where it already is must leave the focus mark as one fresh paint
                // draws it.
                Target()->SetFocus();
                Target()->SetFocus();
            }},
        {"disable", [&] { control->SetEnabled(false); }},
        {"enable", [&] { control->SetEnabled(true); }},
        {"caption change", [&] { setCaption("<I>Another</I> caption, <U>longer</U> than before"); }},
        {"right alignment", [&] { setAlignment(true); }},
        {"left alignment", [&] { setAlignment(false); }},
        {"hover away",
            [&] {
                // 30 pixels below the target's bottom edge the pointer has left it, so any hover
                // look must be gone.
                mouse().Move({middle.x(), Target()->Height() + 30});
            }},
    };

    // Focus and pointer steps only reach the control in a shown, active window; ASSERT stops the
    // test if that fails.
    ASSERT_TRUE(ShowActive(form.Widget()));
    for (const Step& step : steps) {
        step.Change();
        // EXPECT rather than ASSERT, so every step runs and each failing one is named by its Name.
        EXPECT_EQ(DifferFromFreshPaint(), 0) << "after " << step.Name;
    }
}

// Gives 16 subjects: each kind in each of the four styles, with kinds in the outer loop.
std::vector<Subject> AllSubjects()
{
    std::vector<Subject> subjects;
    for (Kind kind : {Kind::CheckBox, Kind::RadioButton, Kind::Button, Kind::RadioGroup})
        for (TButtonType style : {btClassic, btBorland, btFlat, btOrlix})
            subjects.push_back({kind, style});
    return subjects;
}

// Builds names such as "CheckBox_Classic"; both arrays are indexed by the enum's integer value, so
// their order must match Kind and TButtonType.
std::string SubjectName(const ::testing::TestParamInfo<Subject>& info)
{
    static constexpr const char* kinds[] = {"CheckBox", "RadioButton", "Button", "RadioGroup"};
    static constexpr const char* styles[] = {"Classic", "Borland", "Flat", "Orlix"};
    return std::string(kinds[static_cast<int>(info.param.Control)]) + "_" + styles[static_cast<int>(info.param.Style)];
}

INSTANTIATE_TEST_SUITE_P(FourControlsFourStyles, ScreenPaint, ::testing::ValuesIn(AllSubjects()), SubjectName);

} // namespace
} // namespace htmlbtns::testing
