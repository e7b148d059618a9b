/*
 * Looks up names in enumeration name lists and in tables of named integers, ignoring letter case,
 * and turns values back into names for writing and for messages. Every lookup is a linear scan
 * that returns the first match. The colour table lives in a static array, so the span it returns
 * stays valid for the whole program.
 */
#include "Names.h"

#include "platform/Colors.h"
#include "platform/components/TextCompare.h"

namespace htmlbtns {

// Returns the first index whose name matches; names not in the list give -1.
int IndexOfName(TEnumNames names, std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], name))
            return static_cast<int>(i);
    return -1;
}

// A value outside the list is written as its number: with three names, 5 gives "5" and -1 gives
// "-1".
std::string NameAt(TEnumNames names, int value)
{
    if (value >= 0 && static_cast<std::size_t>(value) < names.size())
        return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

// The last two names are joined by " or " and the rest by ", ": {"a", "b", "c"} gives "a, b or c",
// two names give "a or b", one gives just that name, and none gives an empty string.
std::string JoinNames(TEnumNames names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " or " : ", ";
        out += names[i];
    }
    return out;
}

// Returns the first entry with this value, so where two entries share a value, the earlier one's
// name is the one found.
const TIdentName* FindIdent(TIdentTable table, int value)
{
    for (const TIdentName& e : table)
        if (e.Value == value)
            return &e;
    return nullptr;
}

const TIdentName* FindIdent(TIdentTable table, std::string_view name)
{
    for (const TIdentName& e : table)
        if (SameText(e.Name, name))
            return &e;
    return nullptr;
}

// Static, so the span returned stays valid after the call; entry order decides which name a
// value-based FindIdent returns.
TIdentTable ColorIdents()
{
    static constexpr TIdentName table[] = {
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {clScrollBar, "clScrollBar"},
        {clBackground, "clBackground"},
        {clActiveCaption, "clActiveCaption"},
        {clInactiveCaption, "clInactiveCaption"},
        {clMenu, "clMenu"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clMenuText, "clMenuText"},
        {clWindowText, "clWindowText"},
        {clCaptionText, "clCaptionText"},
        {clActiveBorder, "clActiveBorder"},
        {clInactiveBorder, "clInactiveBorder"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clBtnFace, "clBtnFace"},
        {clBtnShadow, "clBtnShadow"},
        {clGrayText, "clGrayText"},
        {clBtnText, "clBtnText"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clBtnHighlight, "clBtnHighlight"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clInfoText, "clInfoText"},
        {clInfoBk, "clInfoBk"},
    };
    return table;
}

} // namespace htmlbtns
