#pragma once

#include <QAccessible>

#include <vector>

class QAccessibleInterface;

namespace htmlbtns {

class TLinkSource;

// The links of a caption as accessible children of the widget's interface,
// after its child widgets: link i is child `widgets + i`. The interfaces are
// registered with Qt and deleted with this, which the holder owns.
class TLinkChildren {
public:
    TLinkChildren(QAccessibleInterface* holder, TLinkSource& source);
    ~TLinkChildren();
    TLinkChildren(const TLinkChildren&) = delete;
    TLinkChildren& operator=(const TLinkChildren&) = delete;

    // As many link children as the source has links, child i standing for
    // link i; those past the end are deleted. With announce set (a caption
    // change), clients hear of every link that came, went or may have changed.
    // Returns the number of links.
    int Sync(bool announce);

    // Link i, null past the end.
    QAccessibleInterface* Child(int index);
    // The number of the link `child` is, -1 when it is none of them.
    int IndexOf(const QAccessibleInterface* child) const;
    // The link drawn at the screen point (x, y), null when none.
    QAccessibleInterface* At(int x, int y);

private:
    QAccessibleInterface* holder_;
    TLinkSource& source_;
    std::vector<QAccessible::Id> ids_;
};

} // namespace htmlbtns
