#pragma once

// A style sheet's colour for a button's state (QCheckBox:checked { color: red },
// :hover, :pressed) is no part of the widget's palette: Qt's style sheet style
// puts it into the option's palette only as it draws the button's label.

#include <QPalette>
#include <QStyle>

class QStyleOptionButton;
class QWidget;

namespace htmlbtns {

// The option's palette with the widget's text colour as the widget's style
// draws the label element (CE_CheckBoxLabel, say) for the option: the caption
// is drawn in it as Qt's text would be.
QPalette LabelPalette(const QWidget& widget, const QStyleOptionButton& option, QStyle::ControlElement label);

} // namespace htmlbtns
