/*
 * Indexes one owner's components by name with ASCII case ignored. The hash lowercases a copy, so
 * "OK" and "ok" hash alike and then compare equal through SameText. Add replaces an existing
 * entry, and Remove leaves an entry alone when the name now stands for another component.
 */
#include "NameIndex.h"

#include <functional>

namespace htmlbtns {

std::size_t TNameIndex::CaselessHash::operator()(std::string_view name) const
{
    std::string lower(name);
    for (char& c : lower)
        c = LowerAscii(c);
    return std::hash<std::string>{}(lower);
}

TComponent* TNameIndex::Find(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

void TNameIndex::Add(std::string_view name, TComponent* component)
{
    if (!name.empty())
        byName_.insert_or_assign(std::string(name), component);
}

void TNameIndex::Remove(std::string_view name, const TComponent* component)
{
    const auto found = byName_.find(name);
    if (found != byName_.end() && found->second == component)
        byName_.erase(found);
}

} // namespace htmlbtns
