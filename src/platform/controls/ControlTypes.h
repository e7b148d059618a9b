#pragma once

#include "platform/components/Set.h"

#include <span>

namespace htmlbtns {

// Enumerations that controls store, each with the names a description uses.

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
inline std::span<const char* const> EnumNames(TAlignment)
{
    static constexpr const char* names[] = {"taLeftJustify", "taRightJustify", "taCenter"};
    return names;
}
// The side of a glyph: only the first two alignments.
using TLeftRight = TAlignment;

enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;
inline std::span<const char* const> EnumNames(TTextLayout)
{
    static constexpr const char* names[] = {"tlTop", "tlCenter", "tlBottom"};
    return names;
}

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using enum TCheckBoxState;
inline std::span<const char* const> EnumNames(TCheckBoxState)
{
    static constexpr const char* names[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
    return names;
}

// How a drag starts: only through BeginDrag, or on a left press as well.
enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;
inline std::span<const char* const> EnumNames(TDragMode)
{
    static constexpr const char* names[] = {"dmManual", "dmAutomatic"};
    return names;
}

// What a drag over a control is doing there.
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;

// Where a control keeps itself inside its parent's client area as the parent resizes.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;
inline std::span<const char* const> EnumNames(TAlign)
{
    static constexpr const char* names[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
    return names;
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using enum TShiftStateItem;
using TShiftState = TSet<TShiftStateItem>;

} // namespace htmlbtns
