#pragma once

#include "DrawMarkup.h"

#include "platform/BidiText.h"
#include "platform/Font.h"
#include "platform/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace htmlbtns {

class LayoutRecorder;
class MarkupAnchorCollector;

// The state that DrawMarkup and DrawMarkupLine share during one call. Nothing in
// it outlives the call.
struct MarkupContext {
    MarkupContext(const MarkupRequest& request, MarkupResult& result, const TFont& baseFont, TColor backgroundColor);

    const MarkupRequest& In;
    MarkupResult& Out;

    const TFont BaseFont; // closing tags restore from it, not from a stack
    const TColor BackgroundColor; // the canvas brush colour at the start
    const TTextFormat TextFormat;

    // The caption holds right-to-left text: its lines are measured for their
    // visual order, and hit-tested only where they are drawn.
    bool Bidirectional = false;

    bool InAnchor = false;
    std::string CurrentAnchor;
    bool AnchorHitPending = false;
    TRect PendingAnchorRect;
    TRect FocusRect;

    bool ShadowOn = false;
    bool HiddenOn = false;
    bool SubscriptOn = false;
    bool SuperscriptOn = false;
    bool ParaFillOn = false;

    TColor SavedPenColor = clBlack;
    TColor SavedHoverBrushColor = clNone;
    TColor SavedHoverFontColor = clNone;
    TColor SavedFontBrushColor = clNone;
    TColor SavedParaBrushColor = clNone;

    int ListLevel = 0;
    int ImageCounter = 0;
    int ImageAtPoint = -1;
    int SavedFontHandle = 0; // escapement selected before the current rotation

    // How far into the caption word wrap shaped the words ahead at once, since
    // the last tag: lines that start before it find their words shaped.
    const char* ShapedUntil = nullptr;

    LayoutRecorder* Recorder = nullptr; // set while a layout is being kept for later calls
    MarkupAnchorCollector* Anchors = nullptr; // set while the caption's anchors are listed
};

// DrawMarkup's work, with the anchors' text and places going to anchors when it
// is given: such a call lays the caption out afresh, neither answered from a
// kept layout nor kept.
void RenderMarkup(TCanvas& canvas, const std::string& markup, const MarkupRequest& in, MarkupResult& out,
    MarkupAnchorCollector* anchors = nullptr);

// A stretch of a line put in visual order: bytes From..To-1 of one run's text
// (or a whole image), drawn X pixels right of the line's start.
struct VisualSegment {
    int Piece = 0; // the line's runs and images, counted from 0 as written
    std::size_t From = 0;
    std::size_t To = 0;
    int X = 0;
    int Width = 0;
    bool RightToLeft = false;
};

// The per-line values that DrawMarkup hands to both passes of a line.
struct MarkupLine {
    int LineWidth = 0; // in the measuring pass, the running x offset
    int LineHeight = 0; // raised to the tallest run or image
    int SubscriptDrop = 0; // depth added below the line for subscripts
    int SuperscriptRise = 0; // height added above the line for superscripts
    int TextLift = 0; // how far text is raised above the line's bottom
    std::uint8_t Align = 0; // 0 left, 1 right, 2 centre; holds across lines
    bool TextAnchorHit = false;
    bool ImageAnchorHit = false;
    // The line's stretches in logical order with their visual places, from the
    // layout pass; empty for a line that reads left to right as written.
    std::vector<VisualSegment> Visual;
    // The layout pass ended the line where the next run or image did not fit:
    // the next line goes on the paragraph, and reads the way it does.
    bool Wrapped = false;
    std::optional<TBaseDirection> Paragraph; // unknown until a strong character says
};

// The passes over one line. Layout measures the remaining caption and decides
// where the line ends; HitTest and Draw then take exactly what Layout took,
// HitTest measuring and hit-testing at the aligned position, Draw drawing there.
enum class LinePass { Layout, HitTest, Draw };

// Lays out one visual line, taking text runs and tags from the front of Markup
// until the line is full or a tag ends it. On return LineMarkup holds what was
// consumed (a prefix of the Markup passed in) and Markup what is left.
void DrawMarkupLine(MarkupContext& Context, TCanvas& Canvas, std::string_view& Markup, TRect LineRect, LinePass Pass,
    MarkupLine& Line, std::string_view& LineMarkup);

} // namespace htmlbtns
