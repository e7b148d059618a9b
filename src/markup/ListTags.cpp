#include "LineLayout.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <climits>

namespace htmlbtns {

namespace {

constexpr int kListIndentPixels = 12;
// Lists nest without limit, but indent no deeper than this many levels.
constexpr int kMaxIndentedListLevels = 500;

// The bullet in the caption's encoding (U+2022; 0x95 in Windows-1252). The
// Symbol font's bullet stands at 0xB7 in its own encoding, which text in
// Unicode cannot reach; this is the same mark in the caption's font, so it
// shows whatever fonts the system has.
const char* Bullet(TTextEncoding encoding) { return encoding == TTextEncoding::Utf8 ? "\u2022" : "\x95"; }

int IndentedLevel(const MarkupContext& ctx) { return std::min(ctx.ListLevel, kMaxIndentedListLevels); }

// <LI>: a bullet at the list level, the item's text 12 pixels right of it. On
// a line put in visual order the marker (indent and bullet) stands before the
// text in reading order: at the right in a right-to-left paragraph, mirrored.
void PlaceListItem(LineLayout& l)
{
    const int level = IndentedLevel(l.Ctx);
    const int indent = level * kListIndentPixels;
    // The indent counts before the second item on a line ends it: the measured
    // width of the caption includes it, but the line is aligned by its own.
    if (l.ListItemSeen) {
        l.WidthPastLine = indent;
        l.LineFull = true;
        return;
    }
    l.ListItemSeen = true;
    int markerLeft = l.TextRect.Left;
    bool mirrored = false;
    if (l.InVisualOrder()) {
        if (const auto place = l.NextPieceSegments(); !place.empty()) {
            markerLeft = l.LineRect.Left + place.front().X;
            mirrored = place.front().RightToLeft;
        }
    }
    l.NoteObjectPlaced(indent);
    l.Line.LineWidth = AddPixels(l.Line.LineWidth, indent);
    if (!l.Measuring) {
        const char* mark = level % 2 == 1 ? Bullet(l.Ctx.In.Encoding) : "o";
        TRect r = l.TextRect;
        r.Left = mirrored ? markerLeft + kListIndentPixels - l.Canvas.TextWidth(mark)
                          : markerLeft + (level - 1) * kListIndentPixels;
        l.Canvas.DrawText(mark, r);
    }
    l.TextRect.Left = AddPixels(markerLeft, indent);
}

} // namespace

void HandleListTag(LineLayout& l, MarkupTag tag)
{
    MarkupContext& ctx = l.Ctx;
    switch (tag) {
    case MarkupTag::ListLevel:
        if (ctx.ListLevel < INT_MAX)
            ctx.ListLevel += 1;
        break;
    case MarkupTag::EndListLevel:
        if (ctx.ListLevel > 0)
            ctx.ListLevel -= 1;
        else
            l.Canvas.Font().RemoveStyle(fsUnderline);
        break;
    case MarkupTag::ListItem: PlaceListItem(l); break;
    default: break;
    }
}

} // namespace htmlbtns
