/*
 * Builds the class information of fonts once, on first call: colour (default clWindowText),
 * height, name and style set (default empty), shared by every caller.
 */
#include "FontClass.h"

namespace htmlbtns {

const TClassInfo& ClassInfoFor(TFont*)
{
    static const TClassInfo info = TClassBuilder<TFont>("TFont")
                                       .Color("Color", &TFont::Color, &TFont::SetColor, clWindowText)
                                       .Int("Height", &TFont::Height, &TFont::SetHeight)
                                       .String("Name", &TFont::Name, &TFont::SetName)
                                       .Set("Style", &TFont::Style, &TFont::SetStyle, TFontStyles{})
                                       .Build();
    return info;
}

} // namespace htmlbtns
