/*
 * Checks how a THTMLCheckBox paints by grabbing its widget into an RGB image and comparing pixels
 * or bounding boxes against expected values. The CheckBoxLooks fixture builds a form with one box
 * whose caption is emptied, so within the client rectangle only the glyph differs from Background.
 * PixelAt turns image pixels into TColor for comparison. The Orlix tests read the expected
 * drawings from the letter table through GlyphDrawings and compare them with ExpectDrawing, first
 * against the program resources and then against the painted control. The last test lays out every
 * style in every state on one sheet, saves it enlarged, and checks that checking and disabling
 * change every glyph.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/CheckBoxGlyph.h"
#include "controls/HTMLCheckBox.h"
#include "platform/Bitmap.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/graphics/TransparentBitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

class CheckBoxLooks : public ::testing::Test {
protected:
    CheckBoxLooks()
    {
        form.SetBounds(0, 0, 300, 200);
        box = new THTMLCheckBox(&form);
        box->SetParent(&form);
        // An empty caption leaves only the glyph to differ from the background, which is what
        // InkBox measures.
        box->SetCaption("");
    }
    // clBtnFace is a system colour; ColorToRGB gives the plain RGB that PixelAt returns from the
    // image.
    static TColor Background() { return ColorToRGB(clBtnFace); }

    TForm form{nullptr};
    THTMLCheckBox* box = nullptr;
};

// Ink rectangles have exclusive right and bottom edges. Classic glyphs are 13 wide, at 0..13 when
// left-aligned and 85..98 against the 98-wide box's right edge. Vertically, centring the 13-high
// glyph in 36 gives top 12, since (36 - 13) / 2 rounds up to 12. The Orlix drawing fills columns
// and rows 4-15 of its 20 x 20 bitmap, so centring puts the bitmap's top at (36 - 20) / 2 = 8 and
// the ink at 12..24.
TEST_F(CheckBoxLooks, GlyphsStandWhereTheirGeometryPutsThem)
{
    const struct {
        TButtonType Type;
        TLeftRight Alignment;
        TTextLayout Vertical;
        int Height;
        TRect Ink;
    } cases[] = {
        {btClassic, taLeftJustify, tlTop, 20, {0, 4, 13, 17}},
        {btClassic, taRightJustify, tlTop, 20, {85, 4, 98, 17}},
        {btClassic, taLeftJustify, tlCenter, 36, {0, 12, 13, 25}},
        {btClassic, taLeftJustify, tlBottom, 20, {0, 3, 13, 16}},
        {btFlat, taRightJustify, tlBottom, 20, {85, 3, 98, 16}},
        {btBorland, taLeftJustify, tlTop, 20, {1, 4, 14, 17}},
        {btBorland, taRightJustify, tlTop, 20, {85, 4, 98, 17}},
        {btBorland, taLeftJustify, tlCenter, 36, {1, 12, 14, 25}},
        {btBorland, taLeftJustify, tlBottom, 20, {1, 4, 14, 17}},
        // The unchecked bitmap's drawing fills its rows 4-15 and columns 4-15.
        {btOrlix, taLeftJustify, tlTop, 20, {4, 4, 16, 16}},
        {btOrlix, taRightJustify, tlTop, 20, {81, 4, 93, 16}},
        {btOrlix, taLeftJustify, tlCenter, 36, {4, 12, 16, 24}},
        {btOrlix, taLeftJustify, tlBottom, 20, {4, 4, 16, 16}},
    };
    for (const auto& c : cases) {
        box->SetBounds(0, 0, 98, c.Height);
        box->SetButtonType(c.Type);
        box->SetAlignment(c.Alignment);
        box->SetButtonVertAlign(c.Vertical);
        const QImage image = Rendered(*box);
        // InkBox searches only the client rectangle, and the failure message names the button type
        // through EnumNames.
        EXPECT_EQ(InkBox(image, box->ClientRect(), Background()), c.Ink)
            << EnumNames(c.Type)[static_cast<int>(c.Type)] << " " << static_cast<int>(c.Alignment) << " "
            << static_cast<int>(c.Vertical);
    }
}

// The bitmaps' drawings, rows 4-15 and columns 4-16; K black, W white,
// S silver, G grey, "." transparent magenta, as everywhere outside the block.
constexpr const char* kOrlixTable = R"(
 4 KKKKKKKKKKKK. KKKKKKKKKKKK. GGGGGGGGGGGG. GGGGGGGGGGGG.
 5 KWWWWWWWWWSKK KWWWWWWWWWSK. GWWWWWWWWWSGG GWWWWWWWWWSG.
 6 KWSSSSSSSSKKG KWSSSSSSSSGK. GWGSGSGSGSGGG GWGSGSGSGSGG.
 7 KWSSSSSSSKKK. KWSSSSSSSSGK. GWSGSGSGSGGG. GWSGSGSGSGGG.
 8 KWSSSSSGKKGK. KWSSSSSSSSGK. GWSSGSGSGGGG. GWGSGSGSGSGG.
 9 KWKKSSSKKGGK. KWSSSSSSSSGK. GWGGSGSGGGGG. GWSGSGSGSGGG.
10 KWSKKSKKGSGK. KWSSSSSSSSGK. GWSGGSGGGSGG. GWGSGSGSGSGG.
11 KWSSKKKGSSGK. KWSSSSSSSSGK. GWSSGGGGSSGG. GWSGSGSGSGGG.
12 KWSSSKGSSSGK. KWSSSSSSSSGK. GWGSSGGSSGGG. GWGSGSGSGSGG.
13 KWSSSGSSSSGK. KWSSSSSSSSGK. GWSGSGSSGSGG. GWSGSGSGSGGG.
14 KSGGGGGGGGGK. KSGGGGGGGGGK. GSGGGGGGGGGG. GSGGGGGGGGGG.
15 KKKKKKKKKKKK. KKKKKKKKKKKK. GGGGGGGGGGGG. GGGGGGGGGGGG.
)";
// The names follow the table's four column groups from left to right, so CHK01 takes the first
// group of each row.
constexpr const char* kOrlixNames[] = {"CHK01", "CHK02", "CHK03", "CHK04"};

// Each bitmap as 20 rows of 20 letters.
std::map<std::string, Drawing> OrlixDrawings() { return GlyphDrawings(kOrlixTable, kOrlixNames, 20, 4); }

TEST(OrlixBitmaps, AreProgramResourcesWithExactlyTheirPixels)
{
    // Each bitmap must load by name, be 20 x 20 with magenta as its transparent colour, and match
    // its drawing exactly. Because "." maps to kMagenta here, the transparent pixels must really
    // be magenta in the resource.
    for (const auto& [name, drawing] : OrlixDrawings()) {
        TTransparentBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromResourceName(name)) << name;
        ASSERT_EQ(bitmap.Width(), 20);
        ASSERT_EQ(bitmap.Height(), 20);
        EXPECT_EQ(bitmap.TransparentColor(), kMagenta);
        ExpectDrawing(
            drawing, kMagenta, [&](int x, int y) { return bitmap.Pixel(x, y); }, name);
    }
    // A name with no resource makes LoadFromResourceName return false and leaves the bitmap empty.
    TTransparentBitmap missing;
    EXPECT_FALSE(missing.LoadFromResourceName("CHK99"));
    EXPECT_TRUE(missing.Empty());
}

// cbGrayed shows the same bitmap as cbUnchecked, and disabling switches to CHK03 and CHK04. The
// "." pixels are expected in Background, not magenta, so the transparent colour must not be
// painted.
TEST_F(CheckBoxLooks, OrlixGlyphShowsTheBitmapOfItsStateWithMagentaLeftOut)
{
    const auto drawings = OrlixDrawings();
    const struct {
        TCheckBoxState State;
        bool Enabled;
        const char* Bitmap;
    } cases[] = {
        {cbChecked, true, "CHK01"},
        {cbUnchecked, true, "CHK02"},
        {cbGrayed, true, "CHK02"},
        {cbChecked, false, "CHK03"},
        {cbUnchecked, false, "CHK04"},
        {cbGrayed, false, "CHK04"},
    };
    box->SetButtonType(btOrlix);
    box->SetBounds(0, 0, 98, 36);
    // Left-justified, the bitmap's left is at x 0, so the drawing's columns map straight onto
    // image columns and only rows shift by 8.
    box->SetButtonVertAlign(tlCenter); // the bitmap's top at 8
    for (const auto& c : cases) {
        box->SetState(c.State);
        box->SetEnabled(c.Enabled);
        const QImage image = Rendered(*box);
        ExpectDrawing(
            drawings.at(c.Bitmap), Background(), [&](int x, int y) { return PixelAt(image, x, 8 + y); }, c.Bitmap);
    }
}

TEST_F(CheckBoxLooks, BorlandGlyphIsDrawnWithLines)
{
    const TColor face = ColorToRGB(clBtnFace);
    const TColor light = ColorToRGB(clBtnHighlight);
    const TColor dark = ColorToRGB(clBtnShadow);
    // Probe offsets count from the square's top-left corner, which the fixture's default layout
    // puts at (1, 4).
    struct Probe {
        int X, Y; // from the square's corner (1, 4)
        TColor Color;
    };
    // With the probes, the raised square runs 0..12, since (13, 13) is background, while the
    // pressed one is black at (13, 13). The tick is drawn in CheckColor and in clGray when
    // disabled. The grayed pattern moves to different diagonal pixels when pressed.
    const struct {
        const char* What;
        TCheckBoxState State;
        bool Down;
        bool Enabled;
        std::vector<Probe> Probes;
    } cases[] = {
        {"raised", cbUnchecked, false, true,
            {{0, 0, light}, {0, 12, light}, {12, 0, dark}, {12, 12, dark}, {6, 6, face}, {13, 13, Background()}}},
        {"pressed", cbUnchecked, true, true, {{0, 0, clBlack}, {1, 1, clBlack}, {13, 13, clBlack}, {6, 6, face}}},
        {"ticked", cbChecked, false, true,
            {{2, 6, clRed}, {2, 9, clRed}, {2, 10, clRed}, {3, 5, clRed}, {6, 6, clRed}, {10, 3, clRed}, {2, 5, face},
                {11, 2, face}}},
        {"ticked, disabled", cbChecked, false, false, {{2, 6, clGray}, {6, 6, clGray}}},
        {"grayed", cbGrayed, false, true, {{2, 2, dark}, {5, 5, dark}, {10, 10, dark}, {11, 11, face}}},
        {"grayed, pressed", cbGrayed, true, true, {{2, 2, face}, {3, 3, dark}, {9, 9, dark}, {10, 10, face}}},
    };
    box->SetButtonType(btBorland);
    // A red CheckColor keeps tick pixels apart from the black and grey of the frame.
    box->SetCheckColor(clRed);
    for (const auto& c : cases) {
        box->SetState(c.State);
        box->SetDown(c.Down);
        box->SetEnabled(c.Enabled);
        const QImage image = Rendered(*box);
        for (const Probe& p : c.Probes)
            EXPECT_EQ(PixelAt(image, 1 + p.X, 4 + p.Y), p.Color) << c.What << " at " << p.X << "," << p.Y;
    }
}

// For both standard frames, a grayed box crops to exactly the disabled unchecked glyph, while
// checking or disabling each changes the crop. The crop {0, 4, 13, 17} is the left, top-aligned
// glyph measured in the geometry test.
TEST_F(CheckBoxLooks, StandardFramesShowGrayedAsInactiveAndEmpty)
{
    const TRect glyph{0, 4, 13, 17};
    for (TButtonType type : {btClassic, btFlat}) {
        box->SetButtonType(type);
        auto look = [&](TCheckBoxState state, bool enabled) {
            box->SetState(state);
            box->SetEnabled(enabled);
            return Crop(Rendered(*box), glyph);
        };
        const QImage unchecked = look(cbUnchecked, true);
        const QImage checked = look(cbChecked, true);
        const QImage grayed = look(cbGrayed, true);
        const QImage inactive = look(cbUnchecked, false);
        const QImage inactiveChecked = look(cbChecked, false);
        EXPECT_NE(checked, unchecked);
        EXPECT_NE(inactive, unchecked);
        EXPECT_EQ(grayed, inactive) << "grayed is the inactive, empty frame";
        EXPECT_NE(inactiveChecked, inactive);
    }
    // The flat frame: a thin outline, a tick in the text colour, grey when inactive.
    box->SetButtonType(btFlat);
    box->SetEnabled(true);
    box->SetState(cbChecked);
    const QImage flat = Rendered(*box);
    // The outline's corners (0, 4) and (12, 16) are in clBtnShadow, the tick at (6, 10) is in
    // clWindowText, and the inside at (2, 10) is in clWindow.
    EXPECT_EQ(PixelAt(flat, 0, 4), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(flat, 12, 16), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(flat, 6, 10), ColorToRGB(clWindowText));
    EXPECT_EQ(PixelAt(flat, 2, 10), ColorToRGB(clWindow));
    box->SetEnabled(false);
    EXPECT_EQ(PixelAt(Rendered(*box), 6, 10), ColorToRGB(clBtnShadow));
}

// Enabled, the caption has text darker than grey, no pure white, and the anchor in blue. Disabled,
// nothing is darker than grey and no blue remains, and a white copy is drawn one pixel right of
// and below the grey.
TEST_F(CheckBoxLooks, DisabledCaptionIsEngravedAnchorsToo)
{
    box->SetBounds(0, 0, 120, 24);
    box->SetCaption("lll <A href=\"x\">lll</A>");
    const TRect caption = box->Layout().Caption;
    // Counts exact matches only, so smoothed edge pixels of another shade do not count.
    auto count = [&](const QImage& image, TColor color) {
        int n = 0;
        for (int y = caption.Top; y < caption.Bottom; ++y)
            for (int x = caption.Left; x < caption.Right; ++x)
                n += PixelAt(image, x, y) == color;
        return n;
    };
    // Text is smoothed: its pixels run from the ink's colour to the background's.
    auto inkBox = [&](const QImage& image, auto isInk) {
        TRect ink{caption.Right, caption.Bottom, caption.Left, caption.Top};
        for (int y = caption.Top; y < caption.Bottom; ++y)
            for (int x = caption.Left; x < caption.Right; ++x)
                if (isInk(PixelAt(image, x, y)))
                    ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                        std::max(ink.Bottom, y + 1)};
        return ink;
    };
    // Only the red channel is compared; for the greys and black used here all three channels are
    // equal.
    auto darkerThanGrey = [](TColor c) { return GetRValue(c) < GetRValue(clGray); };
    auto white = [](TColor c) { return c == clWhite; };
    // clBlue's red channel is 0, so it would pass the <= 0xB0 test and has to be excluded by name.
    auto greyText = [](TColor c) { return GetRValue(c) <= 0xB0 && c != clBlue; };

    const QImage enabled = Rendered(*box);
    EXPECT_FALSE(inkBox(enabled, darkerThanGrey).IsEmpty()) << "the text in the font's colour";
    EXPECT_TRUE(inkBox(enabled, white).IsEmpty());
    EXPECT_GT(count(enabled, clBlue), 0) << "the anchor in URLColor";

    box->SetEnabled(false);
    const QImage disabled = Rendered(*box);
    EXPECT_TRUE(inkBox(disabled, darkerThanGrey).IsEmpty()) << "grey at the darkest";
    EXPECT_EQ(count(disabled, clBlue), 0) << "the anchor is grey and white as well";
    // White one pixel right of and below the grey drawn over it.
    const TRect grey = inkBox(disabled, greyText);
    const TRect whiteBox = inkBox(disabled, white);
    ASSERT_FALSE(grey.IsEmpty());
    // Only the right and bottom edges are compared exactly; for the left edge the test asks only
    // that the white begins right of the grey.
    EXPECT_EQ(whiteBox.Right, grey.Right + 1);
    EXPECT_EQ(whiteBox.Bottom, grey.Bottom + 1);
    EXPECT_GT(whiteBox.Left, grey.Left);
}

TEST_F(CheckBoxLooks, FocusRectangleEnclosesTheMeasuredCaption)
{
    box->SetBounds(0, 0, 160, 40);
    box->SetCaption("Two<BR>lines <B>here</B>");
    // A second box lets the test take the focus away, and the form is shown so focus can move at
    // all.
    auto* other = new THTMLCheckBox(&form);
    other->SetParent(&form);
    other->SetTop(100);
    ASSERT_TRUE(ShowActive(form.Widget()));
    for (const TLeftRight alignment : {taLeftJustify, taRightJustify}) {
        box->SetAlignment(alignment);
        // Moving the focus to other before each grab makes the first image truly unfocused even
        // after the previous alignment left the box focused.
        other->SetFocus();
        ASSERT_FALSE(box->HasFocus());
        const QImage unfocused = Rendered(*box);
        box->SetFocus();
        ASSERT_TRUE(box->HasFocus());
        const QImage focused = Rendered(*box);

        const TRect c = box->Layout().Caption;
        const MarkupResult measured = MeasuredCaption(*box);

        // The rectangle of every pixel that focusing changed must equal the caption's top-left
        // corner extended by the measured size, plus 3 across and 1 down.
        TRect changed{focused.width(), focused.height(), 0, 0};
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    changed = {std::min(changed.Left, x), std::min(changed.Top, y), std::max(changed.Right, x + 1),
                        std::max(changed.Bottom, y + 1)};
        EXPECT_EQ(
            changed, (TRect{c.Left, c.Top, c.Left + measured.MeasuredWidth + 3, c.Top + measured.MeasuredHeight + 1}))
            << "alignment " << static_cast<int>(alignment);
        // The top edge's second pixel is unchanged, so the focus line skips pixels.
        EXPECT_EQ(unfocused.pixel(c.Left + 1, c.Top), focused.pixel(c.Left + 1, c.Top)) << "dotted";
    }
}

// Every style (a column each) in every state (a row each) on one sheet, three
// times the size, for a person to look at: build/checkbox-styles.png. Checking
// and disabling change every style's glyph.
TEST(CheckBoxSheet, EveryStyleInEveryState)
{
    TForm form(nullptr);
    constexpr int kCellWidth = 150;
    constexpr int kCellHeight = 26;
    const TButtonType styles[] = {btClassic, btBorland, btFlat, btOrlix};
    const struct {
        TCheckBoxState State;
        bool Enabled;
    } rows[] = {
        {cbUnchecked, true}, {cbChecked, true}, {cbGrayed, true}, {cbUnchecked, false}, {cbChecked, false},
        {cbGrayed, false}, {cbChecked, true}, // the last row focused
    };
    constexpr int kRows = static_cast<int>(std::size(rows));
    form.SetBounds(0, 0, kCellWidth * 4, kCellHeight * kRows);
    // Zero-initialised so every cell is set by the loop below before use.
    THTMLCheckBox* boxes[kRows][4] = {};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* box = new THTMLCheckBox(&form);
            box->SetParent(&form);
            // Each cell is inset 2 pixels on the left and 2 on the right, and is 2 pixels shorter
            // than the row, so neighbours do not touch.
            box->SetBounds(column * kCellWidth + 2, row * kCellHeight, kCellWidth - 4, kCellHeight - 2);
            box->SetButtonType(styles[column]);
            box->SetCaption("&Check <B>box</B> <A href=\"x\">link</A>");
            box->SetState(rows[row].State);
            box->SetEnabled(rows[row].Enabled);
            box->SetCheckColor(clNavy);
            boxes[row][column] = box;
        }
    ASSERT_TRUE(ShowActive(form.Widget()));
    // The whole form is grabbed once; the last row, meant to look focused, is not yet focused
    // here.
    QImage sheet = Rendered(form);
    // One control has the focus at a time: each is drawn into the sheet in turn.
    for (THTMLCheckBox* focused : boxes[kRows - 1]) {
        focused->SetFocus();
        QPainter(&sheet).drawImage(focused->Left(), focused->Top(), Rendered(*focused));
    }
    // FastTransformation scales by repeating pixels, so the enlarged sheet keeps single pixels
    // sharp. HTMLBTNS_BUILD_DIR is concatenated with the literal, so it must expand to a string
    // literal.
    sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QStringLiteral(HTMLBTNS_BUILD_DIR "/checkbox-styles.png"));

    for (int column = 0; column < 4; ++column) {
        auto glyph = [&](int row) {
            const THTMLCheckBox* box = boxes[row][column];
            // The glyph rectangle is in the box's coordinates; offsetting by the box's position
            // maps it onto the sheet.
            return Crop(sheet, box->Layout().Glyph.Offset(box->Left(), box->Top()));
        };
        // Row 0 is unchecked, row 1 checked, and row 4 checked and disabled, all from the rows
        // table.
        EXPECT_NE(glyph(0), glyph(1)) << "checked, style " << column;
        EXPECT_NE(glyph(1), glyph(4)) << "checked and disabled, style " << column;
    }
}

} // namespace
} // namespace htmlbtns::testing
