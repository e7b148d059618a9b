#include "RetainedLayout.h"

#include "MarkupTags.h"

#include <algorithm>
#include <memory>

namespace htmlbtns {

namespace {

// Enough for the captions of a window or two.
constexpr std::size_t kLayoutsKept = 32;
// Longer captions are laid out afresh each time rather than kept.
constexpr std::size_t kLongestRetainedCaption = 64 * 1024;

struct Entry {
    LayoutKey Key;
    RetainedLayout Layout;
};

bool SameRequestBesidesHitPoint(const MarkupRequest& kept, const MarkupRequest& asked)
{
    MarkupRequest a = asked;
    a.HitX = kept.HitX;
    a.HitY = kept.HitY;
    return a == kept;
}

std::vector<std::unique_ptr<Entry>>& ThisThreadsLayouts()
{
    thread_local std::vector<std::unique_ptr<Entry>> layouts;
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

void LayoutRecorder::RunHit(int left, int from, int to, int top, const std::string& anchor)
{
    if (anchors_.empty() || anchors_.back() != anchor)
        anchors_.push_back(anchor);
    HitStep s{HitStep::Kind::RunHit};
    s.Left = left;
    s.From = from;
    s.To = to;
    s.Top = top;
    s.Number = static_cast<int>(anchors_.size()) - 1;
    steps_.push_back(s);
}

void LayoutRecorder::CloseAnchor(const TRect& line, int lineRight, int anchorNumber)
{
    HitStep s{HitStep::Kind::CloseAnchor};
    s.Left = line.Left;
    s.Top = line.Top;
    s.Right = lineRight;
    s.Bottom = line.Bottom;
    s.Number = anchorNumber;
    steps_.push_back(s);
}

void LayoutRecorder::BandCheck(int from, int to, bool imageHit)
{
    HitStep s{HitStep::Kind::BandCheck};
    s.From = from;
    s.To = to;
    s.ImageHit = imageHit;
    steps_.push_back(s);
}

// The same comparisons, in the same order and on the same state, as the call
// that recorded the steps made.
void RetainedLayout::Replay(const MarkupRequest& in, MarkupResult& out) const
{
    out.PlainText = PlainText;
    out.MeasuredWidth = MeasuredWidth;
    out.MeasuredHeight = MeasuredHeight;
    out.AnchorCount = AnchorCount;

    bool pending = false;
    bool textHit = false;
    TRect pendingRect;
    for (const HitStep& s : Steps) {
        switch (s.What) {
        case HitStep::Kind::LineStart: textHit = false; break;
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
            out.AnchorRect = pendingRect;
            out.AnchorIndexAtPoint = s.Number;
            pending = false;
            break;
        case HitStep::Kind::BandCheck:
            if (textHit) {
                if (s.From < in.HitY && in.HitY < s.To)
                    out.AnchorHit = true;
            } else if (s.ImageHit) {
                out.AnchorHit = true;
            }
            break;
        }
    }
}

bool MayRetainLayout(const MarkupRequest& in, const std::string& markup)
{
    return (in.HitTestOnly || in.MeasureOnly) && markup.size() <= kLongestRetainedCaption;
}

namespace {

// Every tag, so that a new one cannot be added without deciding here. Only the
// image tag does: its ALT picture shows under the hit point, its hit test is
// not recorded, and the pictures of a container, a cache or an image list may
// change between calls without changing the key. The body tag only draws.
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
    case MarkupTag::EndHidden: return false;
    case MarkupTag::Image: return true;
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
    auto& layouts = ThisThreadsLayouts();
    const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const auto& e) {
        const LayoutKey& k = e->Key;
        return k.Markup == markup && k.TextCacheGeneration == textCacheGeneration && k.Font == font &&
            SameRequestBesidesHitPoint(k.Request, request);
    });
    if (found == layouts.end())
        return nullptr;
    std::rotate(layouts.begin(), found, found + 1);
    return &layouts.front()->Layout;
}

void RetainLayout(LayoutKey key, RetainedLayout layout)
{
    auto& layouts = ThisThreadsLayouts();
    if (layouts.size() >= kLayoutsKept)
        layouts.pop_back();
    layouts.insert(layouts.begin(), std::make_unique<Entry>(Entry{std::move(key), std::move(layout)}));
}

void ClearRetainedLayouts() { ThisThreadsLayouts().clear(); }

} // namespace htmlbtns
