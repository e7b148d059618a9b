/*
 * Converts each laid-out caption anchor into one accessible link, keeping their order.
 */
#include "CaptionLinks.h"

#include "markup/MarkupAnchors.h"

namespace htmlbtns {

std::vector<TAccessibleLink> CaptionLinks(TCanvas& canvas, const std::string& caption, const MarkupRequest& request)
{
    std::vector<TAccessibleLink> links;
    for (TMarkupAnchor& anchor : MarkupAnchors(canvas, caption, request)) {
        // Target is copied, not moved, for an empty text, since the next line moves it.
        std::string name = anchor.Text.empty() ? anchor.Target : std::move(anchor.Text);
        links.push_back({std::move(name), std::move(anchor.Target), anchor.Pieces.front()});
    }
    return links;
}

} // namespace htmlbtns
