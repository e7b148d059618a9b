/*
 * Gives fonts their class information and maps font style sets to their stored names and bits.
 */
#pragma once

#include "ClassBuilder.h"

#include "platform/Font.h"

namespace htmlbtns {

// A font is stored as Font.Color, Font.Height, Font.Name and Font.Style.
const TClassInfo& ClassInfoFor(TFont*);

template <>
struct TSetTraits<TFontStyles> {
    static TEnumNames Names()
    {
        static constexpr const char* names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
        return names;
    }
    static std::uint32_t ToBits(TFontStyles s) { return s.Bits(); }
    // Bit i, named Names()[i], adds the style of value 1 << i, so bits 5 give fsBold and
    // fsUnderline; bits past the four names are dropped.
    static TFontStyles FromBits(std::uint32_t bits)
    {
        TFontStyles s;
        for (unsigned i = 0; i < Names().size(); ++i)
            if (bits & (1u << i))
                s.Include(static_cast<TFontStyle>(1u << i));
        return s;
    }
};

} // namespace htmlbtns
