/*
 * Fills a picture container and an image list from the fixture pictures folder and checks which
 * files each takes. Files that do not load as images are left out of both.
 */
#include "PictureFolder.h"

#include "pictures/PictureContainer.h"
#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

namespace htmlbtns {
namespace {

TEST(PictureFolder, EveryImageFileBecomesAnUpperCasedItem)
{
    TPictureContainer container(nullptr);
    // Item names are the file names without extension, upper-cased, in the order checked below.
    FillFromFolder(container, std::string(HTMLBTNS_FIXTURES_DIR) + "/pictures");
    std::vector<std::string> names;
    for (int i = 0; i < container.Items().Count(); ++i)
        names.push_back(container.Items().Items(i)->Name());
    // Files that are no image (not-an-image.bin, gif8.bin, the script) are left out.
    EXPECT_EQ(
        names, (std::vector<std::string>{"NO-CONTROL-EXTENSION", "ONE-FRAME-20X20", "SEVERAL-SIZES", "THREE-FRAMES"}));
    ASSERT_NE(container.PictureByName("ONE-FRAME-20X20"), nullptr);
    EXPECT_EQ(container.PictureByName("ONE-FRAME-20X20")->Width(), 20);
}

TEST(PictureFolder, ImageListsTakeTheFilesOfTheFirstFilesSizeAndWarnOfTheRest)
{
    TImageList images(nullptr);
    // Every image kept must match the list's 20x20 size. Each file that fails to load, or fails to
    // load at that size, is skipped with its own warning, the first naming gif8.bin and the last
    // three-frames.gif.
    const auto warnings = FillImageListFromFolder(images, std::string(HTMLBTNS_FIXTURES_DIR) + "/pictures");
    EXPECT_EQ(images.Width(), 20);
    EXPECT_EQ(images.Height(), 20);
    EXPECT_EQ(images.Count(), 2);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), "gif8.bin: does not load, left out of the image list");
    EXPECT_EQ(warnings.back(), "three-frames.gif: does not load as an image of 20x20, left out of the image list");
}

} // namespace
} // namespace htmlbtns
