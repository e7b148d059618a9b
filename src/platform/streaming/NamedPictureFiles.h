#pragma once

#include "platform/graphics/DecodedImage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace htmlbtns {

// The pictures that markup text names by file ("FILE://PATH" in an IMG or
// BODY tag, up to the closing quote), with the size each file's header
// declares, for a stored description's count of pixels before any caption is
// drawn. Each file is read once, whatever its spellings.
class TNamedPictureFiles {
public:
    // Calls found once for each file the text names that holds an image, with
    // the source as the text spells it; stops when found returns false.
    void ForEach(std::string_view text, const std::function<bool(std::string_view, TImageSize)>& found);

private:
    std::optional<std::string> Identity(const std::string& path);
    std::optional<TImageSize> SizeOf(const std::string& identity);

    std::map<std::string, std::optional<std::string>> identities_; // by upper-cased path
    std::map<std::string, std::optional<TImageSize>> sizes_; // by identity
};

} // namespace htmlbtns
