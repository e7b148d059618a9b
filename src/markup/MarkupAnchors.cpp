#include "MarkupAnchors.h"

#include "MarkupContext.h"

#include "platform/TextFormat.h"

#include <algorithm>

namespace htmlbtns {

namespace {

TRect Union(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Left of and above anything a caption lays out, even when centring moves a
// line left of its rectangle.
constexpr int kFarAway = -(1 << 28);

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

MarkupAnchorCollector::Gathered& MarkupAnchorCollector::Numbered(int number)
{
    if (static_cast<int>(anchors_.size()) < number)
        anchors_.resize(static_cast<std::size_t>(number));
    return anchors_[static_cast<std::size_t>(number - 1)];
}

void MarkupAnchorCollector::Open(int number, const std::string& target)
{
    if (number >= 1)
        Numbered(number).Anchor.Target = target;
}

void MarkupAnchorCollector::AddPiece(int number, std::string_view text, const TRect& box, int lineTop)
{
    if (number < 1)
        return;
    Gathered& g = Numbered(number);
    std::vector<TRect>& pieces = g.Anchor.Pieces;
    if (!pieces.empty() && g.LastLineTop == lineTop) {
        pieces.back() = Union(pieces.back(), box);
    } else {
        // A new line reads as a space.
        if (!g.Anchor.Text.empty() && !g.Anchor.Text.ends_with(' '))
            g.Anchor.Text += ' ';
        pieces.push_back(box);
        g.LastLineTop = lineTop;
    }
    g.Anchor.Text += text;
}

std::vector<TMarkupAnchor> MarkupAnchorCollector::Take()
{
    std::vector<TMarkupAnchor> out;
    for (Gathered& g : anchors_) {
        if (g.Anchor.Pieces.empty())
            continue;
        g.Anchor.Text = Trimmed(ParsePrefixedText(g.Anchor.Text).Visible);
        out.push_back(std::move(g.Anchor));
    }
    anchors_.clear();
    return out;
}

std::vector<TMarkupAnchor> MarkupAnchors(TCanvas& canvas, const std::string& markup, MarkupRequest request)
{
    // A hit test far from the caption: every line is laid out where it is drawn
    // and nothing is hit, so no ALT picture replaces its source.
    request.HitTestOnly = true;
    request.MeasureOnly = false;
    request.HitX = kFarAway;
    request.HitY = kFarAway;
    MarkupAnchorCollector collector;
    MarkupResult result;
    RenderMarkup(canvas, markup, request, result, &collector);
    return collector.Take();
}

} // namespace htmlbtns
