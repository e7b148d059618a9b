#include "PictureFolder.h"

#include "pictures/PictureContainer.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

TEST(PictureFolder, EveryImageFileBecomesAnUpperCasedItem)
{
    TPictureContainer container(nullptr);
    FillFromFolder(container, std::string(HTMLBTNS_FIXTURES_DIR) + "/pictures");
    std::vector<std::string> names;
    for (int i = 0; i < container.Items().Count(); ++i)
        names.push_back(container.Items().Items(i)->Name());
    // Files that are no image (not-an-image.bin, gif8.bin, the script) are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"NO-CONTROL-EXTENSION", "ONE-FRAME-20X20", "SEVERAL-SIZES",
                         "THREE-FRAMES"}));
    ASSERT_NE(container.PictureByName("ONE-FRAME-20X20"), nullptr);
    EXPECT_EQ(container.PictureByName("ONE-FRAME-20X20")->Width(), 20);
}

} // namespace
} // namespace htmlbtns
