#pragma once

#include "markup/DrawMarkup.h"
#include "platform/Colors.h"

#include <span>
#include <string>
#include <string_view>

namespace htmlbtns {

enum class MarkupSource { Argument, File, StandardInput };

// Everything a run of htmlbtns-render is asked to do.
struct RenderOptions {
    MarkupSource Source = MarkupSource::Argument;
    std::string Markup; // the markup itself when given as an argument
    std::string MarkupPath; // with MarkupSource::File
    int Width = 300;
    int Height = 100;
    double PixelRatio = 1; // device pixels per pixel of the image
    std::string FontName = "MS Sans Serif";
    int FontSize = 8;
    TColor FontColor = clWindowText;
    TColor Background = clWindow;
    // The remaining inputs of DrawMarkup; its defaults are the tool's. Bounds
    // is filled in from Width and Height when the caption is drawn.
    MarkupRequest Request;
    std::string PngPath; // empty: no image is written
    std::string PicturesDir; // empty: no picture container
    std::string ImagesDir; // empty: no image list
};

struct CommandLine {
    RenderOptions Options;
    bool HelpRequested = false;
    // One line saying what is wrong; empty when the command line is usable.
    std::string Error;
};

// Reads the arguments that follow the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// A value as a one-line message may show it: quoted, control characters
// replaced, long values cut short.
std::string QuotedForMessage(std::string_view value);

// The text that --help prints.
std::string UsageText();

} // namespace htmlbtns
