#pragma once

#include "LinkChildren.h"
#include "LinkSource.h"

#include <QAccessibleWidget>

namespace htmlbtns {

// Qt's interface for a widget whose caption holds links: its child widgets
// first, then one child per link. The class below names the links through
// TLinkSource; the link children go when Qt deletes this with the widget.
// Qt deletes this when the widget goes; it is unregistered then.
class TLinkHolderAccessible : public QAccessibleWidget, protected TLinkSource {
public:
    TLinkHolderAccessible(QWidget* widget, QAccessible::Role role);
    ~TLinkHolderAccessible() override;

    // The caption of `widget` changed: its link children are read again, and
    // assistive technology is told of those that came, went or changed.
    // Nothing happens while no client has asked for the widget.
    static void LinksChanged(const QWidget& widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    QWidget* LinkWidget() const override { return widget(); }

private:
    // The widget as it was registered: widget() is null once it is being destroyed.
    const QWidget* registered_;
    mutable TLinkChildren links_;
};

} // namespace htmlbtns
