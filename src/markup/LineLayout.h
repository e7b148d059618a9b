#pragma once

// The working state of one DrawMarkupLine call, shared by its element loop and
// the tag handlers.

#include "MarkupContext.h"
#include "MarkupTags.h"
#include "VisualLine.h"

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace htmlbtns {

class THTMLPicture;

class LineLayout {
public:
    LineLayout(MarkupContext& context, TCanvas& canvas, std::string_view& markup, TRect lineRect, LinePass pass,
        MarkupLine& line);

    void Run();
    std::string_view Consumed() const { return original_.substr(0, consumed_); }

    MarkupContext& Ctx;
    TCanvas& Canvas;
    std::string_view& Markup; // what is left; always a suffix of what came in, or empty
    TRect LineRect;
    TRect TextRect; // Left moves right as items are drawn
    const LinePass Pass;
    const bool Measuring; // Layout and HitTest measure; only Draw draws
    MarkupLine& Line;

    bool LineEnded = false; // ends the line after the current element
    bool LineFull = false; // ends the line before the current tag
    bool ListItemSeen = false; // a second list item on the line ends it
    int WidthPastLine = 0; // counted in the measured width, not in the line's

    // The tag text from the given 0-based offset up to the tag's ">" (empty
    // when there is no ">"), as the attribute readers take it.
    std::string_view TagText(std::size_t from) const;
    bool TagHasEnd() const { return Markup.find('>') != std::string_view::npos; }
    // Something placed after a run that ended with a space: that space no
    // longer ends the line, so it counts in the line's width.
    void PlacedAfterSpace() { trailingSpaceWidth_ = 0; }

    // The line was put in visual order by its layout pass.
    bool InVisualOrder() const { return !Line.Visual.empty(); }
    // Where the layout pass of a bidirectional caption places things is known
    // only once the whole line is: it hit-tests nothing.
    bool HitTests() const { return Pass != LinePass::Layout || !Ctx.Bidirectional; }
    // The passes after the layout pass of a line in visual order: the stretches
    // of the run or image placed next.
    std::span<const VisualSegment> NextPieceSegments();
    // The layout pass of a bidirectional caption: an image or a list item's
    // marker placed on the line (before the line's width counts it). Either
    // reads as one neutral character, which takes the direction around it.
    void NoteObjectPlaced(int width);
    // On a line in visual order, where the open anchor is drawn: its stretches
    // in the order they were placed, which other text may stand between.
    void ResetAnchorSpan() { anchorStretches_.clear(); }
    bool HasAnchorSpan() const { return !anchorStretches_.empty(); }
    void WidenAnchorSpan(int left, int right);
    // The stretches that touch joined into pieces, left to right.
    std::vector<std::pair<int, int>> AnchorPieces() const;
    // The piece that holds the stretch placed first: the anchor's start.
    std::pair<int, int> FirstAnchorPiece() const;

private:
    // How a run that holds text written without spaces meets the line's end.
    enum class RunWrap { Whole, Cut, NextLine };

    std::size_t CutRun() const;
    void PlaceRun(std::size_t n);
    void ShapeWordsToTag();
    RunWrap WrapInsideWord(std::size_t& n);
    std::size_t NextRun();
    int MeasureRun(std::string_view text);
    void DrawRun(std::span<const VisualSegment> segments);
    void DrawRunText(std::string_view text, TTextFormat reading);
    void Consume(std::size_t n);
    void DispatchTag(MarkupTag tag);
    void HitTestRun(int runWidth);
    void HitTestSpan(int from, int to);
    void HitTestVisualRun(std::span<const VisualSegment> segments, int height);
    TRect RunBand(int runWidth, int height) const;
    TRect BandAt(int left, int right, int height) const;
    void NotePiece(LinePiece piece, int startX);
    void PlaceLineInVisualOrder();
    void FinishLine();

    const std::string_view original_;
    std::size_t consumed_ = 0;
    std::string runText_;
    int trailingSpaceWidth_ = 0;
    // The words before this many bytes of the line's markup were shaped at
    // once (0 after a tag: the words after it are not yet).
    std::size_t shapedTo_ = 0;
    bool endsLine_ = false; // the run was cut short of its end: the line ends after it
    const int startEscapement_;
    // Layout pass of a bidirectional caption: the line's runs and images.
    std::vector<LinePiece> pieces_;
    int piecesStartX_ = 0;
    std::vector<std::pair<int, int>> anchorStretches_;
    // Later passes of a line in visual order: the next piece and its first stretch.
    int pieceIndex_ = 0;
    std::size_t segmentAt_ = 0;
};

// Handlers of the text-style tags.
void HandleStyleTag(LineLayout& layout, MarkupTag tag);
// Handlers of the anchor tags, and the focus rectangle piece of a line that ends
// inside the focused anchor.
void OpenAnchor(LineLayout& layout);
void CloseAnchor(LineLayout& layout);
void DrawFocusPieceAtLineEnd(LineLayout& layout);
// The image tag.
void PlaceImage(LineLayout& layout);
// The picture that an image or body tag names (a container picture by name, a
// cached "://" picture, loaded on first use), or null when there is none or it
// holds no decoded image; a picture refused past the budget is one, which
// keeps its place and draws nothing. Never raises: a source that fails to
// load is none.
// A cached picture drawn at drawnWidth x drawnHeight device pixels (both
// positive) is decoded for that size.
THTMLPicture* FindPicture(
    const MarkupContext& context, const std::string& source, int drawnWidth = 0, int drawnHeight = 0);
// The tags that act on the whole layout rectangle or the line's position:
// body background, horizontal rule, indent.
void HandleBodyTag(LineLayout& layout, MarkupTag tag);
// List levels and list items.
void HandleListTag(LineLayout& layout, MarkupTag tag);

} // namespace htmlbtns
