#pragma once

#include <htmlbtns/platform_export.h>

#include "Colors.h"

#include <cstdint>
#include <string>

namespace htmlbtns {

// The density at which point sizes become pixels, fixed so that layouts are the
// same on every screen.
constexpr int PixelsPerInch = 96;

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using enum TFontStyle;

// A set of TFontStyle values.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle s) : bits_(static_cast<std::uint8_t>(s)) { }
    constexpr bool Contains(TFontStyle s) const { return (bits_ & static_cast<std::uint8_t>(s)) != 0; }
    constexpr TFontStyles& Include(TFontStyle s)
    {
        bits_ |= static_cast<std::uint8_t>(s);
        return *this;
    }
    constexpr TFontStyles& Exclude(TFontStyle s)
    {
        bits_ &= static_cast<std::uint8_t>(~static_cast<unsigned>(s));
        return *this;
    }
    constexpr TFontStyles operator|(TFontStyle s) const
    {
        TFontStyles r = *this;
        return r.Include(s);
    }
    constexpr std::uint8_t Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    std::uint8_t bits_ = 0;
};

// A font description: face name, size, style set and colour. A negative Height is
// the character height in pixels (the em size), a positive one the cell height;
// Size is in points at PixelsPerInch. Setting either one sets the other.
class HTMLBTNS_PLATFORM_EXPORT TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int Height() const { return height_; }
    void SetHeight(int pixels) { height_ = pixels; }

    int Size() const;
    void SetSize(int points);

    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { style_ = style; }
    void AddStyle(TFontStyle s) { style_.Include(s); }
    void RemoveStyle(TFontStyle s) { style_.Exclude(s); }

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    // Equal in everything that changes the shape of text (not its colour).
    bool SameShape(const TFont& other) const
    {
        return height_ == other.height_ && style_ == other.style_ && name_ == other.name_;
    }
    friend bool operator==(const TFont&, const TFont&) = default;

private:
    std::string name_ = "MS Sans Serif";
    int height_ = -11; // 8 points
    TFontStyles style_;
    TColor color_ = clWindowText;
};

} // namespace htmlbtns
