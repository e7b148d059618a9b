/*
 * Parses a whole 32-bit integer by hand: blanks, a sign and an optional "$" are skipped, then
 * digits are gathered in 64 bits and checked against the range as they come.
 */
#include "IntegerText.h"

#include <cstdint>
#include <limits>

namespace htmlbtns {

namespace {

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> WholeIntegerFromText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checked after each digit against 2^32-1, so however many digits follow, the 64-bit value
        // cannot overflow.
        if (value > std::int64_t{std::numeric_limits<std::uint32_t>::max()})
            return std::nullopt;
    }
    // Hexadecimal wraps into 32 bits before the sign applies, so "$80000000" becomes -2147483648;
    // decimal allows 2147483648 only with a minus.
    if (base == 16)
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    else if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0))
        return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

} // namespace htmlbtns
