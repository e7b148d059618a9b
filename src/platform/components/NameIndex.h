#pragma once

#include "TextCompare.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace htmlbtns {

class TComponent;

// The named components of one owner by name, letter case ignored: finding a
// name takes the same time however many components the owner has.
class TNameIndex {
public:
    TComponent* Find(std::string_view name) const;
    // A component under an empty name is not indexed.
    void Add(std::string_view name, TComponent* component);
    // Forgets name only while it stands for component.
    void Remove(std::string_view name, const TComponent* component);

private:
    struct CaselessHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct CaselessEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
    };
    std::unordered_map<std::string, TComponent*, CaselessHash, CaselessEqual> byName_;
};

} // namespace htmlbtns
