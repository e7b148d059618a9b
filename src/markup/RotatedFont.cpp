#include "RotatedFont.h"

namespace htmlbtns {

void SelectRotatedFont(TCanvas& Canvas, int Degrees, int& SavedFont)
{
    SavedFont = Canvas.FontEscapement();
    // Whole turns change nothing; reducing keeps the tenths in range.
    Canvas.SelectFontEscapement((Degrees % 360) * 10);
}

void RestoreRotatedFont(TCanvas& Canvas, int SavedFont) { Canvas.SelectFontEscapement(SavedFont); }

} // namespace htmlbtns
