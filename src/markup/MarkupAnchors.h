#pragma once

#include "DrawMarkup.h"

#include <string>
#include <string_view>
#include <vector>

namespace htmlbtns {

// One anchor of a caption, where the engine lays it out.
struct TMarkupAnchor {
    // Its text as it reads: runs joined, accelerator marks removed, the spaces
    // around it left out. Empty for an anchor that holds only pictures.
    std::string Text;
    // The target, as the caption writes it.
    std::string Target;
    // Where it is drawn, one rectangle per line it covers, top line first:
    // its text bands and its pictures.
    std::vector<TRect> Pieces;
};

// The anchors of a caption laid out as request says (its Bounds, fonts, images,
// word wrap), in the order of the caption, each with the place where a hit test
// finds it. Anchors on lines that are not laid out (below Bounds, or past an
// ellipsis) and anchors with nothing drawn are left out. The hit point and the
// three uses of the request do not matter: the caption is hit-tested, never drawn.
std::vector<TMarkupAnchor> MarkupAnchors(TCanvas& canvas, const std::string& markup, MarkupRequest request);

// Gathers the anchors while the line renderer hit-tests a caption's lines.
// Anchors are numbered from 1 as the engine counts them.
class MarkupAnchorCollector {
public:
    void Open(int number, const std::string& target);
    // A run of text (or a picture, with no text) inside anchor `number` on the
    // line whose top is lineTop.
    void AddPiece(int number, std::string_view text, const TRect& box, int lineTop);
    std::vector<TMarkupAnchor> Take();

private:
    struct Gathered {
        TMarkupAnchor Anchor;
        int LastLineTop = 0;
    };
    Gathered& Numbered(int number);

    std::vector<Gathered> anchors_;
};

} // namespace htmlbtns
