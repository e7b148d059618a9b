#pragma once

#include "ControlTypes.h"

#include "platform/components/Events.h"

namespace htmlbtns {

class TObject;

// Events of the mouse and the keyboard. A key handler may change the key it is
// given (a virtual key code, VirtualKeys.h), or set it to 0 to swallow it.
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, int&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

} // namespace htmlbtns
