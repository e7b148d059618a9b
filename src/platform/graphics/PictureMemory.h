#pragma once

#include <htmlbtns/platform_export.h>

#include <cstddef>

namespace htmlbtns {

// What the program's decoded pictures hold, in bytes (their pixels, the larger
// images of icon files, and the file bytes kept beside them), against one
// budget for the whole program. The pictures that captions load from files and
// resources are refused past it and show as their place only; pictures the
// program stores or sets itself are counted but never refused.
class HTMLBTNS_PLATFORM_EXPORT TPictureMemory {
public:
    // One picture of the largest size one may decode to (16 Mpx, 64 MB) and
    // as much again for the rest: far more than a window's captions show.
    static constexpr std::size_t kDefaultBudget = std::size_t{128} << 20;

    static std::size_t Budget();
    // A lower budget drops nothing at once: it refuses pictures until what is
    // held falls under it.
    static void SetBudget(std::size_t bytes);
    static std::size_t Held();
    // What may still be held before the budget is reached (0 past it).
    static std::size_t Room();
};

// A share of the picture memory, given back when destroyed.
class HTMLBTNS_PLATFORM_EXPORT TPictureBytes {
public:
    TPictureBytes() = default;
    ~TPictureBytes();
    TPictureBytes(TPictureBytes&& other) noexcept;
    TPictureBytes& operator=(TPictureBytes&& other) noexcept;
    TPictureBytes(const TPictureBytes&) = delete;
    TPictureBytes& operator=(const TPictureBytes&) = delete;

    // The bytes when they fit within the budget, else an empty share (Held 0)
    // and false from Granted.
    static TPictureBytes Reserve(std::size_t bytes);
    // Counted whatever the budget.
    static TPictureBytes Charge(std::size_t bytes);

    bool Granted() const { return granted_; }
    std::size_t Bytes() const { return bytes_; }

private:
    TPictureBytes(std::size_t bytes, bool granted) : bytes_(bytes), granted_(granted) { }
    std::size_t bytes_ = 0;
    bool granted_ = false;
};

} // namespace htmlbtns
