#pragma once

namespace htmlbtns {

// Lets Qt's accessibility ask controls what they are (TControl::AccessibleRole,
// AccessibleName, AccessibleCheckState). Installed once, before the first
// control's widget can be asked.
void InstallControlAccessibility();

} // namespace htmlbtns
