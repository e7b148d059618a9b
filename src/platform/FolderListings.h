#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace htmlbtns {

// The folders that lookups without case have listed, each kept once by its
// identity on disk (so that "a", "A/." and a link to "a" share one listing),
// its names in a set that compares them without ASCII case. Lives for one
// caption's layout: what is listed then is not listed again, and nothing is
// kept after it.
class TFolderListings {
public:
    // Folders past this many names in all are searched as they are read and
    // not kept: a caption's lookups hold a bounded amount.
    static constexpr std::size_t kMostKeptNames = 500'000;

    // The entry of folder that equals name when ASCII letters are compared
    // without case, the least in byte order when several do (so that the
    // choice does not depend on the folder's order); nothing when none does or
    // the folder cannot be listed.
    std::optional<std::string> EntryLike(const std::string& folder, std::string_view name);

private:
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Names = std::unordered_set<std::string, FoldedHash, FoldedEqual>;

    std::map<std::pair<std::uint64_t, std::uint64_t>, Names> folders_; // by device and inode
    std::size_t keptNames_ = 0;
};

// While one lives, FindPathIgnoringCase on its thread lists each folder at
// most once; a scope opened inside another uses the outer one's listings.
class TFolderListingScope {
public:
    TFolderListingScope();
    ~TFolderListingScope();
    TFolderListingScope(const TFolderListingScope&) = delete;
    TFolderListingScope& operator=(const TFolderListingScope&) = delete;

    // The listings of the outermost scope open on this thread; null outside
    // any scope.
    static TFolderListings* Current();

private:
    std::unique_ptr<TFolderListings> listings_; // the outermost scope's, once asked for
};

// How many folders have been read in this process so far, for tests that
// count them.
std::uint64_t FolderListingsRead();

} // namespace htmlbtns
