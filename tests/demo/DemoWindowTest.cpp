#include "platform/MouseClicks.h"

#include "controls/HTMLCheckBox.h"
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

namespace htmlbtns::testing {
namespace {

// The check box, the radio buttons and the check boxes stand above this line.
constexpr int kUpperSectionBottom = 160;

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
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.SetFont(label.Font());
    EXPECT_EQ(label.Width(), canvas.TextWidth(label.Caption()));
    EXPECT_EQ(label.Height(), canvas.TextHeight(label.Caption()));
    EXPECT_LE(label.BoundsRect().Right, 393);
    EXPECT_LE(label.BoundsRect().Bottom, 489);
}

TEST(DemoWindow, ShowsTheLinkInBlueOnTheWindowColour)
{
    TForm1 form(nullptr);
    form.Show();
    const QImage image = form.Widget()->grab().toImage();
    const TRect link = form.Label4->BoundsRect();
    const TColor face = ColorToRGB(clBtnFace);
    int blue = 0, elsewhere = 0;
    // Below the upper section, the link is all there is so far.
    for (int y = kUpperSectionBottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool isFace = RGB(qRed(p), qGreen(p), qBlue(p)) == face;
            if (link.Contains({x, y}))
                blue += qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
            else
                elsewhere += !isFace;
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST(DemoWindow, LinkOpensItsOwnTextWithTheDesktop)
{
    std::vector<std::string> opened;
    const TDocumentOpener previous = SetDocumentOpener([&](const std::string& target) { opened.push_back(target); });
    {
        TForm1 form(nullptr);
        form.Show();
        SendClick(form.Label4->Widget(), {3, 3});
        EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/docs"}));
        EXPECT_TRUE(form.Widget()->isVisible());
    }
    SetDocumentOpener(previous);
}

TEST(DemoWindow, OnlyTheFieldsOfBuiltSectionsAreSet)
{
    TForm1 form(nullptr);
    ASSERT_EQ(form.ComponentCount(), 13);
    EXPECT_EQ(form.Components(0), form.Label4);
    EXPECT_EQ(form.Components(1), form.HTMLCheckBox1) << "in the order of the description";
    EXPECT_EQ(form.Components(11), form.CheckBox1);
    EXPECT_EQ(form.Components(12)->Name(), "PictureContainer1");
    EXPECT_EQ(form.Label1, nullptr);
    EXPECT_EQ(form.HTMLButton1, nullptr);
}

TEST(DemoWindow, DescriptionIsAmongTheResources)
{
    TForm form(nullptr);
    EXPECT_THROW(ReadDescriptionResource(form, ":/demo/NoSuchForm.txt"), EReadError);
}

} // namespace
} // namespace htmlbtns::testing
