#pragma once

// The desktop's file icons, as captions show them for "SSYS:" and "LSYS:"
// sources. The freedesktop icon theme stands for the system's two image lists:
// small icons of 16 x 16 and large ones of 32 x 32, with one index per icon in
// both (kSystemIconNames). When the desktop names no theme, the theme that
// setup installs (kFallbackIconTheme) is used; when neither is found the lists
// do not exist: icons draw nothing and measure 0 x 0.

#include "platform/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace htmlbtns {

class TBitmap;
class TCanvas;

inline constexpr const char* kFallbackIconTheme = "Adwaita";
inline constexpr int kSmallSystemIconSize = 16;
inline constexpr int kLargeSystemIconSize = 32;

// The standard icons by index. Index 0 is the generic file icon; the rest
// follow the order that numbered system icons have long had (document,
// program, folder, open folder, drives, network, computer, printer, ...).
inline constexpr std::array<const char*, 20> kSystemIconNames = {
    "text-x-generic", // 0  a file of no known type
    "x-office-document", // 1  a document
    "application-x-executable", // 2  a program
    "folder", // 3  a folder
    "folder-open", // 4  an open folder
    "media-removable", // 5  a 5.25" floppy drive
    "media-removable", // 6  a 3.5" floppy drive
    "drive-removable-media", // 7  a removable drive
    "drive-harddisk", // 8  a hard disk
    "folder-remote", // 9  a network drive
    "folder-remote", // 10 a disconnected network drive
    "media-optical", // 11 an optical drive
    "drive-harddisk", // 12 a RAM drive
    "network-workgroup", // 13 the entire network
    "network-server", // 14 a network server
    "computer", // 15 a computer
    "printer", // 16 a printer
    "network-workgroup", // 17 network neighbourhood
    "folder-saved-search", // 18 a workgroup
    "user-trash", // 19 the waste basket
};

// Name read as a whole 32-bit integer: leading blanks, an optional sign, then
// decimal digits or "$" and hexadecimal digits, nothing after them. An empty
// name is index 0. Nothing for any other name.
std::optional<int> SystemIconIndex(std::string_view name);

// The theme icon name for a system icon name: the table's entry for an index
// (empty past its end), "folder" for an existing folder, the icon of the MIME
// type of an existing regular file (by name and its first bytes, read without
// waiting), of a FIFO, device or socket (by its kind, never opened), or of a
// file name alone.
std::string SystemIconThemeName(const std::string& name);

// Draws (unless Draw is false) the small or large system icon of Name with its
// top-left at (X, Y): at its own size and transparently, or with Scaled on a
// white background stretched by Scale (sizes rounded halves to even). Size is
// the list's unscaled icon size, 0 x 0 when there is no icon theme.
void DrawSystemIcon(TCanvas& Canvas, int X, int Y, const std::string& Name, bool Large, bool Draw, bool Scaled,
    double Scale, TPoint& Size);

// Copies the whole bitmap into Rect, stretched to its size, replacing what was there.
void StretchDrawBitmap(TCanvas& Canvas, const TRect& Rect, TBitmap& Bitmap);

} // namespace htmlbtns
