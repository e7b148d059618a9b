/*
 * Checks THTMLPicture, which keeps an image's bytes exactly as loaded and, for GIFs, decodes from
 * a selected frame onward. Bytes arrive through LoadFromStream (wrapped by LoadBytes),
 * LoadFromFile or Assign. SetFrame reselects from the same held bytes using SelectGifFrame, fires
 * OnFrameChange and moves the frame offsets. A decoding failure raises Exception and leaves Width
 * at 0 while the bytes stay held. The tests read fixture files through FixtureBytes and check
 * sizes, frame geometry, drawn pixel colours, event counts, stream round trips and
 * ChooseIconImage's pick from an icon directory.
 */
#include "PictureFixtures.h"

#include "pictures/GifFrames.h"
#include "pictures/HTMLPicture.h"
#include "platform/Bitmap.h"
#include "platform/components/Exceptions.h"
#include "platform/components/Strings.h"
#include "platform/graphics/DecodedImage.h"

#include <gtest/gtest.h>

#include <array>

namespace htmlbtns {
namespace {

using testing::FixtureBytes;
using testing::FixturePath;

// The vector is moved into a memory stream that lives only for this call, so a later ImageData
// match shows the picture kept its own copy. Load exceptions reach the caller, which lets tests
// wrap this in EXPECT_THROW.
void LoadBytes(THTMLPicture& picture, std::vector<std::uint8_t> bytes)
{
    TMemoryStream stream(std::move(bytes));
    picture.LoadFromStream(&stream);
}

// A FrameCount of -1 goes with pictures that are not GIFs; the icon and gif8 cases also give -1.
// Frame starts at 1. A fresh bitmap reads white at (5, 5), so a white pixel after Draw means
// nothing was painted.
TEST(HTMLPicture, NewPictureIsEmptyAndDrawsNothing)
{
    THTMLPicture picture;
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.DisplayWidth(), 0);
    EXPECT_EQ(picture.DisplayHeight(), 0);
    EXPECT_EQ(picture.FrameCount(), -1);
    EXPECT_EQ(picture.Frame(), 1);
    TBitmap bitmap(10, 10);
    picture.Draw(bitmap.Canvas(), {0, 0, 10, 10});
    EXPECT_EQ(bitmap.Pixel(5, 5), clWhite);
}

// Only GIFs with a control extension report a frame count and a logical screen. The GIF without
// one reports 0 frames and a 0 x 0 screen, and the icon reports -1 and 0 x 0. The Display sizes
// still follow the decoded image in every case.
TEST(HTMLPicture, PictureCases)
{
    struct Case {
        const char* File;
        int FrameCount;
        int Width, Height; // decoded image
        int ScreenWidth, ScreenHeight; // GIF logical screen
        int DisplayWidth, DisplayHeight;
    };
    const Case cases[] = {
        {"one-frame-20x20.gif", 1, 20, 20, 20, 20, 20, 20}, {"three-frames.gif", 3, 30, 20, 30, 20, 30, 20},
        {"no-control-extension.gif", 0, 20, 20, 0, 0, 20, 20}, // the whole file is decoded
        {"several-sizes.ico", -1, 32, 32, 0, 0, 32, 32}, // the 32 x 32 image
    };
    for (const Case& c : cases) {
        THTMLPicture picture;
        const auto bytes = FixtureBytes(c.File);
        LoadBytes(picture, bytes);
        EXPECT_FALSE(picture.Empty()) << c.File;
        EXPECT_EQ(picture.ImageData(), bytes) << c.File; // kept exactly as loaded
        EXPECT_EQ(picture.FrameCount(), c.FrameCount) << c.File;
        EXPECT_EQ(picture.Width(), c.Width) << c.File;
        EXPECT_EQ(picture.Height(), c.Height) << c.File;
        EXPECT_EQ(picture.ScreenWidth(), c.ScreenWidth) << c.File;
        EXPECT_EQ(picture.ScreenHeight(), c.ScreenHeight) << c.File;
        EXPECT_EQ(picture.DisplayWidth(), c.DisplayWidth) << c.File;
        EXPECT_EQ(picture.DisplayHeight(), c.DisplayHeight) << c.File;
    }
}

// SelectGifFrame cuts shorter byte runs for later frames and keeps the file's trailer. Frames 0
// and 1 both give back the whole file, which is why they decode the same.
TEST(HTMLPicture, FrameSelectionDropsEarlierFramesAndReportsTheOffset)
{
    const auto bytes = FixtureBytes("three-frames.gif");
    THTMLPicture picture;
    LoadBytes(picture, bytes);
    EXPECT_EQ(picture.FrameLeft(), 0);
    int changes = 0;
    picture.OnFrameChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &picture);
        ++changes;
    };
    // This fires OnFrameChange exactly once, with the picture as sender, and moves
    // FrameLeft/FrameTop to frame 2's offset of (5, 6).
    picture.SetFrame(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picture.FrameLeft(), 5);
    EXPECT_EQ(picture.FrameTop(), 6);
    EXPECT_EQ(picture.ImageData(), bytes); // the held bytes never change

    const TGifFrame second = SelectGifFrame(bytes, 2);
    const TGifFrame third = SelectGifFrame(bytes, 3);
    EXPECT_LT(third.Bytes.size(), second.Bytes.size());
    EXPECT_LT(second.Bytes.size(), bytes.size());
    EXPECT_EQ(second.Bytes.back(), 0x3B); // the trailer stays
    EXPECT_EQ((std::pair<int, int>{third.Left, third.Top}), (std::pair<int, int>{12, 3}));
    EXPECT_EQ(SelectGifFrame(bytes, 1).Bytes, bytes);
    EXPECT_EQ(SelectGifFrame(bytes, 0).Bytes, bytes);

    // Frame 3 shows the blue frame where the decoder puts it.
    picture.SetFrame(3);
    TBitmap bitmap(30, 20);
    bitmap.Canvas().Draw(0, 0, picture);
    // The probe sits four pixels inside frame 3 from its offset (12, 3). It hits blue only if the
    // decoded image places the frame at that offset.
    EXPECT_EQ(bitmap.Pixel(12 + 4, 3 + 4), clBlue);

    // Past the last frame only the header is left, and the decoder finds no image.
    EXPECT_THROW(picture.SetFrame(4), Exception);
}

// Frames that show the same bytes share one decoding: going back and forth
// between selections, and to new bytes, must never show a stale image or hide
// a failure.
TEST(HTMLPicture, SwitchingFramesAndFilesShowsWhatEachSelects)
{
    THTMLPicture picture;
    LoadBytes(picture, FixtureBytes("three-frames.gif"));
    TBitmap bitmap(30, 20);
    // Repaints white before every draw, so a pixel left by an earlier frame cannot pass the colour
    // check.
    const auto shows = [&](TColor colour, int x, int y) {
        bitmap.Canvas().Brush().SetColor(clWhite);
        bitmap.Canvas().FillRect({0, 0, 30, 20});
        bitmap.Canvas().Draw(0, 0, picture);
        return bitmap.Pixel(x, y) == colour;
    };
    // The second round repeats selections that were already decoded once. The shared decoding must
    // give the same pixels, offsets and failures as the first round.
    for (int round = 0; round < 2; ++round) {
        picture.SetFrame(3);
        EXPECT_TRUE(shows(clBlue, 16, 7));
        // Frames 4 and 5 cut to the same header. Each must still raise and leave Width at 0, even
        // though the failure was seen a moment before.
        EXPECT_THROW(picture.SetFrame(4), Exception);
        EXPECT_EQ(picture.Width(), 0);
        EXPECT_THROW(picture.SetFrame(5), Exception); // the same header: the same failure
        EXPECT_EQ(picture.Width(), 0);
        // Frames 0 and 1 show the whole file, with red at (2, 2) and no offset. Frame 2 shows lime
        // at (8, 9) with FrameLeft 5.
        picture.SetFrame(0);
        EXPECT_TRUE(shows(clRed, 2, 2));
        EXPECT_EQ(picture.FrameLeft(), 0);
        picture.SetFrame(2);
        EXPECT_TRUE(shows(clLime, 8, 9));
        EXPECT_EQ(picture.FrameLeft(), 5);
        picture.SetFrame(1);
        EXPECT_TRUE(shows(clRed, 2, 2));
    }

    // New bytes at the same frame are decoded afresh, and so are bytes after the
    // picture was emptied or after a failure.
    LoadBytes(picture, FixtureBytes("one-frame-20x20.gif"));
    // The frame is still 1 from the loop, yet the width is the new file's 20 and not the cached
    // 30.
    EXPECT_EQ(picture.Width(), 20);
    picture.Assign(nullptr);
    EXPECT_EQ(picture.Width(), 0);
    // Emptied at another frame, it holds the geometry of no picture.
    LoadBytes(picture, FixtureBytes("three-frames.gif"));
    picture.SetFrame(3);
    // A nonzero offset is needed here so that the all-zero checks after emptying show a real
    // reset.
    ASSERT_NE(picture.FrameLeft() + picture.FrameTop(), 0);
    picture.Assign(nullptr);
    // Emptying returns Frame to 1 and zeroes every geometry value, including the frame and screen
    // sizes.
    EXPECT_EQ(picture.Frame(), 1);
    for (const int value :
        {int{picture.FrameLeft()}, int{picture.FrameTop()}, int{picture.FrameWidth()}, int{picture.FrameHeight()},
            int{picture.ScreenWidth()}, int{picture.ScreenHeight()}, picture.Width(), picture.Height()})
        EXPECT_EQ(value, 0);
    // Assign from another picture decodes the copied bytes: width 30.
    THTMLPicture source;
    LoadBytes(source, FixtureBytes("three-frames.gif"));
    picture.Assign(&source);
    EXPECT_EQ(picture.Width(), 30);
    // After the failed load, reloading the same GIF bytes draws red again, so the failure did not
    // stick to the picture.
    EXPECT_THROW(LoadBytes(picture, FixtureBytes("not-an-image.bin")), Exception);
    EXPECT_EQ(picture.Width(), 0);
    LoadBytes(picture, FixtureBytes("three-frames.gif"));
    EXPECT_TRUE(shows(clRed, 2, 2));
}

// A 40-byte GIF whose logical screen, 65284 x 192, is what the decoder fills
// for each frame: a quarter second each time, so frames showing the same bytes
// are decoded once. The results are those of decoding every time.
TEST(HTMLPicture, TinyGifWithAWideScreenShowsItsFramesAsBefore)
{
    const std::vector<std::uint8_t> bytes = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0xff, 0xc0, 0x00, 0x80, 0x00,
        0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44};
    THTMLPicture picture;
    LoadBytes(picture, bytes);
    EXPECT_EQ(picture.FrameCount(), 1);
    // Frames 0 and 1 select the same bytes, so the second and third passes reuse the first
    // decoding. Each pass must still report the full 65284 x 192 screen.
    for (const int frame : {1, 0, 1}) {
        picture.SetFrame(frame);
        EXPECT_EQ(picture.Width(), 65284);
        EXPECT_EQ(picture.Height(), 192);
    }
    // Frame 2 leaves no image in a one-frame file and raises. Going back to frame 1 afterwards
    // decodes again at full width.
    EXPECT_THROW(picture.SetFrame(2), Exception); // no frame left
    picture.SetFrame(1);
    EXPECT_EQ(picture.Width(), 65284);
}

// With no bytes held, SetFrame only records the number: Frame reads 3 and no event fires.
TEST(HTMLPicture, FrameWriteWithoutBytesOnlyStoresTheValue)
{
    THTMLPicture picture;
    int changes = 0;
    picture.OnFrameChange = [&](TObject*) { ++changes; };
    picture.SetFrame(3);
    EXPECT_EQ(picture.Frame(), 3);
    EXPECT_EQ(changes, 0);
}

// IsGIF rejects the gif8 fixture. Loading it raises, and FrameCount stays -1 because the bytes
// were never taken as a GIF.
TEST(HTMLPicture, FourBytesGif8AreNoGif)
{
    EXPECT_FALSE(IsGIF(FixtureBytes("gif8.bin")));
    THTMLPicture picture;
    EXPECT_THROW(LoadBytes(picture, FixtureBytes("gif8.bin")), Exception);
    EXPECT_EQ(picture.FrameCount(), -1);
}

// The exact message text is checked. OnChange counts notifications, and the load must not fire it.
TEST(HTMLPicture, BytesThatAreNoImageRaiseTheInvalidFormatMessage)
{
    THTMLPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    try {
        LoadBytes(picture, FixtureBytes("not-an-image.bin"));
        FAIL() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Could not load image. Invalid format");
    }
    // The failed bytes are still held, so the picture is not Empty. Its width is 0 and drawing
    // paints nothing.
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(changes, 0);
    TBitmap bitmap(10, 10);
    picture.Draw(bitmap.Canvas(), {0, 0, 10, 10});
    EXPECT_EQ(bitmap.Pixel(5, 5), clWhite);
}

// LoadFromFile swallows every failure, whether a missing file, undecodable bytes or an empty name.
// The picture stays Empty and OnChange never fires. Only the successful load below fires OnChange,
// exactly once.
TEST(HTMLPicture, LoadFromFileNeverRaises)
{
    for (const char* name : {"missing.gif", "not-an-image.bin", ""}) {
        THTMLPicture picture;
        int changes = 0;
        picture.OnChange = [&](TObject*) { ++changes; };
        EXPECT_NO_THROW(picture.LoadFromFile(FixturePath(name)));
        EXPECT_TRUE(picture.Empty()) << name;
        EXPECT_EQ(changes, 0) << name;
    }
    THTMLPicture directory; // not a regular file
    directory.LoadFromFile(FixturePath(""));
    EXPECT_TRUE(directory.Empty());

    THTMLPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadFromFile(FixturePath("one-frame-20x20.gif"));
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(changes, 1);
}

// LoadFromStream reads the whole stream from its start even though the position is halfway.
// SaveToStream writes at the stream's current position.
TEST(HTMLPicture, StreamsAreReadWholeAndWrittenByteForByte)
{
    const auto bytes = FixtureBytes("one-frame-20x20.gif");
    TMemoryStream in(bytes);
    in.SetPosition(bytes.size() / 2); // the position is not honoured
    THTMLPicture picture;
    picture.LoadFromStream(&in);
    EXPECT_EQ(picture.ImageData(), bytes);

    // The stream holds 1, 2, 3 at position 1, so the save overwrites 2 and 3 and runs on. Bytes
    // from index 1 onward then equal the GIF, and the leading 1 is kept.
    TMemoryStream out;
    out.WriteBytes(std::vector<std::uint8_t>{1, 2, 3});
    out.SetPosition(1);
    picture.SaveToStream(&out);
    EXPECT_EQ(std::vector<std::uint8_t>(out.Bytes().begin() + 1, out.Bytes().end()), bytes);

    picture.LoadFromStream(nullptr); // ignored
    picture.SaveToStream(nullptr);
    EXPECT_EQ(picture.ImageData(), bytes);

    // A GIF after another GIF counts the new file's frames.
    LoadBytes(picture, FixtureBytes("three-frames.gif"));
    // The count comes from the new file (3), not from the earlier one-frame GIF.
    EXPECT_EQ(picture.FrameCount(), 3);
}

// Assign copies only the bytes: Frame goes back to 1, Stretch stays false, and OnChange fires
// once. Assign(nullptr) empties the picture, its bytes and its width.
TEST(HTMLPicture, AssignCopiesBytesFromPicturesOnly)
{
    THTMLPicture source;
    LoadBytes(source, FixtureBytes("three-frames.gif"));
    source.SetFrame(2);
    source.SetStretch(true);

    THTMLPicture copy;
    int changes = 0;
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(&source);
    EXPECT_EQ(copy.ImageData(), source.ImageData());
    EXPECT_EQ(copy.Frame(), 1); // Frame and Stretch are not copied
    EXPECT_FALSE(copy.Stretch());
    EXPECT_EQ(changes, 1);

    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(copy.ImageData().empty());
    EXPECT_EQ(copy.Width(), 0);

    TStringList other; // not a graphic: nothing happens, nothing is raised
    THTMLPicture kept;
    LoadBytes(kept, FixtureBytes("one-frame-20x20.gif"));
    EXPECT_NO_THROW(kept.Assign(&other));
    EXPECT_TRUE(kept.Empty());
}

// Bytes that do not decode are replaced or cleared like any others.
TEST(HTMLPicture, AssignReplacesBytesThatDoNotDecode)
{
    THTMLPicture good;
    LoadBytes(good, FixtureBytes("one-frame-20x20.gif"));
    // Each pass starts from a picture whose bytes failed to decode. Assign, with nullptr or with a
    // good picture, must not raise, fires OnFrameChange once and resets Frame to 1. Empty,
    // ImageData and Width then follow the source, for example width 20 from the good picture or 0
    // when cleared.
    for (const bool clear : {true, false}) {
        THTMLPicture picture;
        EXPECT_THROW(LoadBytes(picture, FixtureBytes("not-an-image.bin")), Exception);
        int frameChanges = 0;
        picture.OnFrameChange = [&](TObject*) { ++frameChanges; };
        EXPECT_NO_THROW(picture.Assign(clear ? nullptr : &good));
        EXPECT_EQ(frameChanges, 1);
        EXPECT_EQ(picture.Frame(), 1);
        EXPECT_EQ(picture.Empty(), clear);
        EXPECT_EQ(picture.ImageData(), clear ? std::vector<std::uint8_t>{} : good.ImageData());
        EXPECT_EQ(picture.Width(), clear ? 0 : 20);
    }
}

// StretchDraw scales the 20 x 20 image to fill 40 x 40 whatever the Stretch flag says: the far
// corner (39, 39) is red and every pixel matches.
TEST(HTMLPicture, StretchDoesNotChangeDrawing)
{
    THTMLPicture picture;
    LoadBytes(picture, FixtureBytes("one-frame-20x20.gif"));
    TBitmap plain(40, 40);
    plain.Canvas().StretchDraw({0, 0, 40, 40}, picture);
    picture.SetStretch(true);
    TBitmap stretched(40, 40);
    stretched.Canvas().StretchDraw({0, 0, 40, 40}, picture);
    EXPECT_EQ(plain.Pixel(39, 39), clRed); // fills the rectangle
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(plain.Pixel(x, y), stretched.Pixel(x, y));
}

TEST(DecodedImage, IconChoiceIsThe32PixelImageOfDeepestColourElseTheLargest)
{
    // Builds an icon directory of six header bytes with the entry count at index 4. Each entry
    // adds 16 bytes, with width at 0, height at 1, bit depth at 6 and the rest zero. Width and
    // height are cut to one byte, so 256 cannot be written and 0 stands for it.
    auto directory = [](std::vector<std::array<int, 3>> entries) { // width, height, bits
        std::vector<std::uint8_t> b = {0, 0, 1, 0, static_cast<std::uint8_t>(entries.size()), 0};
        for (auto [w, h, bits] : entries) {
            const std::uint8_t e[16] = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h), 0, 0, 1, 0,
                static_cast<std::uint8_t>(bits), 0};
            b.insert(b.end(), e, e + 16);
        }
        return b;
    };
    // The first directory has two 32 x 32 entries, so the 8-bit one at index 2 beats the 4-bit one
    // at index 1. The second has no 32-pixel entry, so the largest, 48 x 48 at index 1, wins.
    EXPECT_EQ(ChooseIconImage(directory({{16, 16, 32}, {32, 32, 4}, {32, 32, 8}, {48, 48, 32}})), 2);
    EXPECT_EQ(ChooseIconImage(directory({{16, 16, 32}, {48, 48, 4}, {24, 24, 32}})), 1);
    // A width of 0 counts as 256, so index 0 beats 48 x 48.
    EXPECT_EQ(ChooseIconImage(directory({{0, 0, 32}, {48, 48, 32}})), 0); // 0 means 256
    // Bytes that are not a directory, or a header promising 9 entries with none present, give -1.
    EXPECT_EQ(ChooseIconImage(FixtureBytes("gif8.bin")), -1);
    EXPECT_EQ(ChooseIconImage(std::vector<std::uint8_t>{0, 0, 1, 0, 9, 0}), -1); // entries missing
}

} // namespace
} // namespace htmlbtns
