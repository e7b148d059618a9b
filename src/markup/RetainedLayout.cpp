#include "RetainedLayout.h"

#include "MarkupTags.h"

#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/graphics/ImageList.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace htmlbtns {

namespace {

// Enough for the captions of a window or two.
constexpr std::size_t kLayoutsKept = 32;
// Longer captions are laid out afresh each time rather than kept; what the
// kept layouts hold in all (their captions and steps) stays within a budget,
// so that a very long caption under the mouse is kept while it is the one
// hit-tested, and pushes out the others.
std::atomic<std::size_t> mostRetainedBytes{MarkupCacheLimits{}.KeptLayoutBytes};

struct Entry {
    LayoutKey Key;
    RetainedLayout Layout;
};

// The kept request's hit point means nothing: it takes the asked one, so that
// the requests compare whole and nothing is copied on every mouse move. The
// cheap differences are looked at first.
bool HoldsKey(
    Entry& e, const std::string& markup, const TFont& font, const MarkupRequest& request, unsigned textCacheGeneration)
{
    LayoutKey& k = e.Key;
    if (k.TextCacheGeneration != textCacheGeneration || k.Markup.size() != markup.size())
        return false;
    k.Request.HitX = request.HitX;
    k.Request.HitY = request.HitY;
    return k.Request == request && k.Font == font && k.Markup == markup;
}

// A mark of the markup beside each entry, from its length and its first and
// last bytes (hashing it all would cost as much as comparing it): a lookup
// passes over the captions of a whole window without reaching into any entry
// but its own. Entries stay where they are; the least recently used one goes
// first, by its use count.
struct Slot {
    std::uint64_t MarkupMark = 0;
    std::uint64_t LastUse = 0;
    std::unique_ptr<Entry> Held;
};

struct KeptLayouts {
    std::vector<Slot> Slots;
    std::size_t Last = 0; // the slot found or kept last
    std::uint64_t Uses = 0;

    // The least recently used slot goes.
    void DropOldest()
    {
        const auto oldest = std::min_element(
            Slots.begin(), Slots.end(), [](const Slot& a, const Slot& b) { return a.LastUse < b.LastUse; });
        Slots.erase(oldest);
    }
};

std::uint64_t MarkOf(const std::string& markup)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    const std::size_t n = std::min(markup.size(), sizeof head);
    std::memcpy(&head, markup.data(), n);
    std::memcpy(&tail, markup.data() + markup.size() - n, n);
    return (head * 0x9E3779B97F4A7C15ull) ^ tail ^ (std::uint64_t{markup.size()} << 56);
}

KeptLayouts& ThisThreadsLayouts()
{
    thread_local KeptLayouts layouts;
    return layouts;
}

} // namespace

void LayoutRecorder::OpenAnchor(const TRect& pending)
{
    HitStep s{HitStep::Kind::OpenAnchor};
    s.Left = pending.Left;
    s.Top = pending.Top;
    steps_.push_back(s);
}

int LayoutRecorder::AnchorNumber(const std::string& anchor)
{
    if (anchors_.empty() || anchors_.back() != anchor)
        anchors_.push_back(anchor);
    return static_cast<int>(anchors_.size()) - 1;
}

void LayoutRecorder::RunHit(int left, int from, int to, int top, const std::string& anchor)
{
    HitStep s{HitStep::Kind::RunHit};
    s.Left = left;
    s.From = from;
    s.To = to;
    s.Top = top;
    s.Number = AnchorNumber(anchor);
    hitColumns_.Add(std::int64_t{left} + from, std::int64_t{left} + to);
    steps_.push_back(s);
}

void LayoutRecorder::ImageHit(const TRect& image, const std::string& anchor, bool showsAlt)
{
    HitStep s{HitStep::Kind::ImageHit};
    s.Left = image.Left;
    s.Top = image.Top;
    s.Right = image.Right;
    s.Bottom = image.Bottom;
    s.Number = AnchorNumber(anchor);
    s.ShowsAlt = showsAlt;
    altPictures_ = altPictures_ || showsAlt;
    hitColumns_.Add(std::int64_t{image.Left} + 1, std::int64_t{image.Right} - 1);
    steps_.push_back(s);
}

void LayoutRecorder::CloseAnchor(
    const TRect& line, int lineRight, int anchorNumber, std::optional<std::pair<int, int>> span)
{
    HitStep s{HitStep::Kind::CloseAnchor};
    s.Left = line.Left;
    s.Top = line.Top;
    s.Right = lineRight;
    s.Bottom = line.Bottom;
    s.Number = anchorNumber;
    if (span) {
        s.Visual = true;
        s.From = span->first;
        s.To = span->second;
    }
    steps_.push_back(s);
}

void LayoutRecorder::BandCheck(int from, int to)
{
    HitStep s{HitStep::Kind::BandCheck};
    s.From = from;
    s.To = to;
    steps_.push_back(s);
}

// Before the cache's first lookup: a lookup that loads may drop pictures found
// earlier in the same layout.
void LayoutRecorder::ReadCache(const THTMLPictureCache& cache)
{
    if (!cacheBefore_)
        cacheBefore_ = cache.ChangeStamp();
}

void LayoutRecorder::FoundPicture(const THTMLPicture& picture)
{
    pictures_.emplace_back(&picture, picture.ChangeStamp());
}

std::optional<PicturesSeen> LayoutRecorder::TakePictures(const MarkupRequest& in)
{
    if (refused_)
        return std::nullopt;
    PicturesSeen seen;
    if (cacheBefore_) {
        if (in.PictureCache->ChangeStamp() != *cacheBefore_)
            return std::nullopt;
        seen.Cache = *cacheBefore_;
    }
    if (readImageList_)
        seen.ImageList = in.Images->ChangeStamp();
    if (readContainer_)
        seen.Container = in.PictureContainer->ChangeStamp();
    seen.Pictures = std::move(pictures_);
    return seen;
}

// The sources first: while they stand, the pictures found in them are alive.
bool PicturesSeen::StillHold(const MarkupRequest& in) const
{
    if (ImageList != 0 && in.Images->ChangeStamp() != ImageList)
        return false;
    if (Container != 0 && in.PictureContainer->ChangeStamp() != Container)
        return false;
    if (Cache != 0 && in.PictureCache->ChangeStamp() != Cache)
        return false;
    return std::all_of(
        Pictures.begin(), Pictures.end(), [](const auto& p) { return p.first->ChangeStamp() == p.second; });
}

bool RetainedLayout::Answers(const MarkupRequest& in) const
{
    if (!AltPictures)
        return true;
    return std::none_of(Steps.begin(), Steps.end(), [&](const HitStep& s) {
        return s.What == HitStep::Kind::ImageHit && s.ShowsAlt && s.Left < in.HitX && in.HitX < s.Right
            && s.Top < in.HitY && in.HitY < s.Bottom;
    });
}

// The same comparisons, in the same order and on the same state, as the call
// that recorded the steps made.
void RetainedLayout::Replay(const MarkupRequest& in, MarkupResult& out) const
{
    out.PlainText = PlainText;
    out.MeasuredWidth = MeasuredWidth;
    out.MeasuredHeight = MeasuredHeight;
    out.AnchorCount = AnchorCount;
    // Most points under a moving mouse are beside every anchor.
    if (!Columns.Hold(in.HitX))
        return;

    bool pending = false;
    bool textHit = false;
    bool imageHit = false;
    TRect pendingRect;
    for (const HitStep& s : Steps) {
        switch (s.What) {
        case HitStep::Kind::LineStart:
            textHit = false;
            imageHit = false;
            break;
        case HitStep::Kind::OpenAnchor:
            pendingRect.Left = s.Left;
            pendingRect.Top = s.Top;
            break;
        case HitStep::Kind::RunHit: {
            const int x = in.HitX - s.Left;
            if (x < s.From || x > s.To)
                break;
            textHit = true;
            if (in.HitY > s.Top) {
                out.AnchorAtPoint = Anchors[static_cast<std::size_t>(s.Number)];
                pending = true;
            }
            break;
        }
        case HitStep::Kind::CloseAnchor:
            if (!pending)
                break;
            pendingRect.Bottom = s.Bottom;
            pendingRect.Right = s.Right;
            if (pendingRect.Top != s.Top) {
                pendingRect.Left = s.Left;
                pendingRect.Top = s.Top;
            }
            if (s.Visual) {
                pendingRect.Left = s.From;
                pendingRect.Right = s.To;
            }
            out.AnchorRect = pendingRect;
            out.AnchorIndexAtPoint = s.Number;
            pending = false;
            break;
        case HitStep::Kind::ImageHit:
            if (s.Left < in.HitX && in.HitX < s.Right && s.Top < in.HitY && in.HitY < s.Bottom) {
                imageHit = true;
                out.AnchorAtPoint = Anchors[static_cast<std::size_t>(s.Number)];
            }
            break;
        case HitStep::Kind::BandCheck:
            if (textHit) {
                if (s.From < in.HitY && in.HitY < s.To)
                    out.AnchorHit = true;
            } else if (imageHit) {
                out.AnchorHit = true;
            }
            break;
        }
    }
}

bool MayRetainLayout(const MarkupRequest& in, const std::string& markup)
{
    return (in.HitTestOnly || in.MeasureOnly) && markup.size() <= RetainedLayoutLimit() / 4;
}

namespace {

// Every tag, so that a new one cannot be added without deciding here. None does
// today: an image's pictures are checked by their stamps before a kept layout
// is used, its hit test is a step, and a point on an ALT picture is answered
// afresh. The body tag only draws.
bool LayoutDependsOnMoreThanTheKey(MarkupTag tag)
{
    switch (tag) {
    case MarkupTag::Unknown:
    case MarkupTag::Anchor:
    case MarkupTag::EndAnchor:
    case MarkupTag::Bold:
    case MarkupTag::LineBreak:
    case MarkupTag::Blink:
    case MarkupTag::Font:
    case MarkupTag::Italic:
    case MarkupTag::Paragraph:
    case MarkupTag::Rotate:
    case MarkupTag::StrikeOut:
    case MarkupTag::Shadow:
    case MarkupTag::Subscript:
    case MarkupTag::Superscript:
    case MarkupTag::Underline:
    case MarkupTag::Hidden:
    case MarkupTag::Body:
    case MarkupTag::Rule:
    case MarkupTag::Indent:
    case MarkupTag::ListItem:
    case MarkupTag::ListLevel:
    case MarkupTag::EndListLevel:
    case MarkupTag::EndBold:
    case MarkupTag::EndBlink:
    case MarkupTag::EndFont:
    case MarkupTag::EndItalic:
    case MarkupTag::EndParagraph:
    case MarkupTag::EndRotate:
    case MarkupTag::EndSubSuperscript:
    case MarkupTag::EndShadow:
    case MarkupTag::EndStrikeOut:
    case MarkupTag::EndUnderline:
    case MarkupTag::EndHidden:
    case MarkupTag::Image: return false;
    }
    return true;
}

} // namespace

bool MayRetainLayoutOf(std::string_view caption)
{
    for (std::size_t at = caption.find('<'); at != std::string_view::npos; at = caption.find('<', at + 1))
        if (LayoutDependsOnMoreThanTheKey(ClassifyTag(caption.substr(at))))
            return false;
    return true;
}

const RetainedLayout* FindRetainedLayout(
    const std::string& markup, const TFont& font, const MarkupRequest& request, unsigned textCacheGeneration)
{
    KeptLayouts& kept = ThisThreadsLayouts();
    std::vector<Slot>& slots = kept.Slots;
    // The caption asked last is most often asked again.
    auto found = slots.begin() + static_cast<std::ptrdiff_t>(std::min(kept.Last, slots.size()));
    if (found == slots.end() || !HoldsKey(*found->Held, markup, font, request, textCacheGeneration)) {
        const std::uint64_t mark = MarkOf(markup);
        found = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) {
            return s.MarkupMark == mark && HoldsKey(*s.Held, markup, font, request, textCacheGeneration);
        });
    }
    if (found == slots.end())
        return nullptr;
    if (!found->Held->Layout.Pictures.StillHold(request)) {
        slots.erase(found);
        return nullptr;
    }
    found->LastUse = ++kept.Uses;
    kept.Last = static_cast<std::size_t>(found - slots.begin());
    return &found->Held->Layout;
}

namespace {

std::size_t BytesHeldBy(const Entry& e)
{
    std::size_t anchors = e.Layout.Anchors.capacity() * sizeof(std::string);
    for (const std::string& anchor : e.Layout.Anchors)
        anchors += anchor.capacity();
    return sizeof(Entry) + e.Key.Markup.capacity() + e.Layout.PlainText.capacity()
        + e.Layout.Steps.capacity() * sizeof(HitStep) + anchors
        + e.Layout.Pictures.Pictures.capacity() * sizeof(e.Layout.Pictures.Pictures.front());
}

std::size_t BytesHeldBy(const std::vector<Slot>& slots)
{
    std::size_t held = 0;
    for (const Slot& s : slots)
        held += BytesHeldBy(*s.Held);
    return held;
}

} // namespace

void RetainLayout(LayoutKey key, RetainedLayout layout)
{
    KeptLayouts& kept = ThisThreadsLayouts();
    std::vector<Slot>& slots = kept.Slots;
    const std::uint64_t mark = MarkOf(key.Markup);
    std::erase_if(slots, [&](const Slot& s) {
        return s.MarkupMark == mark && HoldsKey(*s.Held, key.Markup, key.Font, key.Request, key.TextCacheGeneration);
    });
    if (slots.size() >= kLayoutsKept)
        kept.DropOldest();
    slots.push_back({mark, ++kept.Uses, std::make_unique<Entry>(Entry{std::move(key), std::move(layout)})});
    // The others go, least recently used first, until all fit the budget; the
    // new one stays whatever it holds, so that a long caption under the mouse
    // is answered from its layout while it is the one hit-tested. It holds no
    // more than its caption, at most a quarter of the budget, makes.
    const std::size_t limit = RetainedLayoutLimit();
    std::size_t held = BytesHeldBy(slots);
    while (held > limit && slots.size() > 1) {
        const auto oldest = std::min_element(
            slots.begin(), slots.end() - 1, [](const Slot& a, const Slot& b) { return a.LastUse < b.LastUse; });
        held -= BytesHeldBy(*oldest->Held);
        slots.erase(oldest);
    }
    kept.Last = slots.size() - 1;
}

void ClearRetainedLayouts()
{
    KeptLayouts& kept = ThisThreadsLayouts();
    // Cleared and given back: a vector keeps its room when cleared.
    std::vector<Slot>().swap(kept.Slots);
    kept.Last = 0;
}

std::size_t RetainedLayoutLimit() { return mostRetainedBytes.load(std::memory_order_relaxed); }

void SetRetainedLayoutLimit(std::size_t bytes) { mostRetainedBytes.store(bytes, std::memory_order_relaxed); }

std::size_t RetainedLayoutBytes() { return BytesHeldBy(ThisThreadsLayouts().Slots); }

} // namespace htmlbtns
