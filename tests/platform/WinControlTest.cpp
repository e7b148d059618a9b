/*
 * Drives windowed controls on a shown form with real mouse and key events and checks the order in
 * which they are notified, plus what their paints leave on screen. Each TProbe appends "name
 * event" strings to one log shared through the fixture. The fixture puts three probes side by side
 * on a yellow form; Show activates it, processes pending events and clears the log, so each test's
 * log starts after the first paints and activation.
 */
#include "platform/RealInput.h"

#include "platform/Canvas.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/controls/VirtualKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

using Log = std::vector<std::string>;

// A windowed control that logs what reaches it. Each paint adds one red pixel
// to a row along the top, at x = the number of paints before it.
class TProbe : public TCustomControl {
public:
    TProbe(TForm& form, Log& log, std::string name) : TCustomControl(&form), log_(log), name_(std::move(name))
    {
        // The form is both owner and parent; OnClick logs "click" so its place between "down" and
        // "up" can be checked.
        SetParent(&form);
        OnClick = [this](TObject*) { Note("click"); };
    }

    // Paints counts paints; Accelerator is the only character DialogChar claims; LogMoves and
    // Arrows switch behaviour on for single tests.
    int Paints = 0;
    char Accelerator = '\0';
    bool LogMoves = false;
    bool Arrows = false;

protected:
    // Paint n sets pixel (n, 0) red, so after several paints a yellow pixel left of the newest red
    // one shows that an earlier paint was erased.
    void Paint(TCanvas& canvas) override { canvas.SetPixel(Paints++, 0, clRed); }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Note(std::string(button == mbRight ? "right " : "") + (shift.Contains(ssDouble) ? "double down" : "down"));
        TCustomControl::MouseDown(button, shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Note(std::string(button == mbRight ? "right " : "") + "up");
        TCustomControl::MouseUp(button, shift, x, y);
    }
    void MouseMove(TShiftState, int x, int y) override
    {
        // Moves are logged only while the mouse is captured, so stray hover moves never enter the
        // log.
        if (LogMoves && MouseCapture())
            Note("captured move " + std::to_string(x) + "," + std::to_string(y));
    }
    void DoEnter() override { Note("enter"); }
    void DoExit() override { Note("exit"); }
    void KeyDown(int& key, TShiftState shift) override
    {
        Note("key " + std::to_string(key));
        // The key is logged before the base class sees it, so it shows even when the base class
        // acts on it.
        TCustomControl::KeyDown(key, shift);
    }
    void KeyPress(char& key) override { Note(std::string("char ") + key); }
    bool WantsArrows() const override { return Arrows; }
    bool DialogChar(char c) override
    {
        Note(std::string("accelerator ") + c);
        // Every offer is logged, so the log shows which controls were asked before one claimed the
        // character.
        return c == Accelerator;
    }

private:
    void Note(const std::string& what) { log_.push_back(name_ + " " + what); }
    Log& log_;
    std::string name_;
};

class WindowedControls : public ::testing::Test {
protected:
    WindowedControls()
    {
        // Each probe is 40x20: A covers form x 10 to 50, B 60 to 100 and C 110 to 150.
        form.SetBounds(0, 0, 200, 100);
        form.SetColor(clYellow);
        a = new TProbe(form, log, "A");
        b = new TProbe(form, log, "B");
        c = new TProbe(form, log, "C");
        a->SetBounds(10, 10, 40, 20);
        b->SetBounds(60, 10, 40, 20);
        c->SetBounds(110, 10, 40, 20);
    }
    void Show()
    {
        // Processing events lets the first paint and activation happen before the log is cleared.
        ASSERT_TRUE(ShowActive(form.Widget()));
        QCoreApplication::processEvents();
        log.clear();
    }
    // What the window shows at a point of a control.
    TColor OnScreen(const TControl& control, int x, int y) const
    {
        const QPoint p = control.Widget()->mapTo(form.Widget(), QPoint(x, y));
        // The window is grabbed from the screen, so the check sees what was actually shown.
        const QImage shown = form.Widget()->screen()->grabWindow(form.Widget()->winId()).toImage();
        const QRgb rgb = shown.pixel(p);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    Log log;
    // The form is declared after the log, so it is destroyed first and the log still exists while
    // it goes.
    TForm form{nullptr};
    TProbe* a = nullptr;
    TProbe* b = nullptr;
    TProbe* c = nullptr;
};

TEST_F(WindowedControls, ClickRunsOnALeftReleaseInsideBeforeMouseUp)
{
    Show();
    const RealInput mouse(*a);
    const struct {
        const char* What;
        QPoint Release;
        Log Expected;
    } cases[] = {
        {"inside", {39, 19}, {"A down", "A click", "A up"}},
        {"on the right edge", {40, 5}, {"A down", "A up"}},
        {"on the bottom edge", {5, 20}, {"A down", "A up"}},
    };
    // A's local bounds run from 0 to 39, so a release at x 40 or y 20 falls just outside and gives
    // no click.
    for (const auto& step : cases) {
        log.clear();
        mouse.Press({5, 5});
        mouse.Release(step.Release);
        EXPECT_EQ(log, step.Expected) << step.What;
    }

    log.clear();
    mouse.Click({5, 5}, Qt::RightButton);
    EXPECT_EQ(log, (Log{"A right down", "A right up"}));

    // The second press of a double click marks no click.
    log.clear();
    mouse.DoubleClick({5, 5});
    // The first press and release click; the second press carries ssDouble and clicks nothing.
    EXPECT_EQ(log, (Log{"A down", "A click", "A up", "A double down", "A up"}));
}

TEST_F(WindowedControls, CaptureBringsMovesFromOutsideUntilRelease)
{
    Show();
    a->LogMoves = true;
    const RealInput mouse(*a);
    mouse.Press({5, 5});
    EXPECT_TRUE(a->MouseCapture());
    mouse.Move({70, 30}); // over control B
    mouse.Release({70, 30});
    EXPECT_FALSE(a->MouseCapture());
    EXPECT_EQ(log, (Log{"A down", "A captured move 70,30", "A up"}));
}

TEST_F(WindowedControls, EveryPaintErasesWhatItRepaintsWithTheColour)
{
    Show();
    ASSERT_EQ(a->Paints, 1);
    EXPECT_EQ(OnScreen(*a, 0, 0), clRed);
    EXPECT_EQ(OnScreen(*a, 5, 5), clYellow) << "erased with the parent's colour";

    a->Repaint();
    ASSERT_EQ(a->Paints, 2);
    // A repaint erases pixel 0, painted the first time, and paints pixel 1.
    EXPECT_EQ(OnScreen(*a, 0, 0), clYellow) << "a repaint at once erases as a fresh paint does";
    EXPECT_EQ(OnScreen(*a, 1, 0), clRed);

    // Invalidating x 0 to 2 erases pixels 0 and 1 and paint 3 sets pixel 2 red.
    a->InvalidateRect({0, 0, 3, 1});
    QCoreApplication::processEvents();
    ASSERT_EQ(a->Paints, 3);
    EXPECT_EQ(OnScreen(*a, 1, 0), clYellow) << "the invalidated rectangle is erased";
    EXPECT_EQ(OnScreen(*a, 2, 0), clRed) << "and painted";

    // The colour change repaints: pixel 1 is erased in aqua and paint 4 sets pixel 3 red.
    a->SetColor(clAqua);
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(*a, 1, 0), clAqua);
    EXPECT_EQ(OnScreen(*a, 3, 0), clRed);
}

TEST_F(WindowedControls, TabFollowsTheTabOrderOfTabStopsThatCanTakeTheFocus)
{
    for (TProbe* p : {a, b, c})
        p->SetTabStop(true);
    // Moving C to order 0 shifts A to 1 and B to 2.
    c->SetTabOrder(0); // C, A, B
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    Show();

    a->SetFocus();
    EXPECT_TRUE(a->Focused());
    log.clear();
    const RealInput keys(*a);
    keys.Key(Qt::Key_Tab);
    keys.Key(Qt::Key_Tab); // wraps round to C
    b->SetEnabled(false);
    // Tab presses never reach KeyDown; only Shift reaches C, as VK_SHIFT, before Shift+Tab moves
    // the focus.
    keys.Key(Qt::Key_Tab, Qt::ShiftModifier); // back from C, wrapping past the disabled B
    const std::string shift = "C key " + std::to_string(VK_SHIFT);
    EXPECT_EQ(log, (Log{"A exit", "B enter", "B exit", "C enter", shift, "C exit", "A enter"}));
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(QApplication::focusWidget(), a->Widget());
}

TEST_F(WindowedControls, ArrowKeysMoveAmongEveryControlThatCanTakeTheFocus)
{
    c->SetTabOrder(0); // C, A, B; none of them a tab stop
    Show();
    a->SetFocus();
    log.clear();
    const RealInput keys(*a);
    keys.Key(Qt::Key_Right);
    // Without any tab stops, arrows still follow the tab order, Down as Right and Up as Left.
    keys.Key(Qt::Key_Down); // wraps round to C
    keys.Key(Qt::Key_Up); // and back
    keys.Key(Qt::Key_Left);
    EXPECT_EQ(log, (Log{"A exit", "B enter", "B exit", "C enter", "C exit", "B enter", "B exit", "A enter"}));

    log.clear();
    b->SetEnabled(false);
    keys.Key(Qt::Key_Right); // past the disabled B
    EXPECT_EQ(log, (Log{"A exit", "C enter"}));

    log.clear();
    c->Arrows = true;
    keys.Key(Qt::Key_Right);
    EXPECT_EQ(log, (Log{"C key " + std::to_string(VK_RIGHT)})) << "a control that wants the arrows keeps them";
    EXPECT_TRUE(c->Focused());
}

TEST_F(WindowedControls, SetFocusEntersBeforeItReturnsOnlyWhatCanTakeTheFocus)
{
    Show();
    a->SetFocus();
    b->SetVisible(false);
    b->SetFocus();
    c->SetFocus();
    // Hidden B cannot take the focus, so its SetFocus logs nothing and C's takes it from A.
    EXPECT_EQ(log, (Log{"A enter", "A exit", "C enter"}));
    EXPECT_FALSE(b->CanFocus());

    TForm other(nullptr);
    auto* hidden = new TProbe(other, log, "D");
    other.SetVisible(false);
    EXPECT_TRUE(hidden->CanFocus()) << "the window's own visibility does not count";
    TCustomControl orphan(nullptr);
    EXPECT_FALSE(orphan.CanFocus()) << "no window";
}

TEST_F(WindowedControls, TypedCharactersAreAcceleratorsUnlessAControlWantsText)
{
    b->Accelerator = 'x';
    Show();
    a->SetFocus();
    log.clear();
    const RealInput keys(*a);
    keys.Type('x');
    // 'x' is key 88; A and then B are offered it, B claims it, so C is never asked and no
    // character is typed.
    EXPECT_EQ(log, (Log{"A key 88", "A accelerator x", "B accelerator x"}));

    log.clear();
    keys.Type('q');
    // When no control claims 'q', all three are offered it in turn and A then gets it as a typed
    // character.
    EXPECT_EQ(log, (Log{"A key 81", "A accelerator q", "B accelerator q", "C accelerator q", "A char q"}));

    log.clear();
    keys.Type('x', Qt::AltModifier);
    EXPECT_EQ(log, (Log{"A key " + std::to_string(VK_MENU), "A key 88", "A accelerator x", "B accelerator x"}));
}

TEST_F(WindowedControls, APostedKeyArrivesAfterTheCurrentOne)
{
    Show();
    a->SetFocus();
    // 'p' arrives as key 80, which posts Return; Return is only delivered once events are
    // processed again, after the key in hand.
    a->OnKeyDown = [&](TObject*, int& key, TShiftState) {
        if (key == 'P')
            a->PostKeyDown(VK_RETURN);
    };
    const RealInput keys(*a);
    log.clear();
    keys.Type('p');
    QCoreApplication::processEvents();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "A key 80");
    EXPECT_EQ(log.back(), "A key " + std::to_string(VK_RETURN));
}

} // namespace
} // namespace htmlbtns::testing
