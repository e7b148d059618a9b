#pragma once

// A style sheet's colour for a button's state (QCheckBox:checked { color: red },
// :hover, :pressed) is no part of the widget's palette: Qt's style sheet style
// puts it into the option's palette only as it draws the button (its label,
// and a glyph button's indicator, whose mark and pressed box take it too).

#include <QPalette>
#include <QStyle>

class QStyleOptionButton;
class QWidget;

namespace htmlbtns {

// The option's palette as the widget's style draws the label element
// (CE_CheckBoxLabel, say) for the option: where the style draws the text in
// another colour than the palette's (a style sheet's), that colour is the
// button text, the window text and the text, as Qt's style sheet style sets
// them. The caption and the glyph are drawn in it as Qt's would be.
QPalette LabelPalette(const QWidget& widget, const QStyleOptionButton& option, QStyle::ControlElement label);

} // namespace htmlbtns
