/*
 * Presents one link of a widget's caption to Qt's accessibility as a child interface with a single
 * press action. Every query goes through Link(), which fetches the caption's current links and
 * picks the one at index_, so validity, text, place and actions follow the caption as it is when
 * asked. An index past the end leaves the interface invalid with empty text and rectangle.
 */
#include "WidgetLinkAccessible.h"

#include "WidgetCaption.h"

namespace htmlbtns {

WidgetLinkAccessible::WidgetLinkAccessible(QAccessibleInterface* holder, QWidget* widget, int index)
    : holder_(holder), widget_(widget), index_(index)
{
}

WidgetCaption* WidgetLinkAccessible::Caption() const { return WidgetCaption::Of(widget_.data()); }

std::optional<TAccessibleLink> WidgetLinkAccessible::Link() const
{
    const WidgetCaption* caption = Caption();
    if (!caption)
        return std::nullopt;
    std::vector<TAccessibleLink> links = caption->Links();
    // The links may have shrunk since this object was made; an index at or past the end gives no
    // link.
    if (index_ >= static_cast<int>(links.size()))
        return std::nullopt;
    // links is a local copy, so its element can be moved out.
    return std::move(links[static_cast<std::size_t>(index_)]);
}

bool WidgetLinkAccessible::isValid() const { return Link().has_value(); }

QWindow* WidgetLinkAccessible::window() const { return holder_->window(); }

QString WidgetLinkAccessible::text(QAccessible::Text t) const
{
    const std::optional<TAccessibleLink> link = Link();
    if (!link)
        return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(link->Name);
    case QAccessible::Description:
        return QString::fromStdString(link->Target);
    default:
        return {};
    }
}

// Nowhere while the widget is not shown, as Qt's widgets do.
QRect WidgetLinkAccessible::rect() const
{
    const std::optional<TAccessibleLink> link = Link();
    if (!link || !widget_->isVisible())
        return {};
    const TRect& r = link->Rect;
    // Example: Left 10, Top 4, Right 60, Bottom 20 gives a 50 by 16 rectangle whose corner is
    // widget point (10,4) in screen coordinates.
    return {widget_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top)};
}

QAccessible::State WidgetLinkAccessible::state() const
{
    QAccessible::State s;
    // A destroyed widget reports a default state.
    if (!widget_)
        return s;
    s.invisible = !widget_->isVisible();
    s.disabled = !widget_->isEnabled();
    return s;
}

void* WidgetLinkAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList WidgetLinkAccessible::actionNames() const
{
    // A disabled widget, or a link that no longer exists, offers no action.
    if (!widget_ || !widget_->isEnabled() || !isValid())
        return {};
    return {pressAction()};
}

// The click may change the caption, and with it the links, or destroy the
// widget: nothing of this object is touched after it.
void WidgetLinkAccessible::doAction(const QString& name)
{
    if (name != pressAction() || !widget_ || !widget_->isEnabled())
        return;
    // The link is read at the moment of the press, not taken from an earlier query.
    const std::optional<TAccessibleLink> link = Link();
    if (link)
        Caption()->ClickAnchor(QString::fromStdString(link->Target));
}

} // namespace htmlbtns
