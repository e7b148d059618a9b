/*
 * Translates key codes both ways between Qt and virtual keys. Digits and capital letters pass
 * through unchanged, function keys map by their offset from F1, and all other keys are looked up
 * in one table, with 0 for any key it does not cover.
 */
#include "KeyCodes.h"

#include "VirtualKeys.h"

#include <Qt>

namespace htmlbtns {

namespace {

struct KeyPair {
    int Qt;
    int Virtual;
};

// Keys whose codes differ; letters and digits share theirs. Enter on the keypad
// is Return as well.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

bool SharesItsCode(int key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

} // namespace

int VirtualKeyOf(int qtKey)
{
    if (SharesItsCode(qtKey))
        return qtKey;
    // Function keys run in one block on both sides: Qt's F3 is two past Key_F1 and so becomes
    // VK_F1 + 2.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.Qt == qtKey)
            return k.Virtual;
    return 0;
}

int QtKeyOf(int virtualKey)
{
    if (SharesItsCode(virtualKey))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    // Backtab and Enter also map to VK_TAB and VK_RETURN, but the first match in the table wins,
    // so going back gives Tab and Return.
    for (const KeyPair& k : kKeys)
        if (k.Virtual == virtualKey)
            return k.Qt;
    return 0;
}

} // namespace htmlbtns
