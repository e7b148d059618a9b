/*
 * Checks controls built on Qt widgets: a label's sizing, clicking and drawing, and how a control
 * follows its parent's font and colour. It also checks that cursor and visibility reach the
 * widget, how a form's border style fixes its size, and the order in which a form destroys its
 * children. Label sizes are compared with text measured by TextExtent on the same kind of canvas
 * the controls paint with. This keeps the checks independent of the fonts the system has. Clicks
 * are sent as mouse press and release events through SendClick.
 */
#include "platform/MouseClicks.h"

#include "platform/Canvas.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace htmlbtns::testing {
namespace {

// The size of text in a font, measured on the canvas that controls draw with.
TRect TextExtent(const TFont& font, const std::string& text)
{
    // A 1 x 1 image is enough, because the DT_CALCRECT call is used here only for the size it
    // leaves in r.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.SetFont(font);
    TRect r;
    canvas.DrawTextEx(text, r, DT_CALCRECT);
    return r;
}

TEST(Label, SizesItselfToItsTextKeepingTheAlignedSide)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // The 10 x 10 size does not last. With auto-size on, setting the caption keeps left 100 and
    // top 20 and takes the text's width and height.
    label->SetBounds(100, 20, 10, 10);
    label->SetCaption("Normal button style");
    const TRect extent = TextExtent(label->Font(), "Normal button style");
    EXPECT_EQ(label->BoundsRect(), Rect(100, 20, 100 + extent.Width(), 20 + extent.Height()));

    // Once right-justified, a new caption keeps the right edge and moves the left one.
    label->SetAlignment(taRightJustify);
    const int right = label->BoundsRect().Right;
    label->SetCaption("Color button");
    EXPECT_EQ(label->BoundsRect().Right, right);
    EXPECT_EQ(label->Width(), TextExtent(label->Font(), "Color button").Width());

    // With auto-size off, the width stays that of "Color button" whatever the caption.
    label->SetAutoSize(false);
    label->SetCaption("a much longer caption than before");
    EXPECT_EQ(label->Width(), TextExtent(label->Font(), "Color button").Width());
}

TEST(Label, ClicksWhenPressedAndReleasedOverItWithTheLeftButton)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("click me");
    std::vector<TObject*> senders;
    label->OnClick = [&](TObject* sender) { senders.push_back(sender); };

    // A press and release at the same point inside the label fires OnClick once, with the label as
    // sender.
    SendClick(label->Widget(), {2, 2});
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], label);

    // A release 5 pixels past the right edge does not click, nor does a right-button click.
    SendClick(label->Widget(), {2, 2}, {label->Width() + 5, 2}); // released outside
    SendClick(label->Widget(), {2, 2}, Qt::RightButton);
    EXPECT_EQ(senders.size(), 1u);
}

TEST(Label, DrawsItsTextInItsFontOnTheWindowsColour)
{
    TForm form(nullptr);
    form.SetColor(clWhite);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(10, 10, 0, 0);
    label->SetCaption("WWW");
    TFont font = label->Font();
    font.SetColor(clRed);
    // Giving the label its own font clears ParentFont but not ParentColor, so its colour is still
    // the form's white.
    label->SetFont(font);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->Color(), clWhite); // still the window's

    // The grab counts near-pure red pixels for the text and exact white pixels for the background.
    // More than 10 red, and more white than red, show red text on white.
    const QImage image = label->Widget()->grab().toImage();
    int red = 0, white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100;
            white += p == qRgb(255, 255, 255);
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, red);
}

TEST(Control, FollowsItsParentsFontAndColourUntilGivenItsOwn)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    TFont big = form.Font();
    big.SetHeight(-20);
    // The label has no font or colour of its own yet, so both of the form's changes reach it.
    form.SetFont(big);
    form.SetColor(clYellow);
    EXPECT_EQ(label->Font().Height(), -20);
    EXPECT_EQ(label->Color(), clYellow);

    // An own colour clears ParentColor, so the form's later lime does not reach the label until
    // SetParentColor(true) takes it again.
    label->SetColor(clAqua);
    form.SetColor(clLime);
    EXPECT_EQ(label->Color(), clAqua);
    EXPECT_FALSE(label->ParentColor());
    label->SetParentColor(true);
    EXPECT_EQ(label->Color(), clLime);
}

TEST(Control, CursorAndVisibilityReachTheWidget)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    // The cursor reaches the widget even before the label has a parent.
    label->SetCursor(crHandPoint);
    EXPECT_EQ(label->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label->Widget()->isHidden()); // no parent: not a window of its own
    label->SetParent(&form);
    form.Show();
    EXPECT_TRUE(label->Widget()->isVisible());
    label->Hide();
    EXPECT_FALSE(label->Widget()->isVisible());
}

TEST(Form, SingleBorderFixesTheClientSize)
{
    TForm form(nullptr);
    // bsSingle pins both the minimum and the maximum size to the client size of 393 x 489.
    form.SetBorderStyle(bsSingle);
    form.SetClientWidth(393);
    form.SetClientHeight(489);
    EXPECT_FALSE(form.Resizable());
    EXPECT_EQ(form.Widget()->minimumSize(), QSize(393, 489));
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(393, 489));

    // bsSizeable lifts the maximum but keeps the size the form already has.
    form.SetBorderStyle(bsSizeable);
    EXPECT_TRUE(form.Resizable());
    EXPECT_NE(form.Widget()->maximumSize(), QSize(393, 489));
    EXPECT_EQ(form.Widget()->size(), QSize(393, 489));
}

TEST(Form, DestroysItsChildControlsFirst)
{
    auto* owner = new TComponent(nullptr);
    auto* form = new TForm(owner);
    auto* label = new TLabel(form);
    label->SetParent(form);
    // foreign is owned by owner but parented to form. Deleting form destroys it as a child
    // control, which takes it out of owner's list, as form's own deletion does.
    auto* foreign = new TLabel(owner); // a child owned by another component
    foreign->SetParent(form);
    delete form;
    EXPECT_EQ(owner->ComponentCount(), 0); // the foreign child went with its parent
    delete owner;
}

} // namespace
} // namespace htmlbtns::testing
