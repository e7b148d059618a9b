#include "Colors.h"
#include "SystemColorPalette.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace htmlbtns {

namespace {

struct SystemColorRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The palette entry that stands for each system colour index.
constexpr std::array<SystemColorRole, 25> kSystemColorRoles = {{
    {QPalette::Active, QPalette::Mid}, // 0 scroll bar
    {QPalette::Active, QPalette::Dark}, // 1 desktop background
    {QPalette::Active, QPalette::Highlight}, // 2 active caption
    {QPalette::Inactive, QPalette::Mid}, // 3 inactive caption
    {QPalette::Active, QPalette::Window}, // 4 menu
    {QPalette::Active, QPalette::Base}, // 5 window
    {QPalette::Active, QPalette::Shadow}, // 6 window frame
    {QPalette::Active, QPalette::WindowText}, // 7 menu text
    {QPalette::Active, QPalette::Text}, // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window}, // 10 active border
    {QPalette::Inactive, QPalette::Window}, // 11 inactive border
    {QPalette::Active, QPalette::Mid}, // 12 application work space
    {QPalette::Active, QPalette::Highlight}, // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button}, // 15 button face
    {QPalette::Active, QPalette::Dark}, // 16 button shadow
    {QPalette::Disabled, QPalette::Text}, // 17 grey text
    {QPalette::Active, QPalette::ButtonText}, // 18 button text
    {QPalette::Inactive, QPalette::WindowText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light}, // 20 button highlight
    {QPalette::Active, QPalette::Shadow}, // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight}, // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText}, // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase}, // 24 tooltip background
}};

// The palette of the innermost SystemColorPalette of this thread, if any.
thread_local const QPalette* scopedPalette = nullptr;

} // namespace

SystemColorPalette::SystemColorPalette(const QPalette& palette) : outer_(std::exchange(scopedPalette, &palette)) { }

SystemColorPalette::~SystemColorPalette() { scopedPalette = outer_; }

TColor ColorToRGB(TColor c)
{
    if (c == clNone || c == clDefault)
        return clWhite;
    if (!IsSystemColor(c))
        return c & 0x00FFFFFF;
    const auto index = static_cast<std::size_t>(c & 0xFF);
    if (index >= kSystemColorRoles.size())
        return clBlack;
    const QPalette palette = scopedPalette ? *scopedPalette : QGuiApplication::palette();
    const QColor q = palette.color(kSystemColorRoles[index].Group, kSystemColorRoles[index].Role);
    return RGB(q.red(), q.green(), q.blue());
}

} // namespace htmlbtns
