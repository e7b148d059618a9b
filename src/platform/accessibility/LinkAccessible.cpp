/*
 * Answers Qt's accessibility queries for one caption link by fetching the source's current links
 * on every call and taking entry index_, so a link that has gone past the end reads as invalid,
 * empty and stateless rather than stale.
 */
#include "LinkAccessible.h"

#include "LinkSource.h"

namespace htmlbtns {

TLinkAccessible::TLinkAccessible(QAccessibleInterface* holder, TLinkSource& source, int index)
    : holder_(holder), source_(source), widget_(source.LinkWidget()), index_(index)
{
}

std::optional<TLinkView> TLinkAccessible::Link() const
{
    // widget_ is a QPointer, null once the widget is destroyed, so no gone widget's links are
    // asked for.
    if (!widget_)
        return std::nullopt;
    std::vector<TLinkView> links = source_.LinkViews();
    // The caption may now hold fewer links: with 2 links, index 2 gives nothing.
    if (index_ >= static_cast<int>(links.size()))
        return std::nullopt;
    return std::move(links[static_cast<std::size_t>(index_)]);
}

bool TLinkAccessible::Enabled() const { return widget_ && widget_->isEnabled(); }

bool TLinkAccessible::isValid() const { return Link().has_value(); }

QWindow* TLinkAccessible::window() const { return holder_->window(); }

QString TLinkAccessible::text(QAccessible::Text t) const
{
    const std::optional<TLinkView> link = Link();
    if (!link)
        return {};
    switch (t) {
    case QAccessible::Name: return link->Name;
    case QAccessible::Description: return link->Target;
    default: return {};
    }
}

// Nowhere while the widget is not shown, as Qt's widgets do.
QRect TLinkAccessible::rect() const
{
    const std::optional<TLinkView> link = Link();
    if (!link || !widget_->isVisible())
        return {};
    // Link rectangles are in widget coordinates; the accessible rect is in screen ones.
    return {widget_->mapToGlobal(link->Rect.topLeft()), link->Rect.size()};
}

QAccessible::State TLinkAccessible::state() const
{
    QAccessible::State s;
    if (!widget_)
        return s;
    s.invisible = !widget_->isVisible();
    s.disabled = !widget_->isEnabled();
    if (const std::optional<TLinkView> link = Link(); link && link->Focused) {
        // A link is reported focusable only while it holds the focus.
        s.focusable = true;
        s.focused = true;
    }
    return s;
}

void* TLinkAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TLinkAccessible::actionNames() const
{
    if (!Enabled() || !isValid())
        return {};
    return {pressAction()};
}

// The press may change the caption, and with it the links, or destroy the
// widget and this object: nothing of this object is touched after it.
void TLinkAccessible::doAction(const QString& name)
{
    // Checked again at press time, so a press never reaches a disabled widget or a link index the
    // source no longer has.
    if (name != pressAction() || !Enabled() || !isValid())
        return;
    source_.PressLink(index_);
}

} // namespace htmlbtns
