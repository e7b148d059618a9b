/*
 * Keeps one registered TLinkAccessible per link of the source, child i for link i, grown and
 * shrunk at the end of the list; lookups by index or point sync first so they follow caption
 * changes, and the destructor deletes every interface still registered.
 */
#include "LinkChildren.h"

#include "LinkAccessible.h"
#include "LinkSource.h"

namespace htmlbtns {

namespace {

void Announce(QAccessibleInterface* iface, QAccessible::Event what)
{
    if (!iface)
        return;
    QAccessibleEvent event(iface, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TLinkChildren::TLinkChildren(QAccessibleInterface* holder, TLinkSource& source) : holder_(holder), source_(source) { }

TLinkChildren::~TLinkChildren()
{
    for (QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

int TLinkChildren::Sync(bool announce)
{
    const size_t wanted = source_.LinkViews().size();
    while (ids_.size() > wanted) {
        const QAccessible::Id gone = ids_.back();
        // Destroyed is announced while the interface still exists; it is deleted after.
        if (announce)
            Announce(QAccessible::accessibleInterface(gone), QAccessible::ObjectDestroyed);
        ids_.pop_back();
        QAccessible::deleteAccessibleInterface(gone);
    }
    if (announce) {
        // A kept child keeps its index but may now stand for another name or target, so both
        // changes are announced.
        for (QAccessible::Id kept : ids_) {
            Announce(QAccessible::accessibleInterface(kept), QAccessible::NameChanged);
            Announce(QAccessible::accessibleInterface(kept), QAccessible::DescriptionChanged);
        }
    }
    while (ids_.size() < wanted) {
        // New children take the next indexes: with 1 child and 3 links, children 1 and 2 are made.
        auto* link = new TLinkAccessible(holder_, source_, static_cast<int>(ids_.size()));
        ids_.push_back(QAccessible::registerAccessibleInterface(link));
        if (announce)
            Announce(link, QAccessible::ObjectCreated);
    }
    return static_cast<int>(wanted);
}

QAccessibleInterface* TLinkChildren::Child(int index)
{
    // Synced first, so index is checked against the links as they are now.
    if (index < 0 || index >= Sync(false))
        return nullptr;
    return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
}

int TLinkChildren::IndexOf(const QAccessibleInterface* child) const
{
    for (size_t i = 0; i < ids_.size(); ++i)
        if (QAccessible::accessibleInterface(ids_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* TLinkChildren::At(int x, int y)
{
    for (int i = 0, n = Sync(false); i < n; ++i) {
        QAccessibleInterface* link = QAccessible::accessibleInterface(ids_[static_cast<size_t>(i)]);
        // rect() is in screen coordinates and empty while the widget is hidden, so a hidden widget
        // yields no link; the first link containing the point wins.
        if (link && link->rect().contains(x, y))
            return link;
    }
    return nullptr;
}

} // namespace htmlbtns
