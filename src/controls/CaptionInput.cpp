/*
 * Reads keyboard and link facts from a caption's raw markup, using plain substring searches and no
 * entity decoding.
 */
#include "CaptionInput.h"

#include "platform/AsciiCase.h"

namespace htmlbtns {

std::optional<char> CaptionAccelerator(std::string_view caption)
{
    const std::size_t amp = caption.find('&');
    // A trailing "&", as in "Save&" (amp 4, size 5), leaves no character to take.
    if (amp == std::string_view::npos || amp + 1 >= caption.size())
        return std::nullopt;
    return caption[amp + 1];
}

bool IsCaptionAccelerator(char c, std::string_view caption)
{
    const std::optional<char> accelerator = CaptionAccelerator(caption);
    return accelerator && UpperAscii(*accelerator) == UpperAscii(c);
}

bool IsWebOrMailTarget(std::string_view target)
{
    return target.find("://") != std::string_view::npos || target.find("mailto:") != std::string_view::npos;
}

} // namespace htmlbtns
