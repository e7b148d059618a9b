#pragma once

#include <htmlbtns/platform_export.h>

class QPalette;

namespace htmlbtns {

// While one lives, this thread's drawing looks the system colours (clBtnFace,
// clWindowText...) up in the palette given rather than the application's: a
// widget draws the library's glyphs in its own palette, dark or light, as the
// style draws its indicators. Scopes nest.
class HTMLBTNS_PLATFORM_EXPORT SystemColorPalette {
public:
    explicit SystemColorPalette(const QPalette& palette);
    ~SystemColorPalette();
    SystemColorPalette(const SystemColorPalette&) = delete;
    SystemColorPalette& operator=(const SystemColorPalette&) = delete;

private:
    const QPalette* outer_;
};

} // namespace htmlbtns
