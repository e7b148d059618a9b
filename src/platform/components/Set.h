/*
 * Stores each enumeration value as one bit of a 32-bit word, so value 3 is 1u << 3 = 8, and values
 * must lie in 0..31. Include and Exclude return the set for chaining. Bits and FromBits convert to
 * and from the raw word, and equality compares the words.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace htmlbtns {

// A set of the values of an enumeration whose values are 0..31.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E e : items)
            Include(e);
    }
    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr TSet& Include(E e)
    {
        bits_ |= Bit(e);
        return *this;
    }
    constexpr TSet& Exclude(E e)
    {
        bits_ &= ~Bit(e);
        return *this;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    static constexpr TSet FromBits(std::uint32_t bits)
    {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
    std::uint32_t bits_ = 0;
};

} // namespace htmlbtns
