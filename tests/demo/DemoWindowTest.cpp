/*
 * Tests the demo main window as a whole: its fixed size and centred placement, the link label's
 * place and look, what a click on it does, the order its components are read in, and that its
 * description is read only from the program's resources. Each test builds its own TForm1. The link
 * test swaps the desktop document opener for a recorder and puts the previous opener back
 * afterwards.
 */
#include "platform/MouseClicks.h"

#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "pictures/PictureContainer.h"
#include "demo/MainForm.h"
#include "platform/controls/CheckBox.h"
#include "platform/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/ReadError.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// Every control but the link stands above this line.
constexpr int kRadioGroupBottom = 248 + 217;

TEST(DemoWindow, IsAFixedWindowWithItsCaptionAndClientSize)
{
    TForm1 form(nullptr);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Orlix HTML Button Controls");
    EXPECT_EQ(form.Widget()->windowTitle().toStdString(), "Orlix HTML Button Controls");
    EXPECT_EQ(form.BorderStyle(), bsSingle);
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(form.Font(), TFont()); // MS Sans Serif, -11, clWindowText, no style

    form.Show();
    EXPECT_TRUE(form.Widget()->isVisible());
    EXPECT_EQ(form.Widget()->size(), QSize(393, 489));
    EXPECT_EQ(form.Widget()->minimumSize(), QSize(393, 489));
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(393, 489)); // not resizable

    // Centred on the screen, not at its stored place (379, 103).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Compares the frame's centre, border included, with the centre of the available screen area;
    // up to 2 pixels summed over x and y are allowed.
    const QPoint offCentre = form.Widget()->frameGeometry().center() - screen.center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}

TEST(DemoWindow, HasTheLinkLabelAtTheBottomRight)
{
    TForm1 form(nullptr);
    ASSERT_NE(form.Label4, nullptr);
    TLabel& label = *form.Label4;
    EXPECT_EQ(label.Parent(), &form);
    EXPECT_EQ(label.Owner(), &form);
    EXPECT_EQ(label.Caption(), "https://example.org/docs");
    // Top 472 puts the link below the radio group, whose bottom is at 248 + 217 = 465.
    EXPECT_EQ(label.Left(), 248);
    EXPECT_EQ(label.Top(), 472);
    EXPECT_EQ(label.Cursor(), crHandPoint);
    EXPECT_EQ(label.Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label.ParentFont());
    EXPECT_EQ(label.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(label.Font().Height(), -11);
    EXPECT_EQ(label.Font().Color(), clBlue);
    EXPECT_EQ(label.Font().Style(), TFontStyles(fsUnderline));
    EXPECT_EQ(label.Color(), clBtnFace);

    // Sized to its text, and inside the window's client area.
    QImage scratch(1, 1, QImage::Format_RGB32);
    // A 1 x 1 image is enough to get a painter for measuring text; nothing is drawn on it.
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.SetFont(label.Font());
    // The label's size must equal its caption measured in its own font.
    EXPECT_EQ(label.Width(), canvas.TextWidth(label.Caption()));
    EXPECT_EQ(label.Height(), canvas.TextHeight(label.Caption()));
    // 393 and 489 are the client width and height that the first test checks.
    EXPECT_LE(label.BoundsRect().Right, 393);
    EXPECT_LE(label.BoundsRect().Bottom, 489);
}

TEST(DemoWindow, ShowsTheLinkInBlueOnTheWindowColour)
{
    TForm1 form(nullptr);
    form.Show();
    // grab() renders the widget into a pixmap, so the pixels come from the window's own paint.
    const QImage image = form.Widget()->grab().toImage();
    const TRect link = form.Label4->BoundsRect();
    const TColor face = ColorToRGB(clBtnFace);
    int blue = 0, elsewhere = 0;
    // Below the radio group, the link is all there is.
    for (int y = kRadioGroupBottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels are compared as TColor so they can be matched exactly against the window
            // colour that ColorToRGB gives.
            const bool isFace = RGB(qRed(p), qGreen(p), qBlue(p)) == face;
            // Inside the label's bounds only strongly blue pixels are counted, since the text
            // leaves gaps of window colour; everywhere else below the group must be exactly the
            // window colour.
            if (link.Contains({x, y}))
                blue += qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
            else
                elsewhere += !isFace;
        }
    // More than 20 blue pixels shows the text itself was drawn, not just its ground.
    EXPECT_GT(blue, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST(DemoWindow, LinkOpensItsOwnTextWithTheDesktop)
{
    std::vector<std::string> opened;
    // The recorder takes the desktop opener's place so no real document opens; the previous opener
    // is kept to put back.
    const TDocumentOpener previous = SetDocumentOpener([&](const std::string& target) { opened.push_back(target); });
    {
        // The form lives in an inner scope, so it is destroyed before the previous opener is
        // restored.
        TForm1 form(nullptr);
        form.Show();
        // (3, 3) lies inside the label.
        SendClick(form.Label4->Widget(), {3, 3});
        // Exactly one call, with the label's caption as the target.
        EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/docs"}));
        // The click must leave the window shown.
        EXPECT_TRUE(form.Widget()->isVisible());
    }
    SetDocumentOpener(previous);
}

TEST(DemoWindow, ReadsItsTwentyComponentsInDescriptionOrder)
{
    TForm1 form(nullptr);
    // Components in the order the description reads them; the container comes last.
    const std::vector<std::string> expected{"Label1", "Label2", "Label3", "Label4", "HTMLCheckBox1", "HTMLRadioButton4",
        "HTMLCheckBox2", "HTMLCheckBox3", "HTMLCheckBox4", "HTMLCheckBox5", "HTMLRadioButton3", "HTMLRadioButton2",
        "HTMLRadioButton1", "HTMLRadioButton5", "HTMLButton1", "HTMLButton2", "CheckBox1", "HTMLButton3",
        "HTMLRadioGroup1", "PictureContainer1"};
    std::vector<std::string> names;
    for (int i = 0; i < form.ComponentCount(); ++i)
        names.push_back(form.Components(i)->Name());
    EXPECT_EQ(names, expected);
    // Each published field must point to the component of the same name, as FindComponent finds
    // it.
    const std::vector<const TComponent*> fields{form.Label1, form.Label2, form.Label3, form.Label4, form.HTMLCheckBox1,
        form.HTMLRadioButton4, form.HTMLCheckBox2, form.HTMLCheckBox3, form.HTMLCheckBox4, form.HTMLCheckBox5,
        form.HTMLRadioButton3, form.HTMLRadioButton2, form.HTMLRadioButton1, form.HTMLRadioButton5, form.HTMLButton1,
        form.HTMLButton2, form.CheckBox1, form.HTMLButton3, form.HTMLRadioGroup1, form.PictureContainer1};
    // ASSERT keeps the index loop below within both vectors.
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i], form.FindComponent(expected[i])) << expected[i];
}

// Only the program's resources are read: a path on disk, which might name a
// FIFO, is never opened, even when it holds a description.
TEST(DemoWindow, DescriptionIsAmongTheResources)
{
    TForm form(nullptr);
    // A resource path that names nothing throws EReadError.
    EXPECT_THROW(ReadDescriptionResource(form, ":/demo/NoSuchForm.txt"), EReadError);
    const std::string text = "object Form1: TForm\nend\n";
    const std::filesystem::path onDisk = std::filesystem::temp_directory_path() / "htmlbtns-form-on-disk.txt";
    // The temporary file holds text that ReadDescription accepts, so the later throw comes from
    // the path not being a resource, not from the content.
    std::ofstream(onDisk) << text;
    EXPECT_NO_THROW(ReadDescription(form, text));
    EXPECT_THROW(ReadDescriptionResource(form, onDisk.string()), EReadError);
    std::filesystem::remove(onDisk);
}

} // namespace
} // namespace htmlbtns::testing
