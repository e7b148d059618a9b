/*
 * Checks where a THTMLRadioButton draws its glyph and caption for each button type and alignment,
 * and how the glyph looks in each state, by rendering the button and comparing pixels or bounding
 * boxes. The bitmap style is checked twice: its stored bitmaps against the drawing table, and the
 * rendered button against the same drawings. One test also saves a sheet of every style in every
 * state for a person to inspect. The looks fixture gives each test a button with an empty caption
 * on a 300 x 200 form.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLRadioButton.h"
#include "platform/RealInput.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/graphics/TransparentBitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

class RadioButtonLooks : public ::testing::Test {
protected:
    RadioButtonLooks()
    {
        form.SetBounds(0, 0, 300, 200);
        button = new THTMLRadioButton(&form);
        button->SetParent(&form);
        // An empty caption leaves the glyph as the only ink, so the bounding box of drawn pixels
        // is the glyph's.
        button->SetCaption("");
    }
    // clBtnFace is a system colour, so it is resolved to RGB before being compared with rendered
    // pixels.
    static TColor Background() { return ColorToRGB(clBtnFace); }

    TForm form{nullptr};
    THTMLRadioButton* button = nullptr;
};

TEST_F(RadioButtonLooks, GlyphsAndCaptionsStandWhereTheirGeometryPutsThem)
{
    // Ink is the glyph's box in client coordinates. The caption rectangle always runs from y 4 to
    // the full height, and only its horizontal span is tabulated.
    const struct {
        TButtonType Type;
        TLeftRight Alignment;
        TTextLayout Vertical;
        int Height;
        TRect Ink;
        int CaptionLeft, CaptionRight;
    } cases[] = {
        {btFlat, taLeftJustify, tlTop, 20, {0, 4, 13, 17}, 18, 98},
        {btFlat, taRightJustify, tlTop, 20, {85, 4, 98, 17}, 0, 80},
        {btFlat, taLeftJustify, tlCenter, 36, {0, 12, 13, 25}, 18, 98},
        {btFlat, taLeftJustify, tlBottom, 20, {0, 3, 13, 16}, 18, 98},
        {btBorland, taLeftJustify, tlTop, 20, {1, 4, 14, 17}, 17, 98},
        {btBorland, taRightJustify, tlTop, 20, {85, 4, 98, 17}, 0, 81},
        {btBorland, taLeftJustify, tlCenter, 36, {1, 12, 14, 25}, 17, 98},
        {btBorland, taLeftJustify, tlBottom, 20, {1, 4, 14, 17}, 17, 98},
        // The unchecked bitmap's drawing fills its rows 2-12 and columns 2-13.
        {btOrlix, taLeftJustify, tlTop, 20, {2, 4, 14, 15}, 18, 98},
        {btOrlix, taRightJustify, tlTop, 20, {83, 4, 95, 15}, 0, 80},
        {btOrlix, taLeftJustify, tlCenter, 36, {2, 12, 14, 23}, 18, 98},
        {btOrlix, taLeftJustify, tlBottom, 20, {2, 4, 14, 15}, 18, 98},
        {btOrlix, taCenter, tlTop, 20, {2, 4, 14, 15}, 18, 98}, // anything but right is left
    };
    for (const auto& c : cases) {
        // Example: flat, left, top, 20 high puts the glyph at x 0 to 13, y 4 to 17, and the
        // caption from 18 to the width 98. Right-justified moves the glyph to 85 to 98, that is 98
        // minus 13, and the caption to 0 to 80.
        button->SetBounds(0, 0, 98, c.Height);
        button->SetButtonType(c.Type);
        button->SetAlignment(c.Alignment);
        button->SetButtonVertAlign(c.Vertical);
        // The failure label joins the type's enum name with the numeric alignment and vertical
        // alignment.
        const std::string what = std::string(EnumNames(c.Type)[static_cast<int>(c.Type)]) + " "
            + std::to_string(static_cast<int>(c.Alignment)) + " " + std::to_string(static_cast<int>(c.Vertical));
        EXPECT_EQ(InkBox(Rendered(*button), button->ClientRect(), Background()), c.Ink) << what;
        EXPECT_EQ(button->Layout().Caption, (TRect{c.CaptionLeft, 4, c.CaptionRight, c.Height})) << what;
    }
    // The style's own frame stays inside its 13 x 13 square.
    button->SetBounds(0, 0, 98, 20);
    // Only bounds are asserted for this style, not exact pixels: its ink must be non-empty and
    // stay within x 0 to 13 and y 4 to 17.
    button->SetButtonType(btClassic);
    button->SetAlignment(taLeftJustify);
    button->SetButtonVertAlign(tlTop);
    const TRect ink = InkBox(Rendered(*button), button->ClientRect(), Background());
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, 0);
    EXPECT_GE(ink.Top, 4);
    EXPECT_LE(ink.Right, 13);
    EXPECT_LE(ink.Bottom, 17);
}

// The bitmaps' drawings, rows 2-12 and columns 2-13; letters as for the check
// box's, and O olive.
constexpr const char* kOrlixTable = R"(
 2 ....KKKK.... ....KKKK.... ....GGGG.... ....GGGG....
 3 ..KKWWWSKK.. ..KKWWWSKK.. ..GGWWWSGG.. ..GGWWWSGG..
 4 .KWWSSSSSSK. .KWWSSSSSSK. .GWWSSSSSSG. .GWWGSGSGSG.
 5 .KWSSGGSSSK. .KWSSSSSSSK. .GWSSGGSSSG. .GWGSGSGSSG.
 6 KWSSGKKGSSSK KWSSSSSSSSSK GWSSOOOOSSSG GWGSGSGSGSSG
 7 KWSSKKKKSSSK KWSSSSSSSSSK GWSSOOOOSSSG GWSGSGSGSGSG
 8 KWSSGKKGSSSK KWSSSSSSSSSK GWSSOOOOSSSG GWGSGSGSGSSG
 9 .KSSSGGSSSK. .KSSSSSSSSK. .GSSSGGSSSG. .GSGSGSGSSG.
10 .KSSSSSSSSK. .KSSSSSSSSK. .GSSSSSSSSG. .GSSGSGSGSG.
11 ..KKSSSSKK.. ..KKSSSSKK.. ..GGSSSSGG.. ..GGSGSSGG..
12 ....KKKK.... ....KKKK.... ....GGGG.... ....GGGG....
)";
// Resource names in the order of the table's four drawings. The rendering test below maps checked
// and enabled states to them: 01 checked, 02 unchecked, 03 checked and disabled, 04 unchecked and
// disabled.
constexpr const char* kOrlixNames[] = {"RAD01", "RAD02", "RAD03", "RAD04"};

TEST(OrlixRadioBitmaps, AreProgramResourcesWithExactlyTheirPixels)
{
    // Each bitmap must exist as a program resource, be 16 x 16, and match its drawing pixel for
    // pixel.
    for (const auto& [name, drawing] : GlyphDrawings(kOrlixTable, kOrlixNames, 16, 2)) {
        TTransparentBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromResourceName(name)) << name;
        ASSERT_EQ(bitmap.Width(), 16);
        ASSERT_EQ(bitmap.Height(), 16);
        // Magenta is both the transparent colour and the expected colour of the undrawn pixels
        // here. When rendered, those same pixels must show the face colour instead, because
        // magenta is left out.
        EXPECT_EQ(bitmap.TransparentColor(), kMagenta);
        ExpectDrawing(
            drawing, kMagenta, [&](int x, int y) { return bitmap.Pixel(x, y); }, name);
    }
}

TEST_F(RadioButtonLooks, OrlixGlyphShowsTheBitmapOfItsStateWithMagentaLeftOut)
{
    const auto drawings = GlyphDrawings(kOrlixTable, kOrlixNames, 16, 2);
    const struct {
        bool Checked;
        bool Enabled;
        const char* Bitmap;
    } cases[] = {{true, true, "RAD01"}, {false, true, "RAD02"}, {true, false, "RAD03"}, {false, false, "RAD04"}};
    form.Show();
    button->SetButtonType(btOrlix);
    button->SetBounds(0, 0, 98, 36);
    button->SetButtonVertAlign(tlCenter); // the bitmap's top at 10
    for (const auto& c : cases) {
        button->SetChecked(c.Checked);
        button->SetEnabled(c.Enabled);
        const QImage image = Rendered(*button);
        // The bitmap's top row lands at image row 10, so drawing row y is read at 10 + y.
        ExpectDrawing(
            drawings.at(c.Bitmap), Background(), [&](int x, int y) { return PixelAt(image, x, 10 + y); }, c.Bitmap);
    }
}

TEST_F(RadioButtonLooks, BorlandGlyphIsADiamondWithADot)
{
    // System colours are resolved once, so the probes compare plain RGB values.
    const TColor face = ColorToRGB(clBtnFace);
    const TColor light = ColorToRGB(clBtnHighlight);
    const TColor dark = ColorToRGB(clBtnShadow);
    struct Probe {
        int X, Y; // from the square's corner (1, 4)
        TColor Color;
    };
    // Probes lie on a diamond inside the 13-pixel square, with its corners at the middles of the
    // edges and its centre at (6, 6). Raised has light left edges and dark right edges. Checked
    // swaps the two and paints a dot in CheckColor around the centre, with face colour just
    // outside it. Pressed shows a black outline. Disabled draws the dot grey.
    const struct {
        const char* What;
        bool Checked;
        bool Down;
        bool Enabled;
        std::vector<Probe> Probes;
    } cases[] = {
        {"raised", false, false, true,
            {{6, 0, light}, {3, 3, light}, {0, 6, light}, {3, 9, light}, {6, 12, dark}, {9, 9, dark}, {12, 6, dark},
                {9, 3, dark}, {6, 6, face}}},
        {"sunken, dotted", true, false, true,
            {{3, 3, dark}, {3, 9, dark}, {9, 9, light}, {9, 3, light}, {6, 6, clRed}, {4, 6, clRed}, {8, 6, clRed},
                {6, 4, clRed}, {6, 8, clRed}, {5, 5, clRed}, {7, 7, clRed}, {3, 6, face}, {6, 3, face}, {4, 5, face},
                {8, 8, face}}},
        {"pressed", false, true, true,
            {{6, 0, clBlack}, {6, 1, clBlack}, {3, 4, clBlack}, {12, 6, clBlack}, {11, 6, clBlack}, {6, 6, face}}},
        {"dotted, disabled", true, false, false, {{6, 6, clGray}, {4, 6, clGray}}},
    };
    form.Show();
    button->SetButtonType(btBorland);
    button->SetCheckColor(clRed);
    for (const auto& c : cases) {
        button->SetChecked(c.Checked);
        // Down is set on every case so that the pressed look does not carry into the cases after
        // it.
        button->SetDown(c.Down);
        button->SetEnabled(c.Enabled);
        const QImage image = Rendered(*button);
        for (const Probe& p : c.Probes)
            EXPECT_EQ(PixelAt(image, 1 + p.X, 4 + p.Y), p.Color) << c.What << " at " << p.X << "," << p.Y;
    }
}

TEST_F(RadioButtonLooks, StandardFramesShowCheckedAndInactive)
{
    form.Show();
    const TRect glyph{0, 4, 13, 17};
    for (TButtonType type : {btClassic, btFlat}) {
        button->SetButtonType(type);
        // Each state renders the whole button but keeps only the glyph square, so the four images
        // differ only where the glyph does.
        auto look = [&](bool checked, bool enabled) {
            button->SetChecked(checked);
            button->SetEnabled(enabled);
            return Crop(Rendered(*button), glyph);
        };
        const QImage unchecked = look(false, true);
        const QImage checked = look(true, true);
        const QImage inactive = look(false, false);
        const QImage inactiveChecked = look(true, false);
        // For these two styles only differences are asserted: checking must change the picture
        // whether enabled or not, and disabling must change it whether checked or not.
        EXPECT_NE(checked, unchecked);
        EXPECT_NE(inactive, unchecked);
        EXPECT_NE(inactiveChecked, inactive);
        EXPECT_NE(inactiveChecked, checked);
    }
    // The flat frame: a thin round outline, a dot in the text colour, grey when
    // inactive.
    button->SetButtonType(btFlat);
    button->SetEnabled(true);
    button->SetChecked(true);
    const QImage flat = Rendered(*button);
    // Points are relative to the square at (0, 4). (6, 4) is the top of the circle, (0, 10) its
    // left edge, (6, 10) the dot at the centre, and (2, 10) the inside between outline and dot.
    EXPECT_EQ(PixelAt(flat, 6, 4), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(flat, 0, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(flat, 0, 4), Background()) << "round: the corner is not drawn";
    EXPECT_EQ(PixelAt(flat, 6, 10), ColorToRGB(clWindowText));
    EXPECT_EQ(PixelAt(flat, 2, 10), ColorToRGB(clWindow));
    button->SetEnabled(false);
    // Disabled, the dot takes the shadow colour and the inside takes the face colour.
    EXPECT_EQ(PixelAt(Rendered(*button), 6, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(Rendered(*button), 2, 10), ColorToRGB(clBtnFace));
}

// Every style (a column each) in every state (a row each) on one sheet, three
// times the size, for a person to look at: build/radiobutton-styles.png.
TEST(RadioButtonSheet, EveryStyleInEveryState)
{
    TForm form(nullptr);
    constexpr int kCellWidth = 150;
    constexpr int kCellHeight = 26;
    const TButtonType styles[] = {btClassic, btBorland, btFlat, btOrlix};
    const struct {
        bool Checked;
        bool Enabled;
        bool Down;
    } rows[] = {
        {false, true, false}, {true, true, false}, {false, true, true}, {false, false, false}, {true, false, false}};
    // With 5 rows the form is 600 x 130: four 150-wide columns by five 26-high rows.
    constexpr int kRows = static_cast<int>(std::size(rows));
    form.SetBounds(0, 0, kCellWidth * 4, kCellHeight * kRows);
    for (int row = 0; row < kRows; ++row) {
        // Each row its own parent, so that its checked buttons stay checked.
        auto* panel = new TCustomControl(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, row * kCellHeight, kCellWidth * 4, kCellHeight);
        for (int column = 0; column < 4; ++column) {
            auto* button = new THTMLRadioButton(&form);
            button->SetParent(panel);
            // Each button is inset 2 pixels into its cell and is 4 narrower and 2 shorter, leaving
            // gaps between cells on the sheet.
            button->SetBounds(column * kCellWidth + 2, 0, kCellWidth - 4, kCellHeight - 2);
            button->SetButtonType(styles[column]);
            button->SetCaption("&Radio <B>button</B> <A href=\"x\">link</A>");
            // A different group index in each column keeps the buttons sharing a row's panel from
            // unchecking one another.
            button->SetGroupIndex(static_cast<std::uint8_t>(column));
            button->SetChecked(rows[row].Checked);
            button->SetEnabled(rows[row].Enabled);
            button->SetDown(rows[row].Down);
            button->SetCheckColor(clNavy);
        }
    }
    ASSERT_TRUE(ShowActive(form.Widget()));
    const QImage sheet = Rendered(form);
    // Fast transformation scales by repeating pixels, so each pixel of the saved sheet becomes a 3
    // x 3 block.
    sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QStringLiteral(HTMLBTNS_BUILD_DIR "/radiobutton-styles.png"));
    for (int column = 0; column < 4; ++column) {
        // Samples an 18 x 20 area from the cell's inset at the row's top. Row 0 is unchecked, row
        // 1 checked, and row 4 checked and disabled.
        auto glyph = [&](int row) { return sheet.copy(column * kCellWidth + 2, row * kCellHeight, 18, 20); };
        EXPECT_NE(glyph(0), glyph(1)) << "checked, style " << column;
        EXPECT_NE(glyph(1), glyph(4)) << "checked and disabled, style " << column;
    }
}

} // namespace
} // namespace htmlbtns::testing
