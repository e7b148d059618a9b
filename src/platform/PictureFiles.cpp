#include "PictureFiles.h"

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace htmlbtns {

namespace {

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return upper(x) == upper(y);
    });
}

// The entry of dir named like name, exact first, else the first without case
// in name order (so the choice does not depend on the directory's order).
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(dir / name, ec))
        return dir / name;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringAsciiCase(entry, name))
            matches.push_back(entry);
    }
    if (matches.empty())
        return std::nullopt;
    return dir / *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
        return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxPictureFileBytes)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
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
    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            found /= part;
            continue;
        }
        const auto entry = FindEntry(found, name);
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
