#pragma once

// What a measuring or hit-testing call of DrawMarkup found out about a caption,
// kept so that the next such call answers without laying the caption out again:
// a control hit-tests its caption on every mouse move. The layout does not
// depend on the hit point, so it is enough to keep the outputs that do not
// depend on it and the steps of the call where the point was compared.

#include "DrawMarkup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace htmlbtns {

// One step of a call where the hit point counts, with the values it compared
// the point against, in the order in which the call took the steps.
struct HitStep {
    enum class Kind : std::uint8_t {
        LineStart,   // a pass over a line begins: no text hit on it yet
        OpenAnchor,  // the pending anchor rectangle starts at Left, Top
        RunHit,      // an anchor's run: hit when From <= HitX - Left <= To; HitY > Top takes its target
        CloseAnchor, // a pending hit completes: the rectangle ends at Right, Bottom (line Left, Top)
        BandCheck,   // after a line's second pass: a text hit counts when From < HitY < To
    };
    Kind What;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int From = 0;
    int To = 0;
    int Number = 0; // RunHit: index into the anchor targets; CloseAnchor: the anchor's number
    bool ImageHit = false;
};

// Collects the steps while a call runs.
class LayoutRecorder {
public:
    void LineStart() { steps_.push_back({HitStep::Kind::LineStart}); }
    void OpenAnchor(const TRect& pending);
    void RunHit(int left, int from, int to, int top, const std::string& anchor);
    void CloseAnchor(const TRect& line, int lineRight, int anchorNumber);
    void BandCheck(int from, int to, bool imageHit);

    std::vector<HitStep> TakeSteps() { return std::move(steps_); }
    std::vector<std::string> TakeAnchors() { return std::move(anchors_); }

private:
    std::vector<HitStep> steps_;
    std::vector<std::string> anchors_;
};

// A caption laid out by an earlier measuring or hit-testing call.
struct RetainedLayout {
    std::string PlainText;
    int MeasuredWidth = 0;
    int MeasuredHeight = 0;
    int AnchorCount = 0;
    std::vector<HitStep> Steps;
    std::vector<std::string> Anchors;

    // The outputs of the call for in's hit point, on top of the values that out
    // came in with, as laying the caption out again would give them.
    void Replay(const MarkupRequest& in, MarkupResult& out) const;
};

// Everything besides the hit point that a measuring or hit-testing call's
// outputs depend on.
struct LayoutKey {
    std::string Markup;
    TFont Font;
    MarkupRequest Request; // with the hit point left out
    unsigned TextCacheGeneration = 0;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

// Whether a call may use retained layouts: measuring and hit-testing calls on
// captions of moderate size.
bool MayRetainLayout(const MarkupRequest& in, const std::string& markup);
// Whether the layout of a caption, entities decoded, may be kept: it may not
// when a tag makes the layout depend on the hit point or on anything that can
// change between calls without changing the key.
bool MayRetainLayoutOf(std::string_view caption);

// This thread's retained layouts, most recently used first. Looking one up
// takes the key's parts, so that nothing is copied.
const RetainedLayout* FindRetainedLayout(
    const std::string& markup, const TFont& font, const MarkupRequest& request, unsigned textCacheGeneration);
void RetainLayout(LayoutKey key, RetainedLayout layout);
void ClearRetainedLayouts();

} // namespace htmlbtns
