/*
 * Drives every way input can reach a handler of an HTML check box, radio button, push button or
 * radio group. In that handler it deletes, hides, disables or rebuilds the control, and checks
 * that nothing crashes afterwards. Scene builds the window; Path gives a handler, its setup and
 * the input that reaches it; Change is the action the handler runs. AllCases crosses kinds, paths
 * and changes wherever both list the kind, and the parameterised test runs each triple once. A
 * last test checks that controls forget destroyed pictures and image lists.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "controls/GroupButton.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/Form.h"
#include "platform/graphics/ImageList.h"
#include "platform/controls/GroupBox.h"
#include "platform/RealInput.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// Every way a control's handler can be reached, run with a handler that
// destroys or changes the control: nothing may touch it afterwards. A read of
// freed memory shows as a crash here or as a report under AddressSanitizer.

enum class Kind { CheckBox, RadioButton, Button, RadioGroup };

const char* KindName(Kind kind)
{
    // Indexed by the enum's value, so the names follow Kind's declared order.
    static constexpr const char* names[] = {"CheckBox", "RadioButton", "Button", "RadioGroup"};
    return names[static_cast<int>(kind)];
}

// A window with a panel (the control's parent) and a plain check box to move
// the focus to. The control under test belongs to the window and sits on the
// panel; for the radio group, input goes to its second item.
class Scene {
public:
    explicit Scene(Kind kind)
    {
        form = new TForm(nullptr);
        // Taken before any change can delete the form, so the destructor deletes the form only
        // when a DeleteOwner change has not already done so.
        formAlive = form->Liveness();
        form->SetBounds(0, 0, 420, 320);
        panel = new TCustomGroupBox(form);
        panel->SetParent(form);
        panel->SetBounds(10, 10, 400, 220);
        other = new THTMLCheckBox(form);
        other->SetParent(form);
        other->SetBounds(10, 260, 200, 30);
        other->SetTabStop(true);
        switch (kind) {
        // control is set for every kind; exactly one of glyph, button and group is set too, and
        // later code uses that to pick per-kind behaviour.
        case Kind::CheckBox: control = glyph = new THTMLCheckBox(form); break;
        case Kind::RadioButton: control = glyph = new THTMLRadioButton(form); break;
        case Kind::Button: control = button = new THTMLButton(form); break;
        case Kind::RadioGroup: control = group = new THTMLRadioGroup(form); break;
        }
        // The parent is the panel but the owner is the form, so DeleteParent and DeleteOwner
        // remove the control through different objects.
        control->SetParent(panel);
        control->SetBounds(10, 20, 380, 180);
        control->SetTabStop(true);
        if (glyph)
            glyph->SetCaption("&Go <A href=\"there\">anchor</A>");
        if (button)
            button->SetCaption("&Go");
        if (group)
            group->Items().SetText("&Alpha\n&Go\n&Third");
    }

    ~Scene()
    {
        if (formAlive)
            delete form;
    }

    // The control that takes the input: the control, or the radio group's
    // second item.
    TWinControl* Target() const { return group ? static_cast<TWinControl*>(group->Buttons(1)) : control; }
    // The control is a radio button whose space or click would not change it:
    // unchecked again, so that the input checks it.
    void Uncheck()
    {
        // A check box is left as it is, since its space or click always changes it.
        if (auto* radio = dynamic_cast<THTMLRadioButton*>(glyph))
            radio->SetChecked(false);
        if (group)
            group->SetItemIndex(-1);
    }

    TForm* form = nullptr;
    TCustomGroupBox* panel = nullptr;
    THTMLCheckBox* other = nullptr;
    TWinControl* control = nullptr;
    TCustomHTMLGlyphControl* glyph = nullptr;
    THTMLButton* button = nullptr;
    THTMLRadioGroup* group = nullptr;
    TLiveness formAlive;
};

// Input sent to the window, each step only while the window still exists.
class Input {
public:
    Input(const TControl& target, QPoint at)
        : window_(target.Widget()->window()->windowHandle()), at_(target.Widget()->mapTo(target.Widget()->window(), at))
    {
    }
    void Press() const
    {
        if (window_)
            QTest::mousePress(window_, Qt::LeftButton, {}, at_);
    }
    void Release() const
    {
        if (window_)
            QTest::mouseRelease(window_, Qt::LeftButton, {}, at_);
    }
    void DoubleClick() const
    {
        // A press and release come before the double click, as with real input, and each step
        // checks the window again since the first click's handler may have removed it.
        Press();
        Release();
        if (window_)
            QTest::mouseDClick(window_, Qt::LeftButton, {}, at_);
    }
    void Move(QPoint offset = {}) const
    {
        // offset is added to the point fixed at construction, so Move() with no argument returns
        // to that point.
        if (window_)
            QTest::mouseMove(window_, at_ + offset);
    }
    void KeyDown(Qt::Key key, Qt::KeyboardModifiers m = {}) const
    {
        if (window_)
            QTest::keyPress(window_, key, m);
    }
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers m = {}) const
    {
        if (window_)
            QTest::keyRelease(window_, key, m);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) const
    {
        KeyDown(key, m);
        KeyUp(key, m);
    }

private:
    QPointer<QWindow> window_;
    QPoint at_;
};

QPoint Middle(const TControl& c) { return {c.Width() / 2, c.Height() / 2}; }

// Where the glyph control's anchor is drawn.
QPoint AnchorPoint(TCustomHTMLGlyphControl& glyph)
{
    // The centre of the first accessible link's rectangle in the control's coordinates; with no
    // links the empty rectangle gives (0,0).
    const std::vector<TAccessibleLink> links = glyph.AccessibleLinks();
    const TRect r = links.empty() ? TRect{} : links.front().Rect;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

using Action = std::function<void(Scene&)>;

// An event path: which handler gets the action, what to do before the handler
// is attached, and the input that reaches it.
struct Path {
    const char* Name;
    // The kinds this path applies to; Prepare may be null, and the test then skips it.
    std::vector<Kind> Kinds;
    std::function<void(Scene&, const Action&)> Attach;
    std::function<void(Scene&)> Prepare;
    std::function<void(Scene&)> Trigger;
};

void Focus(Scene& s) { s.Target()->SetFocus(); }

void OnClick(Scene& s, const Action& a)
{
    // s is captured by reference and the action by copy; the Scene lives for the whole test, so it
    // outlives every call. The handler goes on control even when input goes to a radio group's
    // item.
    s.control->OnClick = [&s, a](TObject*) { a(s); };
}

const std::vector<Kind> kAll{Kind::CheckBox, Kind::RadioButton, Kind::Button, Kind::RadioGroup};
const std::vector<Kind> kGlyphs{Kind::CheckBox, Kind::RadioButton};
// The radio group is left out of these paths because their input goes to s.control itself, not to
// its item.
const std::vector<Kind> kOwnHandlers{Kind::CheckBox, Kind::RadioButton, Kind::Button};

const std::vector<Path>& Paths()
{
    static const std::vector<Path> paths{
        {"ClickByMouse", kAll, OnClick, nullptr,
            [](Scene& s) {
                const Input in(*s.Target(), Middle(*s.Target()));
                in.Press();
                in.Release();
            }},
        {"DoubleClick", kAll, OnClick, [](Scene& s) { Focus(s); },
            [](Scene& s) { Input(*s.Target(), Middle(*s.Target())).DoubleClick(); }},
        {"SpaceBar", kAll, OnClick,
            [](Scene& s) {
                Focus(s);
                // Uncheck runs after Focus because focus entry can check a radio, and a checked
                // radio would not change on space.
                s.Uncheck();
            },
            [](Scene& s) { Input(*s.Target(), {}).Key(Qt::Key_Space); }},
        {"Accelerator", kAll, OnClick,
            [](Scene& s) {
                // The focus is on the other check box, so Alt+G can reach the target only as an
                // accelerator.
                s.other->SetFocus();
                s.Uncheck();
            },
            [](Scene& s) { Input(*s.other, {}).Key(Qt::Key_G, Qt::AltModifier); }},
        {"EnterOnDefault", {Kind::Button}, OnClick,
            [](Scene& s) {
                s.button->SetDefault(true);
                s.other->SetFocus();
            },
            [](Scene& s) { Input(*s.other, {}).Key(Qt::Key_Return); }},
        {"EnterOnFocused", {Kind::Button}, OnClick, [](Scene& s) { Focus(s); },
            [](Scene& s) { Input(*s.control, {}).Key(Qt::Key_Return); }},
        {"EscOnCancel", {Kind::Button}, OnClick,
            [](Scene& s) {
                s.button->SetCancel(true);
                s.other->SetFocus();
            },
            [](Scene& s) { Input(*s.other, {}).Key(Qt::Key_Escape); }},
        {"Setter", kAll, OnClick, [](Scene& s) { s.Uncheck(); },
            [](Scene& s) {
                // Each kind is moved away from its prepared state: the check box to grayed, and
                // the unchecked radio or group to checked.
                if (auto* box = dynamic_cast<THTMLCheckBox*>(s.glyph))
                    box->SetState(cbGrayed);
                else if (auto* radio = dynamic_cast<THTMLRadioButton*>(s.glyph))
                    radio->SetChecked(true);
                else if (s.group)
                    s.group->SetItemIndex(1);
                else
                    s.button->Click();
            }},
        {"AccessiblePress", kAll, OnClick, [](Scene& s) { s.Uncheck(); },
            [](Scene& s) { s.Target()->AccessiblePress(); }},
        {"FocusEntryChecksRadio", {Kind::RadioButton, Kind::RadioGroup}, OnClick,
            [](Scene& s) {
                // Only the move of focus onto the unchecked radio or item is expected to check it
                // and fire OnClick.
                s.other->SetFocus();
                s.Uncheck();
            },
            [](Scene& s) { Focus(s); }},
        {"MouseDown", kOwnHandlers,
            [](Scene& s, const Action& a) {
                s.control->OnMouseDown = [&s, a](TObject*, TMouseButton, TShiftState, int, int) { a(s); };
            },
            nullptr,
            [](Scene& s) {
                const Input in(*s.control, Middle(*s.control));
                in.Press();
                in.Release();
            }},
        {"MouseUp", kOwnHandlers,
            [](Scene& s, const Action& a) {
                s.control->OnMouseUp = [&s, a](TObject*, TMouseButton, TShiftState, int, int) { a(s); };
            },
            nullptr,
            [](Scene& s) {
                const Input in(*s.control, Middle(*s.control));
                in.Press();
                in.Release();
                // A move after the release sends one more event after the handler has acted.
                in.Move({1, 1});
            }},
        {"MouseMove", kOwnHandlers,
            [](Scene& s, const Action& a) {
                s.control->OnMouseMove = [&s, a](TObject*, TShiftState, int, int) { a(s); };
            },
            nullptr,
            [](Scene& s) {
                const Input in(*s.control, Middle(*s.control));
                // The first move, before any press, is what reaches the handler first, so the
                // change is applied there and later moves only count.
                in.Move();
                in.Press();
                in.Move({2, 2});
                in.Release();
            }},
        {"KeyDown", kAll,
            [](Scene& s, const Action& a) { s.control->OnKeyDown = [&s, a](TObject*, int&, TShiftState) { a(s); }; },
            [](Scene& s) { Focus(s); }, [](Scene& s) { Input(*s.Target(), {}).Key(Qt::Key_Space); }},
        {"KeyUp", kOwnHandlers,
            [](Scene& s, const Action& a) { s.control->OnKeyUp = [&s, a](TObject*, int&, TShiftState) { a(s); }; },
            [](Scene& s) { Focus(s); }, [](Scene& s) { Input(*s.Target(), {}).Key(Qt::Key_Space); }},
        {"KeyPress", kAll,
            [](Scene& s, const Action& a) { s.control->OnKeyPress = [&s, a](TObject*, char&) { a(s); }; },
            [](Scene& s) { Focus(s); }, [](Scene& s) { Input(*s.Target(), {}).Key(Qt::Key_Space); }},
        {"FocusEntry", kOwnHandlers,
            [](Scene& s, const Action& a) { s.control->OnEnter = [&s, a](TObject*) { a(s); }; },
            [](Scene& s) { s.other->SetFocus(); }, [](Scene& s) { Focus(s); }},
        {"FocusEntryByMouse", kOwnHandlers,
            [](Scene& s, const Action& a) { s.control->OnEnter = [&s, a](TObject*) { a(s); }; },
            [](Scene& s) { s.other->SetFocus(); },
            [](Scene& s) {
                const Input in(*s.control, Middle(*s.control));
                in.Press();
                in.Release();
            }},
        {"FocusExit", kOwnHandlers, [](Scene& s, const Action& a) { s.control->OnExit = [&s, a](TObject*) { a(s); }; },
            [](Scene& s) { Focus(s); }, [](Scene& s) { s.other->SetFocus(); }},
        {"FocusExitByTab", kOwnHandlers,
            [](Scene& s, const Action& a) { s.control->OnExit = [&s, a](TObject*) { a(s); }; },
            [](Scene& s) { Focus(s); }, [](Scene& s) { Input(*s.control, {}).Key(Qt::Key_Tab); }},
        {"AnchorClick", kGlyphs,
            [](Scene& s, const Action& a) { s.glyph->OnAnchorClick = [&s, a](TObject*, const std::string&) { a(s); }; },
            [](Scene& s) { Focus(s); },
            [](Scene& s) {
                // The press lands on the anchor's centre, where its link rectangle lies.
                const Input in(*s.glyph, AnchorPoint(*s.glyph));
                in.Press();
                in.Release();
            }},
        {"AnchorEnter", kGlyphs,
            [](Scene& s, const Action& a) { s.glyph->OnAnchorEnter = [&s, a](TObject*, const std::string&) { a(s); }; },
            [](Scene& s) {
                Focus(s);
                // The pointer starts 60 pixels below the anchor, so the trigger's first move is
                // onto it.
                Input(*s.glyph, AnchorPoint(*s.glyph)).Move({0, 60});
            },
            [](Scene& s) {
                const Input in(*s.glyph, AnchorPoint(*s.glyph));
                in.Move();
                in.Move({0, 60});
            }},
        {"AnchorExit", kGlyphs,
            [](Scene& s, const Action& a) { s.glyph->OnAnchorExit = [&s, a](TObject*, const std::string&) { a(s); }; },
            [](Scene& s) {
                Focus(s);
                // The pointer starts on the anchor, so the trigger's move away fires the exit.
                Input(*s.glyph, AnchorPoint(*s.glyph)).Move();
            },
            [](Scene& s) {
                Input(*s.glyph, AnchorPoint(*s.glyph)).Move({0, 60});
            }},
    };
    return paths;
}

struct Change {
    const char* Name;
    std::vector<Kind> Kinds;
    Action Apply;
};

void SetCaption(Scene& s)
{
    if (s.glyph)
        s.glyph->SetCaption("<B>other</B> text");
    else if (s.button)
        s.button->SetCaption("<B>other</B> text");
    else
        s.group->SetCaption("other");
}

const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes{
        {"DeleteControl", kAll, [](Scene& s) { delete s.control; }},
        {"DeleteParent", kAll, [](Scene& s) { delete s.panel; }},
        {"DeleteOwner", kAll, [](Scene& s) { delete s.form; }},
        {"Hide", kAll, [](Scene& s) { s.control->Hide(); }},
        {"Disable", kAll, [](Scene& s) { s.control->SetEnabled(false); }},
        {"ChangeCaption", kAll, SetCaption},
        {"RebuildItems", {Kind::RadioGroup}, [](Scene& s) { s.group->Items().SetText("One\nTwo\nThree"); }},
        {"ClearItems", {Kind::RadioGroup}, [](Scene& s) { s.group->Items().Clear(); }},
        {"ShortenItems", {Kind::RadioGroup},
            [](Scene& s) {
                // Item 2 is deleted first so that index 1 still names the second item; only the
                // first item is left, and the item that took the input is gone.
                s.group->Items().Delete(2);
                s.group->Items().Delete(1);
            }},
    };
    return changes;
}

struct Case {
    Kind Control;
    // Both pointers point into the function-local statics of Paths and Changes, which last for the
    // whole program.
    const Path* Event;
    const Change* Action;
};

std::vector<Case> AllCases()
{
    const auto has = [](const std::vector<Kind>& kinds, Kind k) {
        return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
    };
    std::vector<Case> cases;
    // For example, the radio group is paired with the nine changes on each path that lists it, but
    // gets no case on MouseDown or FocusExit, which list only kOwnHandlers.
    for (Kind kind : kAll)
        for (const Path& path : Paths())
            for (const Change& change : Changes())
                if (has(path.Kinds, kind) && has(change.Kinds, kind))
                    cases.push_back({kind, &path, &change});
    return cases;
}

// googletest calls this to print the parameter in messages for a failing case.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << KindName(c.Control) << " " << c.Event->Name << " " << c.Action->Name;
}

class HandlerLifetime : public ::testing::TestWithParam<Case> { };

TEST_P(HandlerLifetime, TheControlSurvivesOrGoesCleanly)
{
    const Case& c = GetParam();
    Scene scene(c.Control);
    ASSERT_TRUE(ShowActive(scene.form->Widget()));
    // Lets the window finish showing before Prepare, so setup focus and moves go to a shown
    // window.
    QCoreApplication::processEvents();
    if (c.Event->Prepare)
        c.Event->Prepare(scene);
    QCoreApplication::processEvents();

    int runs = 0;
    // The action runs once; later calls of the handler only count.
    c.Event->Attach(scene, [&runs, action = c.Action->Apply](Scene& s) {
        if (runs++ == 0)
            action(s);
    });
    c.Event->Trigger(scene);
    // Paints and deferred work that the handler left behind.
    QCoreApplication::processEvents();
    // Delivers deferred deletes now, so any destruction the change scheduled happens inside the
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_GE(runs, 1) << "the input never reached the handler";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // Each triple occurs once in AllCases, so the joined names are unique test names.
    return std::string(KindName(info.param.Control)) + "_" + info.param.Event->Name + "_" + info.param.Action->Name;
}

INSTANTIATE_TEST_SUITE_P(EveryPath, HandlerLifetime, ::testing::ValuesIn(AllCases()), CaseName);

// A control refers to a picture container and an image list that shared its
// owner; then the control or the pictures move to another owner, and the
// pictures are destroyed: the control forgets them and paints without them.
TEST(PictureReferences, NeverOutliveThePicturesWhoeverOwnsThem)
{
    enum class Move { Nothing, Control, Pictures };
    // Each move is tried with each listed kind, giving nine runs in fresh forms.
    for (const Move move : {Move::Nothing, Move::Control, Move::Pictures})
        for (Kind kind : {Kind::CheckBox, Kind::Button, Kind::RadioGroup}) {
            SCOPED_TRACE(std::string(KindName(kind)) + " move " + std::to_string(static_cast<int>(move)));
            // Both forms live on the stack and are destroyed at the end of each iteration.
            TForm form(nullptr);
            TForm elsewhere(nullptr);
            form.SetBounds(0, 0, 300, 200);
            auto* container = new TPictureContainer(&form);
            auto* images = new TImageList(&form);
            auto* control = [&]() -> TWinControl* {
                if (kind == Kind::CheckBox) {
                    auto* box = new THTMLCheckBox(&form);
                    box->SetPictureContainer(container);
                    box->SetImages(images);
                    return box;
                }
                if (kind == Kind::Button) {
                    auto* button = new THTMLButton(&form);
                    button->SetPictureContainer(container);
                    button->SetImages(images);
                    return button;
                }
                auto* group = new THTMLRadioGroup(&form);
                // The image tag is in the first item's text, so the group's item 0 refers to the
                // pictures too.
                group->Items().SetText("<IMG src=\"x\"> one\ntwo");
                group->SetPictureContainer(container);
                group->SetImages(images);
                return group;
            }();
            control->SetParent(&form);
            control->SetBounds(10, 10, 250, 120);
            // The control changes owner while the pictures stay with the form; Move::Pictures does
            // the reverse.
            if (move == Move::Control)
                elsewhere.InsertComponent(control);
            if (move == Move::Pictures) {
                elsewhere.InsertComponent(container);
                elsewhere.InsertComponent(images);
            }
            delete container;
            delete images;
            if (auto* box = dynamic_cast<THTMLCheckBox*>(control)) {
                EXPECT_EQ(box->PictureContainer(), nullptr);
                EXPECT_EQ(box->Images(), nullptr);
            } else if (auto* button = dynamic_cast<THTMLButton*>(control)) {
                EXPECT_EQ(button->PictureContainer(), nullptr);
                EXPECT_EQ(button->Images(), nullptr);
            } else {
                // The kinds checked above leave only the radio group here.
                auto* group = static_cast<THTMLRadioGroup*>(control);
                EXPECT_EQ(group->PictureContainer(), nullptr);
                // Besides the group itself, its first item must also have forgotten both the
                // container and the image list.
                EXPECT_EQ(group->Buttons(0)->PictureContainer(), nullptr);
                EXPECT_EQ(group->Buttons(0)->Images(), nullptr);
            }
            control->Widget()->grab(); // paints with what it still refers to
            if (move == Move::Control)
                delete control;
        }
}

} // namespace
} // namespace htmlbtns::testing
