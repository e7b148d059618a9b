#include "NamedPictureFiles.h"

#include "platform/AsciiCase.h"
#include "platform/PictureFiles.h"

#include <set>

namespace htmlbtns {

namespace {

constexpr std::string_view kFile = "FILE://";

} // namespace

std::optional<std::string> TNamedPictureFiles::Identity(const std::string& path)
{
    // try_emplace inserts an empty entry only for a new path, so PictureFileIdentity runs once per
    // spelling.
    const auto [known, added] = identities_.try_emplace(path);
    if (added)
        known->second = PictureFileIdentity(path);
    return known->second;
}

std::optional<TImageSize> TNamedPictureFiles::SizeOf(const std::string& identity)
{
    // An unreadable file, or one whose header gives no size, stays cached as empty and is skipped
    // from then on.
    const auto [known, added] = sizes_.try_emplace(identity);
    if (added)
        if (const auto bytes = ReadPictureFile(identity))
            known->second = ImageSizeOf(*bytes);
    return known->second;
}

void TNamedPictureFiles::ForEach(std::string_view text, const std::function<bool(std::string_view, TImageSize)>& found)
{
    // The engine reads sources upper-cased, paths included.
    const std::string upper = UpperCaseAscii(text);
    std::set<std::string> seen;
    for (std::size_t at = upper.find(kFile); at != std::string::npos;) {
        const std::size_t pathStart = at + kFile.size();
        const std::size_t end = std::min(upper.find('"', pathStart), upper.size());
        const std::string path = upper.substr(pathStart, end - pathStart);
        const std::string_view source = text.substr(at, end - at);
        at = upper.find(kFile, end);
        const auto identity = Identity(path);
        // seen holds identities found in this text only, so two spellings of one file count once
        // per text but again in another text.
        if (!identity || !seen.insert(*identity).second)
            continue;
        if (const auto size = SizeOf(*identity))
            if (!found(source, *size))
                return;
    }
}

} // namespace htmlbtns
