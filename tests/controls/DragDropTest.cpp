/*
 * Tests drag and drop between an HTML check box and an HTML push button on one form, driven by
 * real mouse and key input through RealInput. The fixture builds both controls in SetUp and wires
 * each drag handler to append a line to log. At every drag-over call it also records the override
 * cursor in cursors, and the accept flag sets the button's answer. Each test sets the box's drag
 * mode, performs a drag, and then compares the log, the box's check state and the cursor with what
 * it expects.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "platform/controls/Form.h"
#include "platform/RealInput.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// A check box dragged onto a push button in one window, with every drag event logged.
class DragDropTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the form exists before box and button are
    // created with it as their owner.
    TForm form{nullptr};
    THTMLCheckBox* box = new THTMLCheckBox(&form);
    THTMLButton* button = new THTMLButton(&form);
    std::vector<std::string> log;
    // The answer the button's OnDragOver gives in every state; setting it false makes the button
    // refuse the drop.
    bool accept = true;
    // One entry per button drag-over call. In DragBoxOntoButton, index 2 is the call for the move
    // to button point (22,6), after the enter and move at (20,5).
    std::vector<Qt::CursorShape> cursors;

    void SetUp() override
    {
        form.SetName("Form");
        box->SetName("Box");
        box->SetParent(&form);
        box->SetBounds(10, 10, 120, 20);
        box->SetCaption("drag <A href=\"x\">me</A>");
        button->SetName("Button");
        button->SetParent(&form);
        button->SetBounds(10, 100, 100, 30);
        button->OnClick = [this](TObject*) { log.push_back("click button"); };
        box->OnStartDrag = [this](TObject*, TObject*&) { log.push_back("start"); };
        button->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState state, bool& accepted) {
            // The array is indexed by the state's value, so it assumes 0, 1 and 2 mean enter,
            // leave and move in that order.
            static const char* const states[] = {"enter", "leave", "move"};
            log.push_back(std::string("over ") + states[static_cast<int>(state)] + " from " + Named(source) + " at "
                + std::to_string(x) + "," + std::to_string(y));
            accepted = accept;
            // The cursor is read while the handler runs, which is when the pointer shows the
            // drag's answer; the arrow stands in when no override cursor is set.
            cursors.push_back(
                QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
        };
        button->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
            log.push_back("drop " + Named(source) + " at " + std::to_string(x) + "," + std::to_string(y));
        };
        box->OnEndDrag = [this](TObject*, TObject* target, int, int) { log.push_back("end on " + Named(target)); };
        form.Show();
        ASSERT_TRUE(ShowActive(form.Widget()));
    }

    // A null target, or an object that is not a TComponent, logs as "nothing", which is how a drag
    // that ended on no target shows in the log.
    static std::string Named(TObject* o)
    {
        auto* c = dynamic_cast<TComponent*>(o);
        return c ? c->Name() : "nothing";
    }

    // Presses on the box, moves in steps onto the button and releases there.
    void DragBoxOntoButton()
    {
        // Positions are in the box's coordinates. The box is at (10,10) and the button at
        // (10,100), so box point (20,95) is form point (30,105), which is button point (20,5).
        RealInput input(*box);
        input.Press({5, 5});
        // These two moves stay inside the 120 by 20 box, so the button hears nothing until the
        // move to (20,95).
        input.Move({8, 8});
        input.Move({30, 10});
        input.Move({20, 95}); // (20, 5) of the button
        input.Move({22, 96});
        input.Release({22, 96});
    }
};

// Entering a target is a move over it on the same move; at the end the target
// is told the drag left it, and its answer then decides the drop.
TEST_F(DragDropTest, AnAutomaticDragEntersMovesOverAndDropsThenEndsWithoutAClickOrToggle)
{
    box->SetDragMode(dmAutomatic);
    DragBoxOntoButton();
    EXPECT_EQ(log,
        (std::vector<std::string>{"start", "over enter from Box at 20,5", "over move from Box at 20,5",
            "over move from Box at 22,6", "over leave from Box at 22,6", "drop Box at 22,6", "end on Button"}));
    // The press went to the drag, so the box is not toggled and the button's OnClick never logs.
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_FALSE(box->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the drag's cursor is gone";
}

TEST_F(DragDropTest, ThePointerShowsTheDragCursorWhereADropIsTakenAndNoDropElsewhere)
{
    box->SetDragMode(dmAutomatic);
    box->SetDragCursor(crHandPoint);
    DragBoxOntoButton();
    // Guards the index used on the next line.
    ASSERT_GE(cursors.size(), 3u);
    EXPECT_EQ(cursors[2], Qt::PointingHandCursor) << "after the first move over the button";
    cursors.clear();
    log.clear();
    // The second drag makes the same moves, but every drag-over is refused, so the pointer shows
    // the no-drop cursor and OnDragDrop is never called.
    accept = false;
    DragBoxOntoButton();
    EXPECT_EQ(cursors[2], Qt::ForbiddenCursor);
    EXPECT_EQ(log.back(), "end on nothing") << "a refused drop drops nowhere";
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("drop Box at 22,6")), 0);
}

TEST_F(DragDropTest, AShortPressIsNoDragNorClickAndEscCancels)
{
    box->SetDragMode(dmAutomatic);
    // A press and release with no move still starts and ends an automatic drag, with no target.
    RealInput(*box).Click({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end on nothing"}));
    EXPECT_EQ(box->State(), cbUnchecked) << "an automatic drag takes the press";

    log.clear();
    RealInput input(*box);
    input.Press({5, 5});
    input.Move({20, 95});
    // Escape arrives while the pointer is still over the button, so the cancel must send the
    // button a leave before the drag ends.
    input.Key(Qt::Key_Escape);
    EXPECT_EQ(log,
        (std::vector<std::string>{"start", "over enter from Box at 20,5", "over move from Box at 20,5",
            "over leave from Box at 20,5", "end on nothing"}))
        << "the target is told the drag left it";
    EXPECT_FALSE(box->Dragging());
    // The release after the cancel reaches the box but must not check it.
    input.Release({20, 95});
    EXPECT_EQ(box->State(), cbUnchecked);
}

TEST_F(DragDropTest, AManualControlDragsOnlyThroughBeginDragAndStillClicks)
{
    // SetDragMode is not called here, so the click toggles the box and no drag handler runs.
    RealInput(*box).Click({5, 5});
    EXPECT_EQ(box->State(), cbChecked) << "a manual control clicks as before";
    EXPECT_TRUE(log.empty());

    // A Ctrl press starts the drag from OnMouseDown through BeginDrag(true). QTest is called
    // directly because RealInput's Press takes no modifier.
    box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
        if (shift.Contains(ssCtrl))
            box->BeginDrag(true);
    };
    RealInput input(*box);
    QTest::mousePress(input.Window(), Qt::LeftButton, Qt::ControlModifier, input.InWindow({5, 5}));
    EXPECT_TRUE(box->Dragging());
    input.Move({20, 95});
    QTest::mouseRelease(input.Window(), Qt::LeftButton, Qt::ControlModifier, input.InWindow({20, 95}));
    EXPECT_EQ(log.back(), "end on Button");
    // The drop is the entry just before the end.
    EXPECT_EQ(log[log.size() - 2], "drop Box at 20,5");
}

// A target that, told the drag leaves it, destroys the control the pointer
// moves onto: the drag goes on over what is there now, and a second target
// left for a third is told so before the third hears of it.
TEST_F(DragDropTest, AHandlerThatDestroysTheNextTargetLeavesTheDragGoingOverWhatIsThere)
{
    auto* other = new THTMLButton(&form);
    other->SetName("Other");
    other->SetParent(&form);
    // The other button sits to the right of the button, at form x 150 to 250 on the same row.
    other->SetBounds(150, 100, 100, 30);
    other->OnDragOver = [this](TObject*, TObject*, int, int, TDragState state, bool& accepted) {
        log.push_back(state == dsDragEnter ? "other enter" : state == dsDragLeave ? "other leave" : "other move");
        accepted = true;
    };
    auto* doomed = new THTMLButton(&form);
    doomed->SetName("Doomed");
    doomed->SetParent(&form);
    // The doomed button sits below the button, at form y 150 to 180.
    doomed->SetBounds(10, 150, 100, 30);
    doomed->OnDragOver = [this](TObject*, TObject*, int, int, TDragState, bool&) { log.push_back("doomed"); };
    // doomed is captured by reference, so the handler deletes it once and clears the pointer; a
    // later leave finds it null and deletes nothing.
    button->OnDragOver = [&, this](TObject*, TObject*, int, int, TDragState state, bool& accepted) {
        log.push_back(state == dsDragLeave ? "button leave" : "button over");
        if (state == dsDragLeave && doomed) {
            delete doomed;
            doomed = nullptr;
        }
        accepted = true;
    };
    box->SetDragMode(dmAutomatic);
    RealInput input(*box);
    input.Press({5, 5});
    input.Move({30, 10});
    input.Move({20, 95}); // the button
    // Box point (20,145) is form point (30,155), inside the doomed button. The button's leave on
    // this move deletes it before it can hear an enter.
    input.Move({20, 145}); // onto the doomed button, which the button's handler destroys
    // Box point (160,95) is form point (170,105), inside the other button.
    input.Move({160, 95}); // the other button
    input.Release({160, 95});
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("doomed")), 0);
    const auto leave = std::find(log.begin(), log.end(), std::string("button leave"));
    ASSERT_NE(leave, log.end());
    const auto enter = std::find(log.begin(), log.end(), std::string("other enter"));
    ASSERT_NE(enter, log.end());
    // The button's leave comes before the other button's enter.
    EXPECT_LT(leave, enter);
    EXPECT_EQ(log[log.size() - 2], "other leave");
    EXPECT_EQ(log.back(), "end on Other");
}

} // namespace
} // namespace htmlbtns::testing
