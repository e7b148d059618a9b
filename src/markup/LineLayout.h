#pragma once

// The working state of one DrawMarkupLine call, shared by its element loop and
// the tag handlers.

#include "MarkupContext.h"
#include "MarkupTags.h"

#include <string>
#include <string_view>

namespace htmlbtns {

class LineLayout {
public:
    LineLayout(MarkupContext& context, TCanvas& canvas, std::string_view& markup, TRect lineRect,
        LinePass pass, MarkupLine& line);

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
    bool LineFull = false;  // ends the line before the current tag

    // The tag text from the given 0-based offset up to the tag's ">" (empty
    // when there is no ">"), as the attribute readers take it.
    std::string_view TagText(std::size_t from) const;
    bool TagHasEnd() const { return Markup.find('>') != std::string_view::npos; }

private:
    std::size_t CutRun() const;
    void PlaceRun(std::size_t n);
    void DrawRun();
    void Consume(std::size_t n);
    void DispatchTag(MarkupTag tag);
    void HitTestRun(int runWidth);
    void FinishLine();

    const std::string_view original_;
    std::size_t consumed_ = 0;
    std::string runText_;
    int trailingSpaceWidth_ = 0;
    const int startEscapement_;
};

// Handlers of the text-style tags.
void HandleStyleTag(LineLayout& layout, MarkupTag tag);
// Handlers of the anchor tags, and the focus rectangle piece of a line that ends
// inside the focused anchor.
void OpenAnchor(LineLayout& layout);
void CloseAnchor(LineLayout& layout);
void DrawFocusPieceAtLineEnd(LineLayout& layout);

} // namespace htmlbtns
