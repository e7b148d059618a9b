/*
 * Checks the demo window's picture container against the image files under demo/pictures. It
 * expects eight named items in a fixed order, each holding its file's bytes unchanged and
 * reporting the size it is drawn at. Icon files are checked by reading their image directory
 * through U16 and IconImages, GIF files by their header bytes. A second test draws chosen pictures
 * onto white, tests one pixel's colour and checks a corner for transparency.
 */
#include "demo/MainForm.h"
#include "pictures/PictureContainer.h"
#include "platform/Canvas.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace htmlbtns::testing {
namespace {

std::vector<std::uint8_t> DemoPictureFile(const std::string& name)
{
    // Reads the whole file as bytes; if it cannot be opened nothing is read, and the empty vector
    // then fails the comparison with ImageData.
    std::ifstream file(std::string(HTMLBTNS_SOURCE_DIR) + "/demo/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a little-endian 16-bit value at byte at; at() throws std::out_of_range on a short buffer.
// Example: bytes 0x06 0x00 give 6.
int U16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }

// (width, bits per pixel) of each image of an icon file, in directory order.
std::vector<std::pair<int, int>> IconImages(const std::vector<std::uint8_t>& b)
{
    std::vector<std::pair<int, int>> images;
    // The image count is at byte 4; entry i is 16 bytes starting at 6 + 16 * i, with its width in
    // its first byte and its bits per pixel in its bytes 6 and 7. Example: entry 2 starts at byte
    // 38 and its bit count is read from bytes 44 and 45.
    for (int i = 0; i < U16(b, 4); ++i)
        images.emplace_back(b.at(6 + 16 * i), U16(b, 6 + 16 * i + 6));
    return images;
}

// One expected container item; the tests pair it with the collection item at the same index, so
// kPictures' order matters.
struct DemoPicture {
    const char* Name;
    const char* File;
    std::vector<std::pair<int, int>> Images; // empty for GIF files
    int Width; // as the window draws it
};

// The container's stored order.
const std::vector<DemoPicture> kPictures = {
    {"CPU", "cpu.ico", {{16, 8}, {32, 8}, {48, 8}, {16, 24}, {32, 24}, {48, 24}}, 32},
    {"PRINTER", "printer.ico", {{16, 24}, {32, 24}, {48, 24}}, 32},
    {"SCREEN", "screen.ico", {{16, 8}, {32, 24}, {48, 24}}, 32},
    {"NETWORK", "network.ico", {{16, 8}, {32, 8}, {48, 8}, {48, 24}}, 32},
    {"CD", "cd.ico", {{16, 8}, {32, 8}, {16, 24}, {32, 24}, {48, 24}}, 32},
    {"CONN", "conn.gif", {}, 20},
    {"DISCONN", "disconn.gif", {}, 20},
    {"IMAGE", "image.gif", {}, 20},
};

TEST(DemoPictures, WindowHoldsTheEightPicturesLastInItsDescription)
{
    TForm1 form(nullptr);
    ASSERT_NE(form.PictureContainer1, nullptr);
    // The container must be the form's last component.
    EXPECT_EQ(form.Components(form.ComponentCount() - 1), form.PictureContainer1);
    const TPictureCollection& items = form.PictureContainer1->Items();
    // ASSERT so that the loop below can index kPictures by the item's index without running past
    // it.
    ASSERT_EQ(items.Count(), static_cast<int>(kPictures.size()));
    for (int i = 0; i < items.Count(); ++i) {
        const DemoPicture& expected = kPictures[i];
        SCOPED_TRACE(expected.Name);
        TPictureItem& item = *items.Items(i);
        THTMLPicture& picture = item.Picture();
        EXPECT_EQ(item.Name(), expected.Name);
        EXPECT_EQ(item.Tag(), 0);
        EXPECT_FALSE(picture.Stretch());
        EXPECT_EQ(picture.Frame(), 1);
        // Lookup by name must give the very object the collection holds.
        EXPECT_EQ(form.PictureContainer1->PictureByName(expected.Name), &picture);

        // The committed file's bytes, decoded at the size the captions show.
        const std::vector<std::uint8_t> file = DemoPictureFile(expected.File);
        EXPECT_EQ(picture.ImageData(), file);
        EXPECT_EQ(picture.Width(), expected.Width);
        // Pictures are square: both sides equal the expected width, 32 for icons and 20 for GIFs.
        EXPECT_EQ(picture.Height(), expected.Width);
        EXPECT_EQ(picture.DisplayWidth(), expected.Width);

        if (expected.Images.empty()) {
            // GIF89a, a 256-colour global palette, one frame with a transparent colour.
            ASSERT_GE(file.size(), 13u);
            EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
            EXPECT_EQ(file[10] & 0x87, 0x87);
            EXPECT_EQ(picture.FrameCount(), 1);
            EXPECT_EQ(picture.ScreenWidth(), 20);
            EXPECT_EQ(picture.ScreenHeight(), 20);
            EXPECT_NE(std::string(file.begin(), file.end()).find("\x21\xF9\x04\x01", 0, 4), std::string::npos);
        } else {
            // Compares every directory entry's width and depth in order, so an extra, missing or
            // reordered image fails.
            EXPECT_EQ(IconImages(file), expected.Images);
        }
    }
}

// Drawn on white: the subject's colour near the middle, the white showing
// through the transparent corners.
TEST(DemoPictures, PicturesDrawTheirSubjectsOnATransparentGround)
{
    // Each case names a picture, one pixel to test and a colour predicate; IMAGE appears twice to
    // test two places.
    struct Case {
        const char* Name;
        TPoint Probe;
        bool (*Looks)(QRgb);
    };
    const Case cases[] = {
        {"CONN", {9, 13}, [](QRgb p) { return qGreen(p) > 100 && qRed(p) < 80 && qBlue(p) < 80; }},
        {"DISCONN", {10, 10}, [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 60 && qBlue(p) < 60; }},
        {"IMAGE", {6, 5}, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 150; }}, // sky
        {"IMAGE", {12, 6}, [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 180 && qBlue(p) < 80; }}, // sun
        {"CPU", {16, 16}, [](QRgb p) { return qRed(p) > 180 && qGreen(p) > 130 && qBlue(p) < 120; }}, // gold die
        {"SCREEN", {10, 12}, [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }}, // a window
        {"CD", {16, 16}, [](QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }}, // the hole
    };
    TForm1 form(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        THTMLPicture* picture = form.PictureContainer1->PictureByName(c.Name);
        ASSERT_NE(picture, nullptr);
        // The image is the picture's own size, so probe points and the bottom-left corner are in
        // picture coordinates.
        QImage image(picture->Width(), picture->Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter and canvas live in their own scope, so painting has ended before pixels
            // are read.
            QPainter painter(&image);
            TCanvas canvas(painter);
            canvas.Draw(0, 0, *picture);
        }
        const QRgb probe = image.pixel(c.Probe.X, c.Probe.Y);
        // On failure the pixel is printed in hex.
        EXPECT_TRUE(c.Looks(probe)) << std::hex << probe;
        if (std::string(c.Name) != "IMAGE") { // the framed landscape fills its square
            // The bottom-left pixel stays white only if the picture leaves it transparent.
            EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
        }
    }
}

} // namespace
} // namespace htmlbtns::testing
