/*
 * Checks the pixels a push button paints in each state. IsInk sorts a colour by hue and InkOf
 * bounds the pixels of one ink, because smoothed caption text has no exact colour. The ButtonLooks
 * fixture shows a window where a second button holds the focus; tests then hover, press, focus or
 * set the default style of the first button and compare single pixels or ink rectangles between
 * renders. Press must be matched by Release, since the mouse stays down in between.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLButton.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace htmlbtns::testing {
namespace {

// Text is smoothed into the face, so caption tests look for pixels by hue.
enum class Ink { Red, Blue, Grey, White };

bool IsInk(TColor c, Ink ink)
{
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    switch (ink) {
    case Ink::Red: return r > 200 && g < 100 && b < 100;
    case Ink::Blue: return b > 200 && r < 100 && g < 100;
    // Grey needs a dark value and channels within 20 of each other: (128, 128, 128) is grey, (200,
    // 200, 200) is not, as red is 160 or more.
    case Ink::Grey: return r < 160 && std::abs(r - g) < 20 && std::abs(g - b) < 20;
    case Ink::White: return r > 240 && g > 240 && b > 240;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

// The smallest rectangle holding every pixel of that ink; empty when there is
// none.
TRect InkOf(const QImage& image, Ink ink)
{
    // The box starts inverted, Left at the width and Right at 0, so the first matching pixel sets
    // every side; one red pixel at (5, 3) gives {5, 3, 6, 4}.
    TRect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(PixelAt(image, x, y), ink)) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    // Right exceeds Left only after a match, so no match, or an image of zero width, gives the
    // empty rectangle.
    return box.Right > box.Left ? box : TRect{};
}

// A shown window with one push button 100 x 30 with an empty caption; a
// second button takes the focus so that the first one is neither focused nor
// the default.
class ButtonLooks : public ::testing::Test {
protected:
    ButtonLooks()
    {
        form.SetBounds(0, 0, 300, 200);
        button = new THTMLButton(&form);
        button->SetParent(&form);
        button->SetBounds(10, 10, 100, 30);
        button->SetCaption("");
        other = new THTMLButton(&form);
        other->SetParent(&form);
        other->SetBounds(10, 100, 100, 30);
        EXPECT_TRUE(ShowActive(form.Widget()));
        // With the focus on the other button, this one is neither focused nor drawn as default;
        // tests that need either set it themselves.
        other->SetFocus();
    }
    // Renders afresh on each call, so At pays for a full render per pixel and tests that read many
    // pixels keep one image.
    QImage Look() const { return Rendered(*button); }
    TColor At(int x, int y) const { return PixelAt(Look(), x, y); }
    // Pressed by the left button, held down until Release.
    void Press() const { RealInput(*button).Press({50, 15}); }
    void Release() const { RealInput(*button).Release({50, 15}); }
    // Moving to the centre of the 100 x 30 button makes Hovered true.
    void Hover() const { RealInput(*button).Move({50, 15}); }

    // System colours such as clBtnShadow are turned into RGB because rendered pixels hold RGB
    // values.
    static TColor Rgb(TColor c) { return ColorToRGB(c); }

    TForm form{nullptr};
    THTMLButton* button = nullptr;
    THTMLButton* other = nullptr;
};

TEST_F(ButtonLooks, FlatFaceInItsColoursWithOutlinesAndEdges)
{
    button->SetFlat(true);
    button->SetColor(clYellow);
    button->SetHoverColor(clAqua);
    button->SetDownColor(clLime);
    const TColor shadow = Rgb(clBtnShadow);

    const QImage normal = Look();
    // The flat face has a one-pixel outline in the shadow colour at both corners and its own
    // colour inside.
    EXPECT_EQ(PixelAt(normal, 0, 0), shadow);
    EXPECT_EQ(PixelAt(normal, 99, 29), shadow);
    EXPECT_EQ(PixelAt(normal, 1, 1), clYellow);
    EXPECT_EQ(PixelAt(normal, 50, 15), clYellow);

    button->SetButtonStyle(true);
    const QImage asDefault = Look();
    EXPECT_EQ(PixelAt(asDefault, 1, 1), shadow) << "a second outline 1 pixel inside";
    EXPECT_EQ(PixelAt(asDefault, 98, 28), shadow);
    EXPECT_EQ(PixelAt(asDefault, 2, 2), clYellow);
    // Set back so that the hovered image has a single outline.
    button->SetButtonStyle(false);

    Hover();
    ASSERT_TRUE(button->Hovered());
    const QImage hovered = Look();
    EXPECT_EQ(PixelAt(hovered, 0, 15), clWhite) << "white left edge";
    EXPECT_EQ(PixelAt(hovered, 50, 0), clWhite) << "white top edge";
    EXPECT_EQ(PixelAt(hovered, 99, 15), shadow);
    EXPECT_EQ(PixelAt(hovered, 50, 29), shadow);
    EXPECT_EQ(PixelAt(hovered, 50, 15), clAqua);

    button->SetButtonStyle(true);
    // With the inner outline the white edge moves in from x = 0 to x = 1.
    EXPECT_EQ(At(1, 15), clWhite) << "the edges follow the inner outline";
    button->SetButtonStyle(false);

    // Pressed while hovered: the down colour replaces the hover colour.
    Press();
    const QImage pressed = Look();
    EXPECT_EQ(PixelAt(pressed, 0, 15), clGray) << "grey left edge";
    EXPECT_EQ(PixelAt(pressed, 50, 0), clGray) << "grey top edge";
    EXPECT_EQ(PixelAt(pressed, 99, 15), shadow);
    EXPECT_EQ(PixelAt(pressed, 50, 15), clLime);
    Release();
}

TEST_F(ButtonLooks, RaisedFaceOutlinedWhenDefaultOrFocusedAndFlatWhenPressed)
{
    const TColor frame = Rgb(clWindowFrame);
    const QImage normal = Look();
    EXPECT_NE(PixelAt(normal, 50, 0), frame) << "the style's face alone";

    button->SetButtonStyle(true);
    const QImage asDefault = Look();
    EXPECT_EQ(PixelAt(asDefault, 0, 0), frame);
    EXPECT_EQ(PixelAt(asDefault, 99, 29), frame);
    EXPECT_EQ(InkBox(normal, {0, 0, 100, 30}, PixelAt(asDefault, 50, 15)).Left, 0) << "face over the whole button";

    // The focused default button adds a dotted rectangle 4 pixels inside,
    // drawn by inverting pixels.
    button->SetFocus();
    ASSERT_TRUE(button->DrawAsDefault());
    const QImage focused = Look();
    // Same inverted start as InkOf, over pixels that differ between the focused and unfocused
    // default images; {4, 4, 96, 26} is 4 pixels in from each side of 100 x 30.
    TRect changed{100, 30, 0, 0};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (focused.pixel(x, y) != asDefault.pixel(x, y)) {
                changed.Left = std::min(changed.Left, x);
                changed.Top = std::min(changed.Top, y);
                changed.Right = std::max(changed.Right, x + 1);
                changed.Bottom = std::max(changed.Bottom, y + 1);
            }
    EXPECT_EQ(changed, (TRect{4, 4, 96, 26}));

    // A focused button that is not the default has the outline only.
    button->SetButtonStyle(false);
    const QImage focusedOnly = Look();
    EXPECT_EQ(PixelAt(focusedOnly, 0, 0), frame);
    // The focused image equals the unfocused default one, so the dotted rectangle appears only
    // while the default style is also set.
    EXPECT_EQ(focusedOnly, asDefault);
    // Restored so that the pressed image is of a focused default button.
    button->SetButtonStyle(true);

    Press();
    const QImage pressed = Look();
    EXPECT_EQ(PixelAt(pressed, 0, 0), frame) << "outer outline stays";
    EXPECT_EQ(PixelAt(pressed, 1, 1), Rgb(clBtnShadow)) << "dark outline inside it";
    EXPECT_EQ(PixelAt(pressed, 98, 28), Rgb(clBtnShadow));
    EXPECT_EQ(PixelAt(pressed, 50, 2), Rgb(clBtnFace)) << "a flat face";
    Release();
}

TEST_F(ButtonLooks, CaptionCentredVerticallyAndMovedWhenPressed)
{
    button->SetCaption("<FONT color=\"clRed\">Hg</FONT>");
    const TRect low = InkOf(Look(), Ink::Red);
    ASSERT_FALSE(low.IsEmpty());
    button->SetHeight(60);
    const TRect high = InkOf(Look(), Ink::Red);
    // Thirty pixels more height move the text down by half of it: (60 - 30) / 2 = 15.
    EXPECT_EQ(high.Offset(0, -15), low) << "30 pixels more height: 15 lower";
    EXPECT_EQ(low.Left, InkOf(Look(), Ink::Red).Left) << "horizontal place is the markup's own";

    struct Case {
        bool Flat;
        int Moved;
    };
    // A raised face moves the caption 2 pixels right and down when pressed, a flat one 1 pixel.
    for (const Case c : {Case{false, 2}, Case{true, 1}}) {
        button->SetFlat(c.Flat);
        const TRect still = InkOf(Look(), Ink::Red);
        Press();
        EXPECT_EQ(InkOf(Look(), Ink::Red), still.Offset(c.Moved, c.Moved)) << "flat " << c.Flat;
        // Released inside each case so the next one starts unpressed.
        Release();
    }
}

TEST_F(ButtonLooks, DisabledCaptionIsEngravedAndKeepsItsOwnColours)
{
    button->SetFlat(true);
    button->SetColor(clYellow);
    button->SetCaption("H <A href=\"x\">H</A>");
    EXPECT_FALSE(InkOf(Look(), Ink::Blue).IsEmpty()) << "anchors in blue";

    button->SetEnabled(false);
    // Inside the face's outline, which is grey too.
    const QImage disabled = Crop(Look(), {2, 2, 98, 28});
    const TRect grey = InkOf(disabled, Ink::Grey);
    const TRect white = InkOf(disabled, Ink::White);
    ASSERT_FALSE(grey.IsEmpty());
    ASSERT_FALSE(white.IsEmpty());
    // The white pass lies one pixel right and down, so its box ends one pixel further on both
    // sides.
    EXPECT_EQ(white.Right, grey.Right + 1) << "white 1 pixel right and down";
    EXPECT_EQ(white.Bottom, grey.Bottom + 1);
    EXPECT_TRUE(InkOf(disabled, Ink::Blue).IsEmpty()) << "anchors take the engraved colours";

    // A caption with its own colour keeps it in both engraved passes, so neither grey nor white
    // appears.
    button->SetCaption("<FONT color=\"clRed\">H</FONT>");
    const QImage red = Crop(Look(), {2, 2, 98, 28});
    EXPECT_FALSE(InkOf(red, Ink::Red).IsEmpty()) << "the markup's colour in both passes";
    EXPECT_TRUE(InkOf(red, Ink::Grey).IsEmpty());
    EXPECT_TRUE(InkOf(red, Ink::White).IsEmpty());
}

} // namespace
} // namespace htmlbtns::testing
