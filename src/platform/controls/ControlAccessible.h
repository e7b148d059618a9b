#pragma once

namespace htmlbtns {

class TControlWidget;

// Lets Qt's accessibility ask controls what they are (TControl::AccessibleRole,
// AccessibleName, AccessibleCheckState). Installed once, before the first
// control's widget can be asked.
void InstallControlAccessibility();

// The control's caption changed: its link children are read again, and
// assistive technology is told of those that came, went or changed. Nothing
// happens while no client has asked for the control.
void ControlLinksChanged(TControlWidget& widget);

} // namespace htmlbtns
