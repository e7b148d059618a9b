/*
 * A vector of non-owning pointers whose accessors throw EListError for an index outside the list.
 * Insert also accepts Count and appends there. Remove and IndexOf find the first equal pointer,
 * and Remove returns where it was.
 */
#pragma once

#include "Exceptions.h"

#include <algorithm>
#include <vector>

namespace htmlbtns {

// A list of pointers that does not own what it holds. Indexes are checked.
template <class T>
class TList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int index) const
    {
        Check(index);
        return items_[static_cast<std::size_t>(index)];
    }
    T* operator[](int index) const { return Items(index); }
    int Add(T* item)
    {
        items_.push_back(item);
        return Count() - 1;
    }
    void Insert(int index, T* item)
    {
        if (index < 0 || index > Count())
            ListIndexError(index);
        items_.insert(items_.begin() + index, item);
    }
    void Delete(int index)
    {
        Check(index);
        items_.erase(items_.begin() + index);
    }
    // Index of the removed item, or -1 when it was not there.
    int Remove(T* item)
    {
        const int i = IndexOf(item);
        if (i >= 0)
            Delete(i);
        return i;
    }
    int IndexOf(const T* item) const
    {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    T* First() const { return Items(0); }
    // On an empty list Last asks for -1 and throws "List index out of bounds (-1)"; First throws
    // with 0.
    T* Last() const { return Items(Count() - 1); }
    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void Check(int index) const
    {
        if (index < 0 || index >= Count())
            ListIndexError(index);
    }
    std::vector<T*> items_;
};

} // namespace htmlbtns
