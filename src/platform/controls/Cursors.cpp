/*
 * Pairs each cursor constant with its identifier text in one table that CursorIdents returns.
 */
#include "Cursors.h"

namespace htmlbtns {

TIdentTable CursorIdents()
{
    // Static, so the table is built once and lives for the whole program.
    static constexpr TIdentName table[] = {
        {crDefault, "crDefault"},
        {crNone, "crNone"},
        {crArrow, "crArrow"},
        {crCross, "crCross"},
        {crIBeam, "crIBeam"},
        {crSizeNESW, "crSizeNESW"},
        {crSizeNS, "crSizeNS"},
        {crSizeNWSE, "crSizeNWSE"},
        {crSizeWE, "crSizeWE"},
        {crUpArrow, "crUpArrow"},
        {crHourGlass, "crHourGlass"},
        {crDrag, "crDrag"},
        {crNoDrop, "crNoDrop"},
        {crHSplit, "crHSplit"},
        {crVSplit, "crVSplit"},
        {crNo, "crNo"},
        {crAppStart, "crAppStart"},
        {crHelp, "crHelp"},
        {crHandPoint, "crHandPoint"},
        {crSizeAll, "crSizeAll"},
    };
    return table;
}

} // namespace htmlbtns
