/*
 * Implements windowed controls: each keeps every child in controls_ and its windowed children in
 * tabList_, whose order is the tab order. Focus state lives in the topmost parent's
 * activeControl_. Widget callbacks (WidgetFocusIn, WidgetKeyDown, WidgetKeyUp) and SetFocus all
 * reach it through Root and SetActiveControl. Key presses become focus moves, dialog keys,
 * accelerators or the control's own key handlers, in that order. AlignControls lays children out
 * edge by edge. Wherever a handler may destroy the control, a Liveness snapshot is taken first and
 * checked after the call.
 */
#include "WinControl.h"

#include "Form.h"
#include "KeyCodes.h"
#include "VirtualKeys.h"

#include "platform/components/Exceptions.h"
#include "platform/components/Unlist.h"
#include "platform/streaming/ClassBuilder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace htmlbtns {

const TClassInfo& TWinControl::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TWinControl, TControl>("TWinControl").Build();
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
    // The control paints every pixel itself, erasing first what it repaints.
    if (QWidget* w = Widget()) {
        w->setAttribute(Qt::WA_OpaquePaintEvent);
        // Focus starts off; SetTabStop switches the widget to TabFocus, so Qt's focus chain only
        // sees tab stops.
        w->setFocusPolicy(Qt::NoFocus);
    }
}

TWinControl::~TWinControl()
{
    Destroying();
    // Children go first, while this control's widget still holds theirs.
    while (!controls_.empty())
        delete controls_.back();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        ListIndexError(index);
    return controls_[static_cast<std::size_t>(index)];
}

// Only SetParent inserts, and only a control that another parent had: none is
// listed twice, and a group of many is made in time linear in their number.
void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    // Only windowed controls join tabList_, so a new one becomes the last in tab order among its
    // windowed siblings.
    if (auto* win = dynamic_cast<TWinControl*>(control))
        tabList_.push_back(win);
}

// control may be partly destroyed by now: it is only compared.
void TWinControl::RemoveControl(TControl* control)
{
    Unlist(controls_, control);
    Unlist(tabList_, control);
    TWinControl* root = Root();
    // When the removed control is the active one or holds it, the root forgets it, so no pointer
    // to it outlives the removal.
    if (root->activeControl_ && (static_cast<TControl*>(root->activeControl_) == control || Contains(control)))
        root->activeControl_ = nullptr;
}

// Whether the window's active control lies inside control.
bool TWinControl::Contains(const TControl* control) const
{
    const TWinControl* root = Root();
    // Walks up from the active control to the root: with an edit active inside a panel,
    // Contains(panel) is true.
    for (const TControl* c = root->activeControl_; c; c = c->Parent())
        if (c == control)
            return true;
    return false;
}

void TWinControl::GetChildren(const std::function<void(TComponent&)>& proc, TComponent& root)
{
    if (&root == this) {
        TControl::GetChildren(proc, root);
        return;
    }
    // Asked on behalf of another root, it reports only the children that root owns.
    for (TControl* c : controls_)
        if (c->Owner() == &root)
            proc(*c);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    // Runs after this control's own change, so children that follow it take the new font.
    for (TControl* c : controls_)
        c->ParentFontChanged();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* c : controls_)
        c->ParentColorChanged();
}

void TWinControl::EnabledChanged()
{
    TControl::EnabledChanged();
    TWinControl* root = Root();
    // A disabled control that holds the focus, or contains the control that does, loses it: the
    // root's active control is cleared, running DoExit. The window itself is left alone.
    if (!Enabled() && root != this && root->activeControl_ && Contains(this))
        root->SetActiveControl(nullptr);
}

void TWinControl::SetTabStop(bool value)
{
    if (value == tabStop_)
        return;
    tabStop_ = value;
    // Qt's own focus chain only chooses the first focus of a window; clicks
    // never focus a control by themselves.
    if (QWidget* w = Widget())
        w->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    // A control missing from the list would get the list's size.
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value)
{
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    // Erased first so that value counts only the other controls: with A,B,C, moving C to 0 gives
    // A,B and then C,A,B.
    std::erase(list, this);
    if (value < 0 || value >= static_cast<int>(list.size()))
        list.push_back(this);
    else
        list.insert(list.begin() + value, this);
}

TWinControl* TWinControl::Root()
{
    TWinControl* c = this;
    while (c->Parent())
        c = c->Parent();
    return c;
}

const TWinControl* TWinControl::Root() const { return const_cast<TWinControl*>(this)->Root(); }

bool TWinControl::CanFocus() const
{
    const TWinControl* root = Root();
    // A control whose topmost parent is not a TForm never takes the focus.
    if (!dynamic_cast<const TForm*>(root))
        return false;
    // Stops below the root, so the window's own visibility and enabled state are not checked.
    for (const TControl* c = this; c != root; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const { return Root()->activeControl_ == this; }

void TWinControl::SetFocus()
{
    TWinControl* root = Root();
    if (root == this || !CanFocus())
        return;
    // SetActiveControl runs OnExit and OnEnter handlers, which may destroy this control; its
    // widget is then left alone.
    const TLiveness alive = Liveness();
    root->SetActiveControl(this);
    if (!alive)
        return;
    if (QWidget* w = Widget())
        w->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetActiveControl(TWinControl* control)
{
    if (control == activeControl_)
        return;
    TWinControl* previous = activeControl_;
    // Set before the handlers run, so they already see the new active control.
    activeControl_ = control;
    // The handlers may destroy any of the three; a destroyed control is no
    // longer the active one.
    const TLiveness alive = Liveness();
    if (previous)
        previous->DoExit();
    // Skips DoEnter when the exit handler moved the focus elsewhere or destroyed the window.
    if (alive && control && activeControl_ == control)
        control->DoEnter();
    // Reports whatever is active after the handlers, not necessarily control.
    if (alive)
        FocusMoved(activeControl_);
}

void TWinControl::FocusMoved(TWinControl* active)
{
    // Copied because a handler may add or remove controls during the loop.
    const std::vector<TWinControl*> children = tabList_;
    for (TWinControl* c : children)
        c->FocusMoved(active);
}

bool TWinControl::DialogKey(int key, TShiftState shift)
{
    const std::vector<TWinControl*> children = tabList_;
    for (TWinControl* c : children)
        if (c->DialogKey(key, shift))
            return true;
    return false;
}

void TWinControl::AddTabOrderList(std::vector<TWinControl*>& list) const
{
    // Depth first, each child before its descendants: panel P holding edits E1 and E2, then button
    // B, gives P, E1, E2, B.
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->AddTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    AddTabOrderList(list);
    const int count = static_cast<int>(list.size());
    if (count == 0)
        return nullptr;
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // A current that is absent or null starts before the first entry going forward, or after the
    // last going back: with 4 entries going forward, start is 3 and the first step wraps to 0.
    if (start == count)
        start = goForward ? count - 1 : 0;
    int i = start;
    do {
        // Adding count before the modulo keeps the backward step non-negative.
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* c = list[static_cast<std::size_t>(i)];
        // The loop stops after checking start itself, so every entry is tried once.
        if (c != current && c->CanFocus() && (!checkTabStop || c->TabStop()))
            return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop))
        next->SetFocus();
}

void TWinControl::PostKeyDown(int key)
{
    if (QWidget* w = Widget())
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, QtKeyOf(key), Qt::NoModifier));
}

bool TWinControl::DialogChar(char c)
{
    // A handler may add or remove controls: offer to the ones there were.
    const std::vector<TControl*> controls = controls_;
    for (TControl* control : controls)
        if (control->DialogChar(c))
            return true;
    return false;
}

void TWinControl::DoEnter() { OnEnter(this); }

void TWinControl::DoExit() { OnExit(this); }

void TWinControl::KeyDown(int& key, TShiftState shift) { OnKeyDown(this, key, shift); }

void TWinControl::KeyUp(int& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TWinControl::KeyPress(char& key) { OnKeyPress(this, key); }

void TWinControl::WidgetFocusIn()
{
    TWinControl* root = Root();
    // Brings the root's active control in line when Qt gives this widget the focus by itself, such
    // as a window's first focus.
    if (root != this)
        root->SetActiveControl(this);
}

namespace {

// The arrow keys of focus navigation: whether each moves forward in tab order.
struct ArrowKey {
    int Key;
    bool Forward;
};
constexpr ArrowKey kArrowKeys[] = {{VK_LEFT, false}, {VK_UP, false}, {VK_RIGHT, true}, {VK_DOWN, true}};

const ArrowKey* FindArrowKey(int key)
{
    for (const ArrowKey& arrow : kArrowKeys)
        if (arrow.Key == key)
            return &arrow;
    return nullptr;
}

} // namespace

void TWinControl::WidgetKeyDown(int key, TShiftState shift, char typed)
{
    TWinControl* root = Root();
    // When the window receives the key itself, navigation starts from its active control.
    TWinControl* current = root == this ? root->activeControl_ : this;
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        root->SelectNext(current, !shift.Contains(ssShift), true);
        return;
    }
    // WantsArrows is asked of the control that received the key; Alt with an arrow goes on to
    // KeyDown.
    if (const ArrowKey* arrow = FindArrowKey(key); arrow && !WantsArrows() && !shift.Contains(ssAlt)) {
        root->SelectNext(current, arrow->Forward, false);
        return;
    }
    const TLiveness alive = Liveness();
    if (key != 0)
        KeyDown(key, shift);
    if (!alive)
        return;
    // A KeyDown handler that set key to 0 keeps Enter or Esc from the default and cancel buttons.
    if ((key == VK_RETURN || key == VK_ESCAPE) && root->DialogKey(key, shift))
        return;
    if (typed == '\0')
        return;
    // When no accelerator takes the character, KeyPress still gets it.
    if ((shift.Contains(ssAlt) || !WantsChars()) && root->DialogChar(typed))
        return;
    if (alive)
        KeyPress(typed);
}

void TWinControl::WidgetKeyUp(int key, TShiftState shift)
{
    if (key != 0)
        KeyUp(key, shift);
}

void TWinControl::SetCtl3D(bool value)
{
    ctl3D_ = value;
    // An explicit value detaches the control from its parent's look.
    parentCtl3D_ = false;
}

void TWinControl::SetParentCtl3D(bool value)
{
    if (value == parentCtl3D_)
        return;
    // Freezes the inherited value first, so turning ParentCtl3D off leaves Ctl3D unchanged.
    if (!value)
        ctl3D_ = Ctl3D();
    parentCtl3D_ = value;
}

namespace {

// The controls of one alignment in the order they stand from the edge they go
// to, as placed before (the order of the list for those at one place): a
// window keeps the look it was designed with, whatever order its description
// lists them in.
std::vector<TControl*> InAlignOrder(const std::vector<TControl*>& controls, TAlign align)
{
    std::vector<TControl*> aligned;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(aligned),
        [align](const TControl* c) { return c->Align() == align; });
    // How far each stands from its edge: the far edges count down.
    const auto distance = [align](const TControl* c) {
        switch (align) {
        case alTop: return c->Top();
        // Bottom edges count negated: controls whose bottoms are at 320 and 300 get -320 and -300,
        // so the one at 320 goes against the edge first.
        case alBottom: return -(c->Top() + c->Height());
        case alLeft: return c->Left();
        case alRight: return -(c->Left() + c->Width());
        default: return 0;
        }
    };
    // The stable sort keeps the list order among controls at the same distance.
    std::stable_sort(aligned.begin(), aligned.end(),
        [&](const TControl* a, const TControl* b) { return distance(a) < distance(b); });
    return aligned;
}

} // namespace

void TWinControl::Loaded()
{
    TControl::Loaded();
    // AlignControls returns early while csLoading is set; this call places the children read from
    // a description.
    AlignControls();
}

void TWinControl::AlignControls()
{
    // Placing a child resizes it, which asks again.
    if (aligning_ || ComponentState().Contains(csLoading))
        return;
    aligning_ = true;
    // Shrinks as each edge control takes a strip from it.
    TRect rest = ClientRect();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : InAlignOrder(controls_, align)) {
            // Hidden children keep their bounds and take no space.
            if (!c->Visible())
                continue;
            // Clamped at 0 when the strips already taken exceed the client area.
            const int w = std::max(0, rest.Width());
            const int h = std::max(0, rest.Height());
            switch (align) {
            case alTop:
                // With a 200x100 client area, a top control 30 high gets 0,0,200,30, and the rest
                // starts at 30.
                c->SetBounds(rest.Left, rest.Top, w, c->Height());
                rest.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rest.Left, rest.Bottom - c->Height(), w, c->Height());
                rest.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rest.Left, rest.Top, c->Width(), h);
                rest.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), h);
                rest.Right -= c->Width();
                break;
            // Every client-aligned control gets the same remaining rectangle, so they overlap:
            // with a 30-high top and a 20-high bottom in 200x100, each is set to 0,30,200,50.
            case alClient: c->SetBounds(rest.Left, rest.Top, w, h); break;
            case alNone: break;
            }
        }
    }
    aligning_ = false;
}

} // namespace htmlbtns
