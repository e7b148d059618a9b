#pragma once

#include <algorithm>
#include <vector>

namespace htmlbtns {

// Takes item out of a list that holds it at most once. Components and controls
// go in the reverse order of their making, so the last place is tried first:
// a window or group of many leaves in time linear in their number.
template <class T, class U>
void Unlist(std::vector<T>& items, const U& item)
{
    if (!items.empty() && items.back() == item) {
        items.pop_back();
        return;
    }
    std::erase(items, item);
}

} // namespace htmlbtns
