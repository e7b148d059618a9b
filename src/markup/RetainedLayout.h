#pragma once

// What a measuring or hit-testing call of DrawMarkup found out about a caption,
// kept so that the next such call answers without laying the caption out again:
// a control hit-tests its caption on every mouse move. The layout does not
// depend on the hit point, so it is enough to keep the outputs that do not
// depend on it and the steps of the call where the point was compared.

#include "DrawMarkup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace htmlbtns {

class THTMLPicture;
class THTMLPictureCache;

// One step of a call where the hit point counts, with the values it compared
// the point against, in the order in which the call took the steps.
struct HitStep {
    enum class Kind : std::uint8_t {
        LineStart, // a pass over a line begins: no text hit on it yet
        OpenAnchor, // the pending anchor rectangle starts at Left, Top
        RunHit, // an anchor's run: hit when From <= HitX - Left <= To; HitY > Top takes its target
        CloseAnchor, // a pending hit completes: the rectangle ends at Right, Bottom (line Left, Top)
        ImageHit, // an anchored image: hit when Left < HitX < Right and Top < HitY < Bottom
        BandCheck, // after a line's second pass: a text hit counts when From < HitY < To
    };
    Kind What;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int From = 0;
    int To = 0;
    int Number = 0; // RunHit, ImageHit: index into the anchor targets; CloseAnchor: the anchor's number
    bool ShowsAlt = false; // ImageHit: a hit shows the tag's ALT picture, which lays out otherwise
    bool Visual = false; // CloseAnchor: on a line in visual order the rectangle spans From..To
};

// The pictures a layout was made with: the stamps of the sources it looked
// them up in and of each picture it found. The layout holds while they all
// stay as they were.
struct PicturesSeen {
    std::uint64_t ImageList = 0; // 0: the layout read none
    std::uint64_t Container = 0;
    std::uint64_t Cache = 0;
    std::vector<std::pair<const THTMLPicture*, std::uint64_t>> Pictures;

    // in's sources are those the layout read (the request is part of its key).
    bool StillHold(const MarkupRequest& in) const;
};

// The columns where some step can find a hit: a point outside them leaves
// every output of the steps as it was.
struct HitColumns {
    std::int64_t From = 0;
    std::int64_t To = -1; // none
    void Add(std::int64_t from, std::int64_t to)
    {
        From = From <= To ? std::min(From, from) : from;
        To = std::max(To, to);
    }
    bool Hold(int x) const { return From <= x && x <= To; }
};

// Collects the steps while a call runs.
class LayoutRecorder {
public:
    void LineStart() { steps_.push_back({HitStep::Kind::LineStart}); }
    void OpenAnchor(const TRect& pending);
    void RunHit(int left, int from, int to, int top, const std::string& anchor);
    // span: where the anchor is drawn on a line in visual order, if it is.
    void CloseAnchor(const TRect& line, int lineRight, int anchorNumber, std::optional<std::pair<int, int>> span);
    void ImageHit(const TRect& image, const std::string& anchor, bool showsAlt);
    void BandCheck(int from, int to);

    // The picture sources the layout reads, each before it looks a picture up,
    // and every picture it finds, shown or not.
    void ReadImageList() { readImageList_ = true; }
    void ReadContainer() { readContainer_ = true; }
    void ReadCache(const THTMLPictureCache& cache);
    void FoundPicture(const THTMLPicture& picture);
    // The layout is not to be kept: it depends on more than its key and pictures.
    void Refuse() { refused_ = true; }
    bool SawAltPictures() const { return altPictures_; }

    std::vector<HitStep> TakeSteps() { return std::move(steps_); }
    std::vector<std::string> TakeAnchors() { return std::move(anchors_); }
    HitColumns TakeHitColumns() const { return hitColumns_; }
    // What the layout read of in's picture sources; nothing when it may not be
    // kept (refused, or the cache dropped pictures while it ran).
    std::optional<PicturesSeen> TakePictures(const MarkupRequest& in);

private:
    int AnchorNumber(const std::string& anchor);

    std::vector<HitStep> steps_;
    std::vector<std::string> anchors_;
    HitColumns hitColumns_;
    bool readImageList_ = false;
    bool readContainer_ = false;
    std::optional<std::uint64_t> cacheBefore_;
    std::vector<std::pair<const THTMLPicture*, std::uint64_t>> pictures_;
    bool refused_ = false;
    bool altPictures_ = false;
};

// A caption laid out by an earlier measuring or hit-testing call.
struct RetainedLayout {
    std::string PlainText;
    int MeasuredWidth = 0;
    int MeasuredHeight = 0;
    int AnchorCount = 0;
    std::vector<HitStep> Steps;
    std::vector<std::string> Anchors;
    PicturesSeen Pictures;
    bool AltPictures = false; // some anchored image shows another picture under the point
    HitColumns Columns;

    // Whether the steps answer for in's hit point: not on an anchored image
    // whose ALT picture would show there and lay the caption out otherwise.
    bool Answers(const MarkupRequest& in) const;
    // The outputs of the call for in's hit point, on top of the values that out
    // came in with, as laying the caption out again would give them.
    void Replay(const MarkupRequest& in, MarkupResult& out) const;
};

// Everything besides the hit point that a measuring or hit-testing call's
// outputs depend on.
struct LayoutKey {
    std::string Markup;
    TFont Font;
    MarkupRequest Request; // its hit point is only that of the last lookup
    unsigned TextCacheGeneration = 0;
};

// Whether a call may use retained layouts: measuring and hit-testing calls on
// captions of moderate size.
bool MayRetainLayout(const MarkupRequest& in, const std::string& markup);
// Whether the layout of a caption, entities decoded, may be kept: it may not
// when a tag makes the layout depend on the hit point or on anything that can
// change between calls without changing the key or the pictures it saw.
bool MayRetainLayoutOf(std::string_view caption);

// This thread's retained layouts, most recently used first. Looking one up
// takes the key's parts, so that nothing is copied; a layout whose pictures
// changed is forgotten and not found.
const RetainedLayout* FindRetainedLayout(
    const std::string& markup, const TFont& font, const MarkupRequest& request, unsigned textCacheGeneration);
// Replaces a layout kept under the same key.
void RetainLayout(LayoutKey key, RetainedLayout layout);
void ClearRetainedLayouts();
// How many bytes each thread's retained layouts may hold in all, and how many
// this thread's hold now.
std::size_t RetainedLayoutLimit();
void SetRetainedLayoutLimit(std::size_t bytes);
std::size_t RetainedLayoutBytes();

} // namespace htmlbtns
