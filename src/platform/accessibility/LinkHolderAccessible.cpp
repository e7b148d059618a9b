#include "LinkHolderAccessible.h"

namespace htmlbtns {

TLinkHolderAccessible::TLinkHolderAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role), links_(this, *this)
{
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
