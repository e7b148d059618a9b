// A button whose caption shows two pictures from a picture container: one
// added from a PNG file's bytes in memory, one loaded from a file.
//   stored-window-pictures [--screenshot FILE]
// Checks that the container finds both by name and that the button shows their
// colours; returns non-zero when either fails. With --screenshot the window's
// picture is saved to FILE (PNG).
#include <htmlbtns/controls/HTMLButton.h>
#include <htmlbtns/pictures/PictureContainer.h>
#include <htmlbtns/platform/controls/Application.h>
#include <htmlbtns/platform/controls/Form.h>
#include <htmlbtns/platform/graphics/Stream.h>

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace htmlbtns;

namespace {

// Format_RGB32 has no alpha, so the painted square's pixels can equal the colour exactly.
QImage Square(QColor color)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The PNG is encoded into a QByteArray through a QBuffer and copied into bytes, so the red picture
// reaches the container from memory and never from a file.
std::vector<std::uint8_t> PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// One pixel of exactly this colour is enough; a picture scaled or blended into other colours would
// not count.
bool Shows(const QImage& shot, QColor color)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == color)
                return true;
    return false;
}

// Returns false so that a check can end Run with one statement.
bool Fail(const char* what)
{
    std::fprintf(stderr, "stored-window-pictures: %s\n", what);
    return false;
}

bool Run(TApplication& application, const char* screenshot)
{
    const QColor red(220, 20, 20), blue(20, 40, 220);
    // The folder and blue.png are removed when Run returns, after the picture has been loaded.
    QTemporaryDir folder;
    const QString bluePath = QDir(folder.path()).filePath("blue.png");
    if (!Square(blue).save(bluePath, "PNG"))
        return Fail("cannot write the picture file");

    // CreateForm sets form through its reference parameter.
    TForm* form = nullptr;
    application.CreateForm(form);
    form->SetCaption("Pictures");
    form->SetBounds(0, 0, 220, 60);

    auto* pictures = new TPictureContainer(form);
    TPictureItem* fromBytes = pictures->Items().Add();
    fromBytes->SetName("Red");
    TMemoryStream png(PngBytes(Square(red)));
    fromBytes->Picture().LoadFromStream(&png);
    TPictureItem* fromFile = pictures->Items().Add();
    fromFile->SetName("Blue");
    fromFile->Picture().LoadFromFile(bluePath.toStdString());

    // Captions name pictures upper-cased.
    if (pictures->PictureByName("RED") != &fromBytes->Picture() || fromBytes->Picture().Width() != 12)
        return Fail("the picture added from bytes is not found by its name");
    // The items are named "Red" and "Blue" and looked up as "RED" and "BLUE", so these checks also
    // show the lookup ignores case.
    if (pictures->PictureByName("BLUE") != &fromFile->Picture() || fromFile->Picture().Empty())
        return Fail("the picture loaded from a file is not found by its name");
    // A name that no item has must give a null picture.
    if (pictures->PictureByName("GREEN"))
        return Fail("a name no item has finds a picture");

    auto* button = new THTMLButton(form);
    button->SetParent(form);
    button->SetBounds(8, 8, 204, 44);
    // The caption names the pictures in lower case; only the colours found in the grab show
    // whether the button reached the container's items.
    button->SetCaption("<IMG src=\"red\"> <B>Save</B> <IMG src=\"blue\">");
    button->SetPictureContainer(pictures);
    form->Show();
    // Lets the form paint before it is grabbed.
    QApplication::processEvents();

    const QImage shot = form->Widget()->grab().toImage();
    if (screenshot && !shot.save(screenshot, "PNG"))
        return Fail("cannot save the screenshot");
    // Both colours must appear; either one missing fails the run.
    if (!Shows(shot, red) || !Shows(shot, blue))
        return Fail("the button does not show the container's pictures");
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Only the exact form "--screenshot FILE" is read; any other arguments run the checks without
    // saving a picture.
    const char* screenshot = argc == 3 && std::string(argv[1]) == "--screenshot" ? argv[2] : nullptr;
    TApplication application;
    application.Initialize();
    return Run(application, screenshot) ? 0 : 1;
}
