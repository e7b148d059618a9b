/*
 * Finds a folder entry whose name matches a given name ignoring ASCII case, returning the
 * byte-wise least such name. The names of each folder read are cached by device and inode, up to a
 * total count across folders. A thread's outermost TFolderListingScope owns the cache, made on
 * first request, and nested scopes share it.
 */
#include "FolderListings.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace htmlbtns {

namespace {

// Counts folders actually read with readdir, on all threads; a cache hit adds nothing.
std::atomic<std::uint64_t> foldersRead{0};
// Only the first scope made on this thread is recorded, so nested scopes share its listings.
thread_local TFolderListingScope* outermost = nullptr;

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

struct ClosedFolder {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::size_t TFolderListings::FoldedHash::operator()(std::string_view s) const
{
    std::size_t h = 14695981039346656037ull; // FNV-1a over the upper-cased bytes
    // Upper-casing each byte before mixing makes names that differ only in ASCII case hash alike,
    // as FoldedEqual needs.
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(UpperAscii(c))) * 1099511628211ull;
    return h;
}

bool TFolderListings::FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    return SameIgnoringAsciiCase(a, b);
}

std::optional<std::string> TFolderListings::EntryLike(const std::string& folder, std::string_view name)
{
    // Opened as a folder or not at all: a FIFO under its name is not waited on.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Keying by device and inode lets different paths to the same folder share one listing.
    const std::pair<std::uint64_t, std::uint64_t> identity{info.st_dev, info.st_ino};
    if (const auto known = folders_.find(identity); known != folders_.end()) {
        ::close(fd);
        const auto entry = known->second.find(name);
        return entry == known->second.end() ? std::nullopt : std::optional<std::string>(*entry);
    }
    const std::unique_ptr<DIR, ClosedFolder> dir(::fdopendir(fd));
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    ++foldersRead;
    std::optional<std::string> least;
    Names names;
    bool keep = true;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == "..")
            continue;
        // The least match is tracked apart from the set, so a folder too large to cache still gets
        // an answer.
        if (SameIgnoringAsciiCase(entryName, name) && (!least || entryName < *least))
            least = std::string(entryName);
        if (!keep)
            continue;
        // Once the names kept over all folders would reach kMostKeptNames, this folder's names are
        // dropped and it is not cached, so a later lookup reads it again.
        if (keptNames_ + names.size() >= kMostKeptNames) {
            keep = false;
            names = Names();
            continue;
        }
        // Of names alike but for case the set keeps the least.
        const auto [kept, added] = names.emplace(entryName);
        // For example, of "readme" and "README" the set ends with "README", since 'R' sorts before
        // 'r' byte-wise.
        if (!added && entryName < *kept) {
            names.erase(kept);
            names.emplace(entryName);
        }
    }
    if (keep) {
        keptNames_ += names.size();
        folders_.emplace(identity, std::move(names));
    }
    return least;
}

TFolderListingScope::TFolderListingScope()
{
    if (!outermost)
        outermost = this;
}

TFolderListingScope::~TFolderListingScope()
{
    // An inner scope's end leaves the outermost scope, and its listings, in place.
    if (outermost == this)
        outermost = nullptr;
}

// Made when first asked for: most captions name no file.
TFolderListings* TFolderListingScope::Current()
{
    if (!outermost)
        return nullptr;
    // The listings live as long as the outermost scope and go with it.
    if (!outermost->listings_)
        outermost->listings_ = std::make_unique<TFolderListings>();
    return outermost->listings_.get();
}

std::uint64_t FolderListingsRead() { return foldersRead; }

} // namespace htmlbtns
