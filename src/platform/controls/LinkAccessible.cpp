/*
 * Exposes one link of a control to Qt accessibility by its position in the control's link list.
 * Every query calls Link, which fetches the current list from the control behind the widget. An
 * index past the end of the list, or a widget with no control, makes the object invalid and its
 * answers empty.
 */
#include "LinkAccessible.h"

#include "ControlWidget.h"

#include "platform/QtText.h"

namespace htmlbtns {

TLinkAccessible::TLinkAccessible(QAccessibleInterface* holder, TControlWidget* widget, int index)
    : holder_(holder), widget_(widget), index_(index)
{
}

std::optional<TAccessibleLink> TLinkAccessible::Link() const
{
    TControl* control = widget_->Control();
    if (!control)
        return std::nullopt;
    std::vector<TAccessibleLink> links = control->AccessibleLinks();
    // The list can shrink as the caption changes: asking for index 2 of a two-link list gives
    // nullopt.
    if (index_ >= static_cast<int>(links.size()))
        return std::nullopt;
    // links is a local vector, so its entry can be moved out.
    return std::move(links[static_cast<std::size_t>(index_)]);
}

bool TLinkAccessible::isValid() const { return Link().has_value(); }

QWindow* TLinkAccessible::window() const { return holder_->window(); }

QString TLinkAccessible::text(QAccessible::Text t) const
{
    const std::optional<TAccessibleLink> link = Link();
    if (!link)
        return {};
    switch (t) {
    case QAccessible::Name:
        return AnsiToQString(link->Name);
    case QAccessible::Description:
        return AnsiToQString(link->Target);
    default:
        return {};
    }
}

// Nowhere while the control is not shown, as Qt's widgets do.
QRect TLinkAccessible::rect() const
{
    const std::optional<TAccessibleLink> link = Link();
    if (!link || !widget_->isVisible())
        return {};
    const TRect& r = link->Rect;
    // Link rectangles are in the control's coordinates. The top-left corner is mapped to the
    // screen, and the size is right minus left by bottom minus top.
    return {widget_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top)};
}

QAccessible::State TLinkAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !widget_->isVisible();
    s.disabled = !widget_->isEnabled();
    return s;
}

void* TLinkAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; it is through this that Qt reaches the press action.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TLinkAccessible::actionNames() const
{
    // No action is listed for a disabled control or for a link that no longer exists.
    if (!widget_->isEnabled() || !isValid())
        return {};
    return {pressAction()};
}

// The press may change the caption, and with it the links: nothing of this
// object is touched after it.
void TLinkAccessible::doAction(const QString& name)
{
    if (name != pressAction() || !widget_->isEnabled())
        return;
    const std::optional<TAccessibleLink> link = Link();
    if (link)
        widget_->Control()->AccessibleLinkPress(*link);
}

} // namespace htmlbtns
