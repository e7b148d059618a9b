// The pictures of widget captions within the program's picture budget: past
// it a picture keeps its place and shows nothing, and nothing is decoded again
// while the caption stays, however often the widget is painted or hit-tested.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupPictures.h>

#include "platform/graphics/DecodedImage.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace htmlbtns {
namespace {

bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsGreen(QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }
bool IsBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

int Count(const QImage& image, bool (*test)(QColor))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Three 60 x 40 picture files and a budget with room for one of them.
class WidgetPictureBudget : public ::testing::Test {
protected:
    WidgetPictureBudget()
    {
        for (const auto& [name, colour] : {std::pair{"red", Qt::red}, {"green", Qt::green}, {"blue", Qt::blue}}) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(colour);
            image.save(Path(name));
        }
        MarkupPictures::setPictureBudget(MarkupPictures::picturesHeld() + 60 * 40 * 4 + 4096);
    }
    ~WidgetPictureBudget() override { MarkupPictures::setPictureBudget(budget_); }

    static QString Path(const char* name)
    {
        return QStringLiteral(HTMLBTNS_BUILD_DIR "/widget-budget-%1.png").arg(QLatin1String(name));
    }
    static QString Picture(const char* name) { return QStringLiteral("<IMG src=\"file://%1\">").arg(Path(name)); }

    static QImage Shot(QWidget& w) { return w.grab().toImage(); }

    const qsizetype budget_ = MarkupPictures::pictureBudget();
};

TEST_F(WidgetPictureBudget, PastTheBudgetPicturesKeepTheirPlaceAndMovesDecodeNothing)
{
    MarkupCheckBox box;
    box.setPictureSources(box.pictureSources() | MarkupPictureSource::PictureFiles);
    box.setText(Picture("red") + Picture("green") + Picture("blue"));
    box.resize(box.sizeHint());
    EXPECT_GE(box.sizeHint().width(), 180) << "refused pictures keep their place";
    const QImage first = Shot(box);
    EXPECT_EQ(Count(first, IsRed), 60 * 40);
    EXPECT_EQ(Count(first, IsGreen) + Count(first, IsBlue), 0);

    const std::uint64_t decodings = TDecodedImage::Decodings();
    box.show();
    for (int i = 0; i < 20; ++i) {
        const QPointF at(5 + i * 9, 5 + i);
        QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        box.repaint();
    }
    EXPECT_EQ(Shot(box), first);
    EXPECT_EQ(TDecodedImage::Decodings(), decodings);

    // A new caption: the picture it no longer shows makes room.
    box.setText(Picture("blue") + QStringLiteral(" alone"));
    EXPECT_EQ(Count(Shot(box), IsBlue), 60 * 40);
}

} // namespace
} // namespace htmlbtns
