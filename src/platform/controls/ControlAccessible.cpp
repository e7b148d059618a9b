#include "ControlAccessible.h"

#include "Control.h"
#include "ControlWidget.h"
#include "WinControl.h"

#include "platform/QtText.h"
#include "platform/accessibility/LinkHolderAccessible.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace htmlbtns {

namespace {

// What each role is to Qt: its role, whether it has a check state, and the
// action a screen reader runs on it (none for a window, text or a group).
struct TRoleTraits {
    QAccessible::Role QtRole;
    bool Checkable;
    const QString& (*Action)();
};

const QString& NoAction()
{
    static const QString none;
    return none;
}

// Check boxes and radio buttons toggle, as Qt's own buttons do; the others press.
constexpr std::array<TRoleTraits, 8> kRoles{{
    {QAccessible::Client, false, NoAction}, // arDefault
    {QAccessible::Window, false, NoAction}, // arWindow
    {QAccessible::StaticText, false, NoAction}, // arStaticText
    {QAccessible::Link, false, QAccessibleActionInterface::pressAction}, // arLink
    {QAccessible::CheckBox, true, QAccessibleActionInterface::toggleAction}, // arCheckBox
    {QAccessible::RadioButton, true, QAccessibleActionInterface::toggleAction}, // arRadioButton
    {QAccessible::PushButton, false, QAccessibleActionInterface::pressAction}, // arPushButton
    {QAccessible::Grouping, false, NoAction}, // arGrouping
}};
static_assert(kRoles.size() == static_cast<size_t>(arGrouping) + 1, "one entry per TAccessibleRole");

const TRoleTraits& Traits(TAccessibleRole role) { return kRoles[static_cast<size_t>(role)]; }

// A control that names its role: its name, states and action come from the
// control each time they are asked. The links of its caption follow its child
// widgets as children of their own.
class TControlAccessible : public TLinkHolderAccessible {
public:
    TControlAccessible(TControlWidget* widget, TAccessibleRole role)
        : TLinkHolderAccessible(widget, Traits(role).QtRole), widget_(widget), lastRole_(role)
    {
    }

    QAccessible::Role role() const override { return Current().QtRole; }

    QString text(QAccessible::Text t) const override
    {
        TControl* control = widget_->Control();
        if (t == QAccessible::Name && control)
            return AnsiToQString(control->AccessibleName());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const TControl* control = widget_->Control();
        if (!control)
            return s;
        // A radio button that is not its group's tab stop still takes the focus
        // from a click or an arrow key.
        if (const auto* win = dynamic_cast<const TWinControl*>(control); win && win->CanFocus())
            s.focusable = true;
        if (Current().Checkable) {
            s.checkable = true;
            const TCheckBoxState check = control->AccessibleCheckState();
            s.checked = check == cbChecked;
            s.checkStateMixed = check == cbGrayed;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (HasAction())
            names.prepend(Current().Action());
        // Qt offers the focus to tab stops only; a click focuses the others too.
        if (FocusableControl() && !names.contains(setFocusAction()))
            names.append(setFocusAction());
        return names;
    }

    // The focus moves as a click moves it: through the window's own focus,
    // so that the control's focus entry runs (a radio button gets checked).
    void doAction(const QString& name) override
    {
        if (HasAction() && name == Current().Action())
            widget_->Control()->AccessiblePress();
        else if (TWinControl* win = FocusableControl(); win && name == setFocusAction())
            win->SetFocus();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // Asked each time: a label becomes a link when it is given a click handler.
    // A control already destroyed keeps the role it had.
    const TRoleTraits& Current() const
    {
        if (const TControl* control = widget_->Control())
            lastRole_ = control->AccessibleRole();
        return Traits(lastRole_);
    }

    // A control inside a window that can take the focus; the window itself
    // is left to Qt.
    TWinControl* FocusableControl() const
    {
        auto* win = dynamic_cast<TWinControl*>(widget_->Control());
        return win && win->Parent() && widget_->isEnabled() && win->CanFocus() ? win : nullptr;
    }

    bool HasAction() const { return widget_->Control() && widget_->isEnabled() && !Current().Action().isEmpty(); }

    std::vector<TLinkView> LinkViews() const override
    {
        TControl* control = widget_->Control();
        if (!control)
            return {};
        return LinkViewsOf(control->AccessibleLinks(), [](const std::string& s) { return AnsiToQString(s); });
    }

    // The handler may change the caption or destroy the control: nothing is
    // touched after it.
    void PressLink(int index) override
    {
        TControl* control = widget_->Control();
        if (!control)
            return;
        const std::vector<TAccessibleLink> links = control->AccessibleLinks();
        if (index >= 0 && index < static_cast<int>(links.size()))
            control->AccessibleLinkPress(links[static_cast<size_t>(index)]);
    }

    TControlWidget* widget_;
    mutable TAccessibleRole lastRole_;
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<TControlWidget*>(object);
    if (!widget || !widget->Control() || widget->Control()->AccessibleRole() == arDefault)
        return nullptr;
    return new TControlAccessible(widget, widget->Control()->AccessibleRole());
}

} // namespace

void ControlLinksChanged(TControlWidget& widget) { TLinkHolderAccessible::LinksChanged(widget); }

void InstallControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace htmlbtns
