#include "LinkHolderAccessible.h"

#include <unordered_map>

namespace htmlbtns {

namespace {

// The interface Qt made for each widget, so that a caption change reaches it
// without making one. Never destroyed: Qt deletes the interfaces left at exit
// after static objects may have gone.
std::unordered_map<const QWidget*, TLinkHolderAccessible*>& Made()
{
    static auto* made = new std::unordered_map<const QWidget*, TLinkHolderAccessible*>;
    return *made;
}

} // namespace

TLinkHolderAccessible::TLinkHolderAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), registered_(widget), links_(this, *this)
{
    Made()[registered_] = this;
}

// Unregistered first, then the link children go with links_.
TLinkHolderAccessible::~TLinkHolderAccessible()
{
    if (auto found = Made().find(registered_); found != Made().end() && found->second == this)
        Made().erase(found);
}

// With no client listening there is nobody to tell: the links are counted
// again when a client asks (laying the caption out, pictures and all).
void TLinkHolderAccessible::LinksChanged(const QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    const auto found = Made().find(&widget);
    if (found != Made().end())
        found->second->links_.Sync(QAccessible::isActive());
}

int TLinkHolderAccessible::childCount() const { return QAccessibleWidget::childCount() + links_.Sync(false); }

QAccessibleInterface* TLinkHolderAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    return index < widgets ? QAccessibleWidget::child(index) : links_.Child(index - widgets);
}

int TLinkHolderAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const int link = links_.IndexOf(child); link >= 0)
        return QAccessibleWidget::childCount() + link;
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* TLinkHolderAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* link = links_.At(x, y))
        return link;
    return QAccessibleWidget::childAt(x, y);
}

} // namespace htmlbtns
