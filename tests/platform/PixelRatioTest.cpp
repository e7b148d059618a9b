// Drawing on high-density screens. The cases that draw widgets run three
// times: as they are, and with QT_SCALE_FACTOR at 1.5 and 2 (tests/CMakeLists.txt
// registers them again as scale1.5.* and scale2.*); they speak of the widgets'
// own pixels, so the same expectations hold at every ratio.

#include "controls/CheckBoxPictures.h"

#include "controls/HTMLCheckBox.h"
#include "markup/DrawMarkup.h"
#include "pictures/HTMLPicture.h"
#include "platform/Bitmap.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/graphics/DecodedImage.h"
#include "platform/graphics/Stream.h"

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace htmlbtns::testing {
namespace {

// The ink that test picks out, in the image's device-independent pixels.
QRectF InkOf(const QImage& image, const std::function<bool(QColor)>& test)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    const qreal ratio = image.devicePixelRatio();
    return {ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio};
}

bool IsText(QColor c) { return c.lightness() < 60; }

constexpr const char* kWords = "Every word of this caption is drawn to its end";

// Each widget at its size hint draws its whole caption: its text ends where
// the caption's advance in the widget's font says, on a screen of any density.
TEST(AtPixelRatio, WidgetsDrawEveryWordOfTheirCaption)
{
    const QString caption = QString::fromLatin1(kWords);
    const struct {
        const char* Name;
        std::function<QWidget*()> Make;
    } widgets[] = {
        {"MarkupLabel", [&] { return new MarkupLabel(caption); }},
        {"MarkupCheckBox", [&] { return new MarkupCheckBox(caption); }},
        {"MarkupRadioButton", [&] { return new MarkupRadioButton(caption); }},
        {"MarkupPushButton", [&] { return new MarkupPushButton(caption); }},
    };
    for (const auto& w : widgets) {
        SCOPED_TRACE(w.Name);
        const std::unique_ptr<QWidget> widget(w.Make());
        widget->resize(widget->sizeHint());
        const QImage shot = widget->grab().toImage();
        const QRectF ink = InkOf(shot, IsText);
        const int advance = QFontMetrics(widget->font()).horizontalAdvance(caption);
        // Only the first and last letters' side bearings and smoothing may differ.
        EXPECT_NEAR(ink.width(), advance, 6) << "ink " << ink.left() << ".." << ink.right();
        EXPECT_LT(ink.height(), 2 * QFontMetrics(widget->font()).height()) << "on one line";
    }
}

// Desktop file icons keep their size in pixels of ours, drawn from the icon's
// image at the screen's resolution.
TEST(AtPixelRatio, DesktopIconsKeepTheirSize)
{
    MarkupLabel label(QStringLiteral("<IMG src=\"SSYS:3\">"));
    label.resize(label.sizeHint());
    QImage shot = label.grab().toImage();
    // The icon reaches the label's edges, as QLabel's pictures do.
    const QColor background = label.palette().color(QPalette::Window);
    const QRectF ink = InkOf(shot, [&](QColor c) { return c != background; });
    if (ink.isEmpty())
        GTEST_SKIP() << "no icon theme";
    EXPECT_GE(ink.width(), 12);
    EXPECT_LE(ink.width(), 16);
    EXPECT_GE(ink.height(), 10);
    EXPECT_LE(ink.height(), 16);
}

// A stored-window check box's focus rectangle surrounds its whole caption.
TEST(AtPixelRatio, FocusRectangleSurroundsTheCaption)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 320, 80);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 300, 22);
    box->SetCaption(kWords);
    auto* other = new THTMLCheckBox(&form);
    other->SetParent(&form);
    other->SetTop(40);
    ASSERT_TRUE(ShowActive(form.Widget()));
    other->SetFocus();
    const QImage unfocused = box->Widget()->grab().toImage();
    box->SetFocus();
    ASSERT_TRUE(box->HasFocus());
    const QImage focused = box->Widget()->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());

    QImage changed(focused.size(), QImage::Format_RGB32);
    changed.setDevicePixelRatio(focused.devicePixelRatio());
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            changed.setPixel(x, y, focused.pixel(x, y) != unfocused.pixel(x, y) ? 0 : 0xffffff);
    const QRectF frame = InkOf(changed, [](QColor c) { return c == Qt::black; });

    const TRect c = box->Layout().Caption;
    const MarkupResult measured = MeasuredCaption(*box);
    EXPECT_NEAR(frame.left(), c.Left, 1);
    EXPECT_NEAR(frame.top(), c.Top, 1);
    EXPECT_NEAR(frame.right(), c.Left + measured.MeasuredWidth + 3, 1);
    EXPECT_NEAR(frame.bottom(), c.Top + measured.MeasuredHeight + 1, 1);
}

std::vector<std::uint8_t> FileBytes(const char* path)
{
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Whether every square of ratio x ratio device pixels is one colour: an image
// merely enlarged from one of our size.
bool Enlarged(const QImage& image, int ratio)
{
    for (int y = 0; y < image.height(); y += ratio)
        for (int x = 0; x < image.width(); x += ratio)
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y))
                        return false;
    return true;
}

// An icon file of 16, 32 and 48 pixel images shows its 32 pixel image at our
// size; a screen of twice or three times our pixels gets the 48 pixel one,
// read when such a screen first draws (a picture hands over its own bytes).
TEST(AtPixelRatio, IconFilesDrawFromTheirLargestImageThatFits)
{
    const auto bytes = FileBytes(HTMLBTNS_SOURCE_DIR "/demo/pictures/cpu.ico");
    const auto icon = TDecodedImage::Decode(bytes);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->Width(), 32);
    TMemoryStream stream(bytes);
    THTMLPicture picture;
    picture.LoadFromStream(&stream);
    for (const int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        TBitmap decoded(32, 32, ratio), pictured(32, 32, ratio);
        icon->Draw(decoded.Canvas(), {0, 0, 32, 32}, bytes);
        picture.Draw(pictured.Canvas(), {0, 0, 32, 32});
        EXPECT_EQ(decoded.Image().width(), 32 * ratio);
        EXPECT_EQ(Enlarged(decoded.Image(), ratio), ratio == 1);
        EXPECT_EQ(pictured.Image(), decoded.Image());
    }
}

// Captions drawn on a bitmap of twice the pixels break their lines where they
// do at our size and reach as far.
TEST(AtPixelRatio, CaptionsOnABitmapLayOutAsAtOurSize)
{
    const std::string caption = "<B>Bold</B> words that wrap <FONT color=\"clRed\">twice</FONT> in this width";
    QRectF inks[2];
    int heights[2] = {};
    for (const int ratio : {1, 2}) {
        TBitmap bitmap(120, 60, ratio);
        MarkupRequest request;
        request.Bounds = {0, 0, 120, 60};
        heights[ratio - 1] = DrawMarkup(bitmap.Canvas(), caption, request).MeasuredHeight;
        inks[ratio - 1] = InkOf(bitmap.Image(), [](QColor c) { return c != Qt::white; });
    }
    EXPECT_EQ(heights[0], heights[1]);
    EXPECT_NEAR(inks[0].left(), inks[1].left(), 1);
    EXPECT_NEAR(inks[0].right(), inks[1].right(), 1);
    EXPECT_NEAR(inks[0].bottom(), inks[1].bottom(), 1);
}

} // namespace
} // namespace htmlbtns::testing
