#pragma once

// Between Qt's key codes and the virtual key codes that key handlers see; for
// the platform layer only.

namespace htmlbtns {

// The virtual key of a Qt key, or 0 for a key that has none.
int VirtualKeyOf(int qtKey);
// The Qt key of a virtual key, or 0.
int QtKeyOf(int virtualKey);

} // namespace htmlbtns
