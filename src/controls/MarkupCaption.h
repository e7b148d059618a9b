#pragma once

#include <htmlbtns/controls_export.h>

#include "markup/DrawMarkup.h"

#include <string>

namespace htmlbtns {

// How a control shows its markup caption: the settings that every drawing,
// measuring or hit test of the caption passes to DrawMarkup. A control builds
// one from its properties; the glyph controls and the push button share it.
struct HTMLBTNS_CONTROLS_EXPORT TMarkupCaption {
    TCustomImageList* Images = nullptr;
    THTMLPictureCache* PictureCache = nullptr;
    TPictureContainer* PictureContainer = nullptr;
    int ShadowOffset = 1;
    TColor ShadowColor = clGray;
    TColor AnchorColor = clBlue;
    // Lines are cut with an ellipsis instead of wrapping.
    bool Ellipsis = false;
    // How the markup's bytes are read (the Qt widget classes hand over UTF-8).
    TTextEncoding Encoding = TTextEncoding::Windows1252;
    // Lines without a direction of their own read right to left and stand at
    // the right (a widget laid out right to left).
    bool RightToLeft = false;
    // TPictureSource flags: where the caption's pictures may come from.
    unsigned PictureSources = psAllPictureSources;

    // DrawMarkup's inputs for the caption laid out in bounds.
    MarkupRequest Request(const TRect& bounds) const;

    // Draws the caption in bounds. A disabled caption is engraved: a white
    // pass one pixel right and down, then a grey one in place; anchors take the
    // same two colours, while colours that the markup sets itself still apply.
    // Returns the measure of the last pass.
    MarkupResult Draw(TCanvas& canvas, const std::string& markup, const TRect& bounds, bool enabled) const;

    // The caption's text with its tags removed, entities decoded and line
    // breaks as spaces, "&" accelerator marks kept (a literal "&" doubled): the
    // text a button hands to its accelerator.
    std::string PrefixedText(TCanvas& canvas, const std::string& markup) const;
    // The caption as plain text, as a screen reader says it: the prefixed text
    // without its accelerator marks and the spaces around it.
    std::string PlainText(TCanvas& canvas, const std::string& markup) const;
    // The same from the prefixed text.
    static std::string PlainTextOf(const std::string& prefixedText);
};

} // namespace htmlbtns
