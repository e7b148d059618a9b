// The look of the widget classes' captions: the disabled colour of a disabled
// widget, <SH> shadows, named and file pictures.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPictures.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>
#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include <QImage>
#include <QPalette>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace htmlbtns {
namespace {

QImage Shot(QWidget& w)
{
    w.resize(w.sizeHint());
    return w.grab().toImage();
}

int Count(const QImage& image, const std::function<bool(QColor)>& test, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Where ink matching test lies.
QRect Ink(const QImage& image, const std::function<bool(QColor)>& test)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool IsDark(QColor c) { return c.lightness() < 80; }
bool IsWhite(QColor c) { return c == QColor(Qt::white); }
bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsGreen(QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; }
bool IsBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// A disabled widget's caption is drawn as Qt's widgets draw their text: in
// the palette's disabled text colour (WindowText for the label and the check
// box, ButtonText for the push button), with no engraved white pass; enabled
// again it is drawn in the text colour. The controls keep their engraved look.
TEST(CaptionLook, ADisabledWidgetsCaptionTakesThePalettesDisabledTextColour)
{
    const QString caption = QStringLiteral("<b>Disabled</b> caption");
    std::vector<std::unique_ptr<QWidget>> widgets;
    widgets.push_back(std::make_unique<MarkupLabel>(caption));
    widgets.push_back(std::make_unique<MarkupPushButton>(caption));
    widgets.push_back(std::make_unique<MarkupCheckBox>(caption));
    for (const auto& w : widgets) {
        SCOPED_TRACE(w->metaObject()->className());
        QPalette palette = w->palette();
        palette.setColor(QPalette::Disabled, w->foregroundRole(), Qt::red);
        w->setPalette(palette);
        const QImage enabled = Shot(*w);
        const QRect text(enabled.width() / 3, 0, enabled.width() / 3, enabled.height());
        EXPECT_GT(Count(enabled, IsDark, text), 20);
        EXPECT_EQ(Count(enabled, IsRed, text), 0);

        w->setEnabled(false);
        const QImage disabled = Shot(*w);
        disabled.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-disabled-%1.png").arg(w->metaObject()->className()));
        EXPECT_EQ(Count(disabled, IsDark, text), 0);
        EXPECT_GT(Count(disabled, IsRed, text), 20);
        // No white pass below and right of the text.
        const QRect red = Ink(disabled.copy(text), IsRed).translated(text.topLeft());
        EXPECT_EQ(Count(disabled.copy(red.adjusted(0, 0, 1, 1)), IsWhite),
            Count(enabled.copy(red.adjusted(0, 0, 1, 1)), IsWhite));

        w->setEnabled(true);
        EXPECT_EQ(Shot(*w), enabled);
    }
}

// Laid out in the width it asks for, the caption keeps to one line (the
// engine fits a run only strictly inside its line, one pixel in).
TEST(CaptionLook, TheSizeHintsWidthHoldsTheCaptionOnOneLine)
{
    for (const char* caption : {"<b>Engraved</b> caption", "Read <A href=\"x\">more</A> here", "<i>slanted</i>"}) {
        MarkupLabel label(QString::fromUtf8(caption));
        EXPECT_EQ(label.heightForWidth(label.sizeHint().width()), label.sizeHint().height()) << caption;
    }
}

TEST(CaptionLook, ShadowOffsetAndColourMoveTheShadow)
{
    MarkupLabel label(QStringLiteral("<SH>Shadow</SH>"));
    label.setShadowColor(Qt::red);
    EXPECT_EQ(label.shadowOffset(), 1);
    for (int offset : {1, 3}) {
        label.setShadowOffset(offset);
        const QImage image = Shot(label);
        const QRect shadow = Ink(image, IsRed);
        const QRect text = Ink(image, IsDark);
        ASSERT_FALSE(shadow.isEmpty());
        EXPECT_EQ(shadow.left() - text.left(), offset);
        EXPECT_EQ(shadow.top() - text.top(), offset);
    }
    EXPECT_EQ(label.property("shadowOffset").toInt(), 3);
}

QImage Square(Qt::GlobalColor colour)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Named pictures: shared by widgets, replaced and removed with a repaint, and
// forgotten when the set is destroyed.
TEST(CaptionLook, NamedPicturesAreDrawnSharedAndForgotten)
{
    MarkupLabel a(QStringLiteral("<IMG src=\"dot\"> one"));
    MarkupLabel b(QStringLiteral("<IMG src=\"DOT\"> two"));
    const QSize bare = a.sizeHint();
    EXPECT_EQ(Count(Shot(a), IsRed), 0);

    auto pictures = std::make_unique<MarkupPictures>();
    EXPECT_TRUE(pictures->setPicture(QStringLiteral("Dot"), Square(Qt::red)));
    EXPECT_FALSE(pictures->setPictureData(QStringLiteral("bad"), QByteArrayLiteral("not an image")));
    EXPECT_EQ(pictures->names(), QStringList{QStringLiteral("Dot")});
    a.setPictures(pictures.get());
    a.setProperty("pictures", QVariant::fromValue(pictures.get()));
    b.setPictures(pictures.get());
    EXPECT_EQ(a.pictures(), pictures.get());
    EXPECT_GT(a.sizeHint().width(), bare.width());
    EXPECT_GE(a.sizeHint().height(), 12);
    EXPECT_EQ(Count(Shot(a), IsRed), 144);
    EXPECT_EQ(Count(Shot(b), IsRed), 144);

    EXPECT_TRUE(pictures->setPicture(QStringLiteral("DOT"), Square(Qt::blue)));
    EXPECT_EQ(pictures->names().size(), 1) << "a name in another case replaces";
    EXPECT_EQ(Count(Shot(a), IsBlue), 144);

    pictures.reset();
    EXPECT_EQ(a.pictures(), nullptr);
    EXPECT_EQ(Count(Shot(a), IsBlue), 0);
    EXPECT_EQ(a.sizeHint(), bare);
}

// A "file://" source loads through the widget's own picture cache, once the
// program allows files: a caption from elsewhere reads none, nor takes room
// for one. Radio group items follow their group.
TEST(CaptionLook, FilePicturesOnlyWhereTheProgramAllowsThem)
{
    const QString path = QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-file-picture.png");
    ASSERT_TRUE(Square(Qt::red).save(path));
    const QString caption = QStringLiteral("<IMG src=\"file://%1\"> from a file").arg(path);
    MarkupCheckBox box(caption);
    MarkupCheckBox plain(QStringLiteral(" from a file"));
    EXPECT_FALSE(box.pictureSources() & MarkupPictureSource::PictureFiles);
    EXPECT_EQ(Count(Shot(box), IsRed), 0);
    EXPECT_EQ(box.sizeHint(), plain.sizeHint());
    box.setPictureSources(box.pictureSources() | MarkupPictureSource::PictureFiles);
    EXPECT_EQ(Count(Shot(box), IsRed), 144);

    MarkupRadioGroup group;
    group.setPictureSources(MarkupPictureSource::PictureFiles);
    group.setItems({caption});
    EXPECT_EQ(group.findChild<MarkupRadioButton*>()->pictureSources(),
        MarkupPictureSource::Sources(MarkupPictureSource::PictureFiles));
}

// A picture file is read when its caption is first shown, and kept only while
// a caption of the widget shows it: the file's colour at those moments tells.
TEST(CaptionLook, FilePicturesLoadWhenShownAndGoWithTheirCaption)
{
    const QString path = QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-changing-picture.png");
    const auto caption = [&](const char* words) {
        return QStringLiteral("<IMG src=\"file://%1\"> %2").arg(path, QLatin1String(words));
    };
    ASSERT_TRUE(Square(Qt::red).save(path));
    MarkupCheckBox box;
    box.setPictureSources(box.pictureSources() | MarkupPictureSource::PictureFiles);
    box.setText(caption("one"));
    ASSERT_TRUE(Square(Qt::green).save(path));
    EXPECT_EQ(Count(Shot(box), IsGreen), 144) << "read when set, not when shown";

    ASSERT_TRUE(Square(Qt::red).save(path));
    box.setText(caption("two"));
    EXPECT_EQ(Count(Shot(box), IsGreen), 144) << "a picture the new caption still shows is kept";

    box.setText(QStringLiteral("no picture"));
    Shot(box);
    box.setText(caption("three"));
    EXPECT_EQ(Count(Shot(box), IsRed), 144) << "a picture no caption shows any more is let go";
}

} // namespace
} // namespace htmlbtns
