#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace htmlbtns {

// Takes item out of a list that holds it at most once. Components, controls and
// menu items go in the reverse order of their making, so the list is searched
// from its end: a window, group or menu of many leaves in time linear in their
// number.
template <class T, class U>
void Unlist(std::vector<T>& items, const U& item)
{
    const auto found = std::find(items.rbegin(), items.rend(), item);
    if (found != items.rend())
        items.erase(std::next(found).base());
}

} // namespace htmlbtns
