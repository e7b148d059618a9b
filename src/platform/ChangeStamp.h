#pragma once

#include <htmlbtns/platform_export.h>

#include <cstdint>

namespace htmlbtns {

// A number that an object takes anew whenever it changes in a way that others
// keep results of (a picture's size, an image list's count). Numbers are never
// reused, by this object or any other, so a result kept with one never matches
// a later object made at the same address. Never 0.
class HTMLBTNS_PLATFORM_EXPORT TChangeStamp {
public:
    TChangeStamp() : value_(Next()) { }
    // A copy is another object: it has a number of its own.
    TChangeStamp(const TChangeStamp&) : value_(Next()) { }
    TChangeStamp& operator=(const TChangeStamp&)
    {
        Renew();
        return *this;
    }

    void Renew() { value_ = Next(); }
    std::uint64_t Value() const { return value_; }

private:
    static std::uint64_t Next();
    std::uint64_t value_;
};

} // namespace htmlbtns
