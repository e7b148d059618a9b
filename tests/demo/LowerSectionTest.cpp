/*
 * Tests the demo window's lower section: the labels, the three push buttons with pictures and the
 * five-item radio group. It checks their stored properties and the pictures they show. It also
 * checks hover and pressed colours, moving the choice, tab order, and that the alignment switch
 * leaves this section unchanged. InkOf draws a picture on white and on black to find its opaque
 * pixels, and ShowsPicture searches a window grab for those pixels at their natural size. AreaOf
 * and Rgb turn the control library's rectangles and colours into Qt ones for these pixel
 * comparisons.
 */
#include "platform/RealInput.h"

#include "controls/GroupButton.h"
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "demo/MainForm.h"
#include "pictures/PictureContainer.h"
#include "platform/Canvas.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// Tail shared by the three button captions; each caption is an IMG tag naming the button's picture
// followed by this text.
const char* const kButtonCaption = "Warning : this is a<BR><p align=\"center\"><FONT color=\"clred\" size=\"10\">"
                                   "<B>bell</B></FONT></P>";

// The picture as drawn on white and on black: where both agree it is opaque.
struct PictureInk {
    QImage OnWhite;
    QImage OnBlack;
};

// Both images take the picture's size; the painter and canvas end with each loop pass, so each
// image is finished before the next one is drawn.
PictureInk InkOf(THTMLPicture& picture)
{
    PictureInk ink;
    for (QImage* image : {&ink.OnWhite, &ink.OnBlack}) {
        *image = QImage(picture.Width(), picture.Height(), QImage::Format_RGB32);
        // image is compared by address to tell which of the two members it points at.
        image->fill(image == &ink.OnWhite ? Qt::white : Qt::black);
        QPainter painter(image);
        TCanvas canvas(painter);
        canvas.Draw(0, 0, picture);
    }
    return ink;
}

// Whether the picture's opaque pixels stand, unchanged and at their natural
// size, somewhere inside area of the shot.
bool ShowsPicture(const QImage& shot, THTMLPicture& picture, const QRect& area)
{
    const PictureInk ink = InkOf(picture);
    const int w = ink.OnWhite.width();
    const int h = ink.OnWhite.height();
    // Opaque pixels come out the same on both grounds; transparent ones take the ground's colour
    // and differ.
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            opaque += ink.OnWhite.pixel(x, y) == ink.OnBlack.pixel(x, y);
    if (opaque < 20) // too little to tell one picture from another
        return false;
    // QRect's bottom() and right() are inclusive, hence the + 1. Example: a button area with top
    // 184 and height 57 has bottom() 240, so a 20-high picture is tried at tops 184 to 221.
    for (int top = area.top(); top + h <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + w <= area.right() + 1; ++left) {
            bool same = true;
            for (int y = 0; y < h && same; ++y)
                for (int x = 0; x < w && same; ++x) {
                    const QRgb p = ink.OnWhite.pixel(x, y);
                    // Transparent pixels always count as a match; an opaque one must equal the
                    // shot's pixel, with the alpha byte masked off in both.
                    same = p != ink.OnBlack.pixel(x, y) || (shot.pixel(left + x, top + y) & 0xFFFFFF) == (p & 0xFFFFFF);
                }
            // The first position where every opaque pixel matches is enough.
            if (same)
                return true;
        }
    return false;
}

QRect AreaOf(const TControl& control)
{
    const TRect r = control.BoundsRect();
    // TRect holds right and bottom, QRect takes width and height. Example: {8, 184, 129, 241}
    // gives QRect(8, 184, 121, 57).
    return {r.Left, r.Top, r.Width(), r.Height()};
}

QRgb Rgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    // After ColorToRGB, red is the TColor's low byte and blue its third. Example: 0xE1CABB gives
    // qRgb(187, 202, 225).
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(DemoLowerSection, ControlsStandWhereTheDescriptionPutsThem)
{
    TForm1 form(nullptr);
    struct LabelPlace {
        TLabel* Label;
        int Left, Top;
        const char* Caption;
    };
    // The labels stand at x 8, 136 and 264, the same lefts as the buttons below them, and use the
    // form's font.
    for (const LabelPlace& l : {LabelPlace{form.Label1, 8, 160, "Normal button style"},
             LabelPlace{form.Label2, 136, 160, ".NET flat button style"},
             LabelPlace{form.Label3, 264, 160, "Color button"}}) {
        ASSERT_NE(l.Label, nullptr) << l.Caption;
        EXPECT_EQ(l.Label->Left(), l.Left) << l.Caption;
        EXPECT_EQ(l.Label->Top(), l.Top) << l.Caption;
        EXPECT_EQ(l.Label->Caption(), l.Caption);
        EXPECT_EQ(l.Label->Font(), form.Font()) << l.Caption;
    }

    struct ButtonPlace {
        THTMLButton* Button;
        int Left, TabOrder;
        const char* Picture;
        bool Flat;
        TColor Hover, Down;
    };
    for (const ButtonPlace& b : {ButtonPlace{form.HTMLButton1, 8, 10, "DISCONN", false, clBtnFace, clBtnFace},
             ButtonPlace{form.HTMLButton2, 136, 11, "CONN", true, clBtnFace, clBtnFace},
             ButtonPlace{form.HTMLButton3, 264, 13, "IMAGE", true, TColor(0xE1CABB), TColor(0xE98052)}}) {
        ASSERT_NE(b.Button, nullptr) << b.Picture;
        // Every button is 121 wide (right = left + 121) and spans y 184 to 241.
        EXPECT_EQ(b.Button->BoundsRect(), (TRect{b.Left, 184, b.Left + 121, 241})) << b.Picture;
        EXPECT_EQ(b.Button->TabOrder(), b.TabOrder) << b.Picture;
        // Each caption must be the IMG tag for the button's own picture followed by
        // kButtonCaption.
        EXPECT_EQ(b.Button->Caption(), std::string("<IMG src=\"") + b.Picture + "\">" + kButtonCaption);
        EXPECT_EQ(b.Button->Flat(), b.Flat) << b.Picture;
        EXPECT_EQ(b.Button->HoverColor(), b.Hover) << b.Picture;
        EXPECT_EQ(b.Button->DownColor(), b.Down) << b.Picture;
        EXPECT_EQ(b.Button->PictureContainer(), form.PictureContainer1) << b.Picture;
        EXPECT_FALSE(b.Button->Default()) << b.Picture;
        EXPECT_FALSE(b.Button->Cancel()) << b.Picture;
        EXPECT_EQ(b.Button->ModalResult(), 0) << b.Picture;
    }

    ASSERT_NE(form.HTMLRadioGroup1, nullptr);
    const THTMLRadioGroup& group = *form.HTMLRadioGroup1;
    // The group spans y 248 to 465; DemoWindowTest's kRadioGroupBottom depends on that bottom
    // edge.
    EXPECT_EQ(group.BoundsRect(), (TRect{8, 248, 385, 465}));
    EXPECT_EQ(group.Caption(), "HTML RadioGroup with PictureContainer");
    EXPECT_EQ(group.TabOrder(), 14);
    EXPECT_EQ(group.ButtonType(), btOrlix);
    EXPECT_EQ(group.ButtonVertAlign(), tlCenter);
    EXPECT_EQ(group.ShadowColor(), clBlack);
    EXPECT_EQ(group.ShadowOffset(), 0);
    EXPECT_EQ(group.Columns(), 1);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(group.PictureContainer(), form.PictureContainer1);
    ASSERT_EQ(group.ButtonCount(), 5);
    EXPECT_EQ(group.Items()[1], "<IMG src=\"NETWORK\" align=\"middle\"> Change <b>network</b> configuration");
    // Items are 39 high and stacked without gaps, top = 16 + 39 * i: item 4 starts at 172 and ends
    // at 211, inside the group's 217-pixel height.
    const int tops[] = {16, 55, 94, 133, 172};
    for (int i = 0; i < 5; ++i) {
        const TGroupButton& item = *group.Buttons(i);
        // Item bounds are relative to the group.
        EXPECT_EQ(item.BoundsRect(), (TRect{8, tops[i], 375, tops[i] + 39})) << i;
        EXPECT_EQ(item.Caption(), group.Items()[i]) << i;
        EXPECT_EQ(item.PictureContainer(), form.PictureContainer1) << i;
        EXPECT_EQ(item.ButtonType(), btOrlix) << i;
        EXPECT_EQ(item.Checked(), i == 0) << i;
    }
    // A screen reader hears the item's text, not the space after its picture.
    EXPECT_EQ(group.Buttons(0)->AccessibleName(), "Upgrade CPU");
}

// Each button shows its own 20 x 20 picture and each item its icon, from the
// first paint: the container, read last, reaches them all.
TEST(DemoLowerSection, ButtonsAndItemsShowTheirPictures)
{
    TForm1 form(nullptr);
    form.Show();
    // One grab after Show holds the first paint of every control.
    const QImage shot = form.Widget()->grab().toImage();
    TPictureContainer& pictures = *form.PictureContainer1;
    struct Shows {
        const TControl* Control;
        const char* Picture;
    };
    std::vector<Shows> cases = {{form.HTMLButton1, "DISCONN"}, {form.HTMLButton2, "CONN"}, {form.HTMLButton3, "IMAGE"}};
    const char* const icons[] = {"CPU", "NETWORK", "PRINTER", "SCREEN", "CD"};
    for (int i = 0; i < 5; ++i)
        cases.push_back({form.HTMLRadioGroup1->Buttons(i), icons[i]});
    for (const Shows& c : cases) {
        SCOPED_TRACE(c.Picture);
        THTMLPicture* picture = pictures.PictureByName(c.Picture);
        ASSERT_NE(picture, nullptr);
        QRect area = AreaOf(*c.Control);
        // Item bounds are relative to the group, so they are shifted by its left and top: item 0,
        // at (8, 16), becomes (16, 264) in the window.
        if (c.Control->Parent() == form.HTMLRadioGroup1)
            area.translate(form.HTMLRadioGroup1->Left(), form.HTMLRadioGroup1->Top());
        EXPECT_TRUE(ShowsPicture(shot, *picture, area));
        // The buttons share their caption and differ in the picture alone.
        if (c.Control == form.HTMLButton1) {
            // The search for the other button's picture in HTMLButton1's area must fail, so the
            // match above is specific to DISCONN.
            EXPECT_FALSE(ShowsPicture(shot, *pictures.PictureByName("CONN"), area));
        }
    }
}

// A point of the face that neither the caption nor the frame covers.
constexpr QPoint kFacePoint{6, 52};

TEST(DemoLowerSection, FlatButtonsShowTheirHoverAndPressedColours)
{
    TForm1 form(nullptr);
    // Hover and press need a shown, active window that gets real pointer events.
    ASSERT_TRUE(ShowActive(form.Widget()));
    struct Case {
        THTMLButton* Button;
        TColor Hover, Down;
    };
    for (const Case& c :
        {Case{form.HTMLButton3, TColor(0xE1CABB), TColor(0xE98052)}, Case{form.HTMLButton2, clBtnFace, clBtnFace}}) {
        SCOPED_TRACE(c.Button->Name());
        const RealInput input(*c.Button);
        // The pointer enters the window at (1, 1) before reaching the button.
        RealInput(form).Move({1, 1}); // into the window first, as a pointer comes
        // Reads one face pixel, alpha masked off, from a fresh grab of the button alone, so it
        // shows the button's current state.
        const auto face = [&] { return c.Button->Widget()->grab().toImage().pixel(kFacePoint) & 0xFFFFFF; };
        // Before hovering, both buttons show the window colour.
        EXPECT_EQ(face(), Rgb(clBtnFace) & 0xFFFFFF);
        // (60, 30) lies inside the 121 x 57 button.
        input.Move({60, 30});
        ASSERT_TRUE(c.Button->Hovered());
        EXPECT_EQ(face(), Rgb(c.Hover) & 0xFFFFFF);
        input.Press({60, 30});
        // For HTMLButton2 both expected colours are the window colour, so its face must not change
        // while hovered or pressed.
        EXPECT_EQ(face(), Rgb(c.Down) & 0xFFFFFF);
        input.Release({60, 30});
        // Moving outside the button's top-left corner ends the hover before the next case begins.
        input.Move({-20, -20});
    }
}

TEST(DemoLowerSection, AClickOnAnotherItemMovesTheChoice)
{
    TForm1 form(nullptr);
    ASSERT_TRUE(ShowActive(form.Widget()));
    THTMLRadioGroup& group = *form.HTMLRadioGroup1;
    // (100, 20) falls inside item 3's 367 x 39 bounds.
    RealInput(*group.Buttons(3)).Click({100, 20});
    EXPECT_EQ(group.ItemIndex(), 3);
    EXPECT_TRUE(group.Buttons(3)->Checked());
    // The previous choice, item 0, must now be unchecked.
    EXPECT_FALSE(group.Buttons(0)->Checked());
    EXPECT_FALSE(form.HTMLRadioButton1->Checked()) << "another parent, another group";
}

// Tab visits the tab stops in the window's order: the push buttons, the
// switch, and the group's checked item (no HTML check box or unchecked radio
// button is a tab stop).
TEST(DemoLowerSection, TabVisitsTheWindowsOrder)
{
    TForm1 form(nullptr);
    ASSERT_TRUE(ShowActive(form.Widget()));
    // Starting from HTMLButton1, five Tab presses go round the five stops and return to it.
    form.HTMLButton1->SetFocus();
    const RealInput input(form);
    // visited starts with the focus before any key is pressed.
    std::vector<const TWinControl*> visited{form.ActiveControl()};
    for (int i = 0; i < 5; ++i) {
        input.Key(Qt::Key_Tab);
        visited.push_back(form.ActiveControl());
    }
    const std::vector<const TWinControl*> expected{form.HTMLButton1, form.HTMLButton2, form.CheckBox1, form.HTMLButton3,
        form.HTMLRadioGroup1->Buttons(0), form.HTMLButton1};
    EXPECT_EQ(visited, expected);
}

TEST(DemoLowerSection, TheAlignmentSwitchLeavesButtonsAndGroupAlone)
{
    TForm1 form(nullptr);
    form.Show();
    // From y 160, the labels' top, to the client bottom: 489 - 160 = 329 rows across the full
    // 393-pixel width.
    const QRect lower(0, 160, 393, 489 - 160);
    const QImage before = form.Widget()->grab(lower).toImage();
    // Set from code rather than clicked; HTMLCheckBox1's alignment shows the switch did take
    // effect.
    form.CheckBox1->SetChecked(true);
    EXPECT_EQ(form.HTMLCheckBox1->Alignment(), taRightJustify) << "the switch works";
    EXPECT_EQ(form.HTMLRadioGroup1->Alignment(), taLeftJustify);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.HTMLRadioGroup1->Buttons(i)->Alignment(), taLeftJustify) << i;
    // The lower section must repaint to identical pixels.
    EXPECT_EQ(form.Widget()->grab(lower).toImage(), before);
}

} // namespace
} // namespace htmlbtns::testing
