#pragma once

// Qt's accessibility for the widget classes: what Qt tells of its own buttons
// and labels, plus the anchors of the caption as link children. For the widget
// classes' sources only.

class QWidget;

namespace htmlbtns {

// Installs the interface factory once; every widget class calls it as it is made.
void InstallWidgetAccessibility();

// The widget's caption changed: its link children are read again, and
// assistive technology is told of those that came, went or changed. Nothing
// happens while no client has asked for the widget.
void WidgetLinksChanged(const QWidget& widget);

} // namespace htmlbtns
