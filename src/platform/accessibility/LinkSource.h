#pragma once

#include "platform/accessibility/AccessibleLink.h"

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace htmlbtns {

// One anchor of a caption as a screen reader sees it.
struct TLinkView {
    QString Name; // what it reads as
    QString Target; // where it leads
    QRect Rect; // where it is drawn (its first line), in the widget's coordinates
    bool Focused = false; // the keyboard focus is on it
};

// The views of a caption's links, their texts read by `decode` (ANSI for the
// controls, UTF-8 for the widget classes).
template <typename Decode>
std::vector<TLinkView> LinkViewsOf(const std::vector<TAccessibleLink>& links, Decode decode)
{
    std::vector<TLinkView> views;
    views.reserve(links.size());
    for (const TAccessibleLink& link : links)
        views.push_back({decode(link.Name), decode(link.Target),
            QRect(link.Rect.Left, link.Rect.Top, link.Rect.Right - link.Rect.Left, link.Rect.Bottom - link.Rect.Top)});
    return views;
}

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
