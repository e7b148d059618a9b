#include "RadioGroupLayout.h"

namespace htmlbtns {

// C++ division truncates toward zero and its remainder takes the dividend's
// sign, which is the arithmetic wanted here, negative heights included.
std::vector<TRect> ArrangeItems(int n, int columns, int width, int height, int textHeight)
{
    const int rows = (n + columns - 1) / columns;
    const int columnWidth = (width - 10) / columns;
    const int available = height - textHeight - 5;
    const int rowHeight = available / rows;
    const int top = (available % rows) / 2 + textHeight + 1;
    std::vector<TRect> places;
    places.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int x = (i / rows) * columnWidth + 8;
        const int y = (i % rows) * rowHeight + top;
        places.push_back({x, y, x + columnWidth, y + rowHeight});
    }
    return places;
}

} // namespace htmlbtns
