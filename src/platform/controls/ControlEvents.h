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

// Events of a drag within a window. Source is what is dragged (the dragging
// control unless OnStartDrag gave another object); X and Y are in the client
// area of the control that receives the event. A drag-over handler sets Accept
// to say whether a drop there would be taken. Target is null when the drag
// ended over no control that accepted it, or was cancelled.
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;
using TStartDragEvent = TEvent<TObject*, TObject*&>;

} // namespace htmlbtns
