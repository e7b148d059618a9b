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
    TForm form{nullptr};
    THTMLCheckBox* box = new THTMLCheckBox(&form);
    THTMLButton* button = new THTMLButton(&form);
    std::vector<std::string> log;
    bool accept = true;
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
            static const char* const states[] = {"enter", "leave", "move"};
            log.push_back(std::string("over ") + states[static_cast<int>(state)] + " from " + Named(source) + " at " +
                std::to_string(x) + "," + std::to_string(y));
            accepted = accept;
            cursors.push_back(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
        };
        button->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
            log.push_back("drop " + Named(source) + " at " + std::to_string(x) + "," + std::to_string(y));
        };
        box->OnEndDrag = [this](TObject*, TObject* target, int, int) { log.push_back("end on " + Named(target)); };
        form.Show();
        ASSERT_TRUE(ShowActive(form.Widget()));
    }

    static std::string Named(TObject* o)
    {
        auto* c = dynamic_cast<TComponent*>(o);
        return c ? c->Name() : "nothing";
    }

    // Presses on the box, moves in steps onto the button and releases there.
    void DragBoxOntoButton()
    {
        RealInput input(*box);
        input.Press({5, 5});
        input.Move({8, 8});
        input.Move({30, 10});
        input.Move({20, 95});  // (20, 5) of the button
        input.Move({22, 96});
        input.Release({22, 96});
    }
};

TEST_F(DragDropTest, AnAutomaticDragEntersMovesOverAndDropsThenEndsWithoutAClickOrToggle)
{
    box->SetDragMode(dmAutomatic);
    DragBoxOntoButton();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "over enter from Box at 20,5", "over move from Box at 22,6",
                       "drop Box at 22,6", "end on Button"}));
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_FALSE(box->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the drag's cursor is gone";
}

TEST_F(DragDropTest, ThePointerShowsTheDragCursorWhereADropIsTakenAndNoDropElsewhere)
{
    box->SetDragMode(dmAutomatic);
    box->SetDragCursor(crHandPoint);
    DragBoxOntoButton();
    ASSERT_GE(cursors.size(), 2u);
    EXPECT_EQ(cursors[1], Qt::PointingHandCursor) << "after the first move over the button";
    cursors.clear();
    log.clear();
    accept = false;
    DragBoxOntoButton();
    EXPECT_EQ(cursors[1], Qt::ForbiddenCursor);
    EXPECT_EQ(log.back(), "end on nothing") << "a refused drop drops nowhere";
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("drop Box at 22,6")), 0);
}

TEST_F(DragDropTest, AShortPressIsNoDragNorClickAndEscCancels)
{
    box->SetDragMode(dmAutomatic);
    RealInput(*box).Click({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end on nothing"}));
    EXPECT_EQ(box->State(), cbUnchecked) << "an automatic drag takes the press";

    log.clear();
    RealInput input(*box);
    input.Press({5, 5});
    input.Move({20, 95});
    input.Key(Qt::Key_Escape);
    EXPECT_EQ(log.back(), "end on nothing");
    EXPECT_FALSE(box->Dragging());
    input.Release({20, 95});
    EXPECT_EQ(box->State(), cbUnchecked);
}

TEST_F(DragDropTest, AManualControlDragsOnlyThroughBeginDragAndStillClicks)
{
    RealInput(*box).Click({5, 5});
    EXPECT_EQ(box->State(), cbChecked) << "a manual control clicks as before";
    EXPECT_TRUE(log.empty());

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
    EXPECT_EQ(log[log.size() - 2], "drop Box at 20,5");
}

} // namespace
} // namespace htmlbtns::testing
