#pragma once

#include <htmlbtns/markup_export.h>

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Geometry.h"
#include "platform/TextEncoding.h"

#include <cstddef>
#include <string>

namespace htmlbtns {

class TCustomImageList;
class THTMLPictureCache;
class TPictureContainer;

// Paints, measures or hit-tests one caption written in the markup.
//
//   use            HitX, HitY   HitTestOnly  MeasureOnly  what the caller reads
//   paint          0, 0         false        false        nothing; the caption is drawn
//   anchor hit     mouse point  true         false        the result and AnchorAtPoint
//   measure        0, 0         false        true         MeasuredWidth, MeasuredHeight
//
// The canvas font is the caption's base font and its brush colour the background.
// Lines start one pixel right of Bounds.Left. Markup is Windows-1252 bytes
// (MarkupRequest::Encoding may say UTF-8). A line that holds right-to-left
// text is drawn and hit-tested in the visual order of the Unicode
// bidirectional algorithm; text written without spaces (Chinese, Japanese)
// wraps where the Unicode line breaking rules allow.
// Returns true when the hit point lies on an anchor's text or image.
bool DrawMarkup(TCanvas& Canvas, const std::string& Markup, TRect Bounds, TCustomImageList* Images, int HitX, int HitY,
    int FocusAnchorIndex, int HoverAnchorIndex, int ShadowOffset, bool HitTestOnly, bool MeasureOnly, bool ScaleImages,
    bool KeepColors, bool BlinkVisible, bool HoverOnly, bool WordWrap, double ImageScale, TColor AnchorColor,
    TColor HoverBrushColor, TColor HoverFontColor, TColor ShadowColor, std::string& AnchorAtPoint,
    std::string& PlainText, std::string& FocusedAnchor, int& MeasuredWidth, int& MeasuredHeight, int& AnchorCount,
    int& AnchorIndexAtPoint, TRect& AnchorRect, THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer);

// The inputs of DrawMarkup with the values the controls pass, for callers that
// name only what they change.
// Where a caption's pictures may come from (MarkupRequest::PictureSources): a
// caption that the program did not write may be kept from reading files.
enum TPictureSource : unsigned {
    psImageList = 1, // "IDX:n"
    psDesktopIcons = 2, // "SSYS:", "LSYS:"
    psContainer = 4, // a name from the picture container
    psResources = 8, // "RES://"
    psFiles = 16, // "FILE://" and any other "://" source
};
inline constexpr unsigned psAllPictureSources = 31;

struct MarkupRequest {
    TRect Bounds;
    TCustomImageList* Images = nullptr;
    int HitX = 0;
    int HitY = 0;
    int FocusAnchorIndex = -1;
    int HoverAnchorIndex = -1;
    int ShadowOffset = 1;
    bool HitTestOnly = false;
    bool MeasureOnly = false;
    bool ScaleImages = false;
    bool KeepColors = false;
    bool BlinkVisible = false;
    bool HoverOnly = false;
    bool WordWrap = true;
    double ImageScale = 1.0;
    TColor AnchorColor = clBlue;
    TColor HoverBrushColor = clNone;
    TColor HoverFontColor = clNone;
    TColor ShadowColor = clGray;
    THTMLPictureCache* PictureCache = nullptr;
    TPictureContainer* PictureContainer = nullptr;
    // How the caption's bytes are read; the plain text and anchors come back in it.
    TTextEncoding Encoding = TTextEncoding::Windows1252;
    // For a right-to-left layout: lines with no strong character read right to
    // left, and lines stand at the right unless a paragraph aligns them.
    bool RightToLeft = false;
    // TPictureSource flags: pictures from other sources are not looked up and
    // take no room.
    unsigned PictureSources = psAllPictureSources;

    friend bool operator==(const MarkupRequest&, const MarkupRequest&) = default;
};

// Everything DrawMarkup reports.
struct MarkupResult {
    bool AnchorHit = false;
    std::string AnchorAtPoint;
    std::string PlainText;
    std::string FocusedAnchor;
    int MeasuredWidth = 0;
    int MeasuredHeight = 0;
    int AnchorCount = 0;
    int AnchorIndexAtPoint = -1;
    // The hit anchor's rectangle on the line where it ends; on a line that
    // reads in both directions, where text outside the anchor splits it, the
    // piece that holds its first character (the focus frame goes round each).
    TRect AnchorRect;
};

HTMLBTNS_MARKUP_EXPORT MarkupResult DrawMarkup(
    TCanvas& canvas, const std::string& markup, const MarkupRequest& request);

// The same into a result the caller keeps: every field is set as in a fresh
// result, and the strings reuse their storage, so that a hit test on every
// mouse move allocates nothing.
HTMLBTNS_MARKUP_EXPORT void DrawMarkup(
    TCanvas& canvas, const std::string& markup, const MarkupRequest& request, MarkupResult& result);

// DrawMarkup keeps, per thread, the widths of the words it measured and the
// layouts of the captions it measured or hit-tested last, so that a repaint or
// a hit test on every mouse move does not lay the caption out again. This
// forgets them (for when the fonts on the system change; nothing else needs it).
HTMLBTNS_MARKUP_EXPORT void ClearMarkupCaches();

// How many bytes those caches may hold in each thread. Past its limit the
// shaped words start afresh, and the layouts used least recently go; a word
// too long for an eighth of its limit is shaped each time, and a caption too
// long for its limit is laid out afresh on every call.
struct MarkupCacheLimits {
    std::size_t ShapedTextBytes = std::size_t{4} << 20;
    std::size_t KeptLayoutBytes = std::size_t{8} << 20;
};
HTMLBTNS_MARKUP_EXPORT MarkupCacheLimits CurrentMarkupCacheLimits();
// For every thread, from their next use on.
HTMLBTNS_MARKUP_EXPORT void SetMarkupCacheLimits(const MarkupCacheLimits& limits);

} // namespace htmlbtns
