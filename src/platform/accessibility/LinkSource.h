#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace htmlbtns {

// One anchor of a caption as a screen reader sees it.
struct TLinkView {
    QString Name;   // what it reads as
    QString Target; // where it leads
    QRect Rect;     // where it is drawn (its first line), in the widget's coordinates
};

// Where link children read their links: a control or a widget class with a
// caption. It must outlive the link children it serves.
class TLinkSource {
public:
    virtual ~TLinkSource() = default;

    // The widget the links are drawn on; null once it is gone.
    virtual QWidget* LinkWidget() const = 0;
    // The caption's links as they are now, in order.
    virtual std::vector<TLinkView> LinkViews() const = 0;
    // Does what a click on link `index` does. The press may change the caption
    // or destroy the widget (and this source with it).
    virtual void PressLink(int index) = 0;
};

} // namespace htmlbtns
