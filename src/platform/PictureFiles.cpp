#include "PictureFiles.h"

#include "FolderListings.h"

#include "platform/RegularFiles.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace htmlbtns {

namespace {

// The entry of dir named like name: exact first, else the least of those
// alike but for case.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name, TFolderListings& listings)
{
    std::error_code ec;
    if (fs::exists(dir / name, ec))
        return dir / name;
    const auto entry = listings.EntryLike(dir.empty() ? std::string(".") : dir.string(), name);
    if (!entry)
        return std::nullopt;
    return dir / *entry;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::string& path)
{
    return ReadRegularFile(path, kMaxPictureFileBytes);
}

std::optional<std::string> FindPathIgnoringCase(const std::string& path)
{
    std::error_code ec;
    if (path.empty())
        return std::nullopt;
    const fs::path wanted = fs::path(path).lexically_normal();
    if (static_cast<std::size_t>(std::distance(wanted.begin(), wanted.end())) > kMostPathParts)
        return std::nullopt;
    if (fs::exists(wanted, ec))
        return wanted.string();
    // Each folder is listed once for the whole path (a link to "." named ten
    // times is one folder), and once for a caption while its layout holds a scope.
    const TFolderListingScope scope;
    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            found /= part;
            continue;
        }
        const auto entry = FindEntry(found, name, *TFolderListingScope::Current());
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    return found.string();
}

std::optional<std::string> PictureFileIdentity(const std::string& path)
{
    const auto found = FindPathIgnoringCase(path);
    if (!found)
        return std::nullopt;
    std::error_code ec;
    const fs::path canonical = fs::canonical(*found, ec);
    if (ec)
        return std::nullopt;
    return canonical.string();
}

} // namespace htmlbtns
