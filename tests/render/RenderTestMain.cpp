#include "platform/OffscreenApplication.h"

#include <gtest/gtest.h>

// Drawing needs an application object; the tool's own one serves the tests.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const htmlbtns::OffscreenApplication application("htmlbtns_render_tests");
    return RUN_ALL_TESTS();
}
