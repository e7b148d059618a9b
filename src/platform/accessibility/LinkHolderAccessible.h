#pragma once

#include "LinkChildren.h"
#include "LinkSource.h"

#include <QAccessibleWidget>

namespace htmlbtns {

// Qt's interface for a widget whose caption holds links: its child widgets
// first, then one child per link. The class below names the links through
// TLinkSource; the link children go when Qt deletes this with the widget.
class TLinkHolderAccessible : public QAccessibleWidget, protected TLinkSource {
public:
    TLinkHolderAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The caption changed: see TLinkChildren::Sync.
    void SyncLinks(bool announce) { links_.Sync(announce); }

protected:
    QWidget* LinkWidget() const override { return widget(); }

private:
    mutable TLinkChildren links_;
};

} // namespace htmlbtns
