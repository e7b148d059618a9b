#pragma once

#include "Value.h"

namespace htmlbtns {

class TComponent;

// The stored description of root: its properties that differ from their
// defaults (and those stored always), then the components it lists through
// GetChildren, each the same way.
TObjectNode DescribeComponent(TComponent& root);

} // namespace htmlbtns
