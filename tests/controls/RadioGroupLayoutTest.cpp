#include "controls/RadioGroupLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace htmlbtns {
namespace {

using Places = std::vector<TRect>;

TEST(RadioGroupLayout, PlacesItemsInColumnsBelowTheCaption)
{
    const struct {
        int N, Columns, Width, Height;
        Places Expected;
    } cases[] = {
        // 199 pixels below a caption 13 high: five rows of 39, 4 to spare.
        {5, 1, 377, 217,
            {{8, 16, 375, 55}, {8, 55, 375, 94}, {8, 94, 375, 133}, {8, 133, 375, 172}, {8, 172, 375, 211}}},
        // Seven in three columns: rows 3; the last column holds one item.
        {7, 3, 310, 100,
            {{8, 14, 108, 41}, {8, 41, 108, 68}, {8, 68, 108, 95}, {108, 14, 208, 41}, {108, 41, 208, 68},
                {108, 68, 208, 95}, {208, 14, 308, 41}}},
        // More columns than items: one row, the spare columns empty.
        {2, 16, 170, 50, {{8, 14, 18, 46}, {18, 14, 28, 46}}},
        // Too low: rows of negative height; quotient and remainder truncate
        // toward zero (-8 / 3 is -2 rest -2; -13 / 2 is -6 rest -1).
        {3, 1, 100, 10, {{8, 13, 98, 11}, {8, 11, 98, 9}, {8, 9, 98, 7}}},
        {2, 1, 100, 5, {{8, 14, 98, 8}, {8, 8, 98, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArrangeItems(c.N, c.Columns, c.Width, c.Height, 13), c.Expected)
            << c.N << " items in " << c.Columns << " columns, " << c.Width << " x " << c.Height;
}

} // namespace
} // namespace htmlbtns
