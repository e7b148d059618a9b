#include "CaptionInput.h"

namespace htmlbtns {

namespace {
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
} // namespace

std::optional<char> CaptionAccelerator(std::string_view caption)
{
    const std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size())
        return std::nullopt;
    return caption[amp + 1];
}

bool IsCaptionAccelerator(char c, std::string_view caption)
{
    const std::optional<char> accelerator = CaptionAccelerator(caption);
    return accelerator && AsciiUpper(*accelerator) == AsciiUpper(c);
}

bool IsWebOrMailTarget(std::string_view target)
{
    return target.find("://") != std::string_view::npos || target.find("mailto:") != std::string_view::npos;
}

} // namespace htmlbtns
