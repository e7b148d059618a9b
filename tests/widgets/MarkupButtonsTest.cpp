// The Qt widget classes as a Qt program uses them: real mouse events, signals,
// layouts and style sheets.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace htmlbtns {
namespace {

QImage Grab(QWidget& w)
{
    w.resize(w.sizeHint());
    return w.grab().toImage();
}

// A point on the caption's first character and one on the anchor, found from
// what the widget draws: the caption starts after the glyph's space.
TEST(MarkupCheckBox, ClicksOnTheCaptionToggleAndAnchorsClickOnlyThemselves)
{
    MarkupCheckBox box(QStringLiteral("I accept the <A href=\"licence\">licence</A>"));
    box.setOpenWebAddresses(false);
    box.resize(box.sizeHint());
    box.show();
    QSignalSpy clicked(&box, &QAbstractButton::clicked);
    QSignalSpy toggled(&box, &QAbstractButton::toggled);
    QSignalSpy stateChanged(&box, &QCheckBox::stateChanged);
    QSignalSpy anchors(&box, &MarkupCheckBox::anchorClicked);
    QSignalSpy hovered(&box, &MarkupCheckBox::anchorHovered);

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, box.height() / 2));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(stateChanged.count(), 1);

    // The anchor is the caption's last word: near the right end of the caption.
    const QPoint onAnchor(box.width() - 12, box.height() / 2);
    QTest::mouseMove(&box, onAnchor);
    QTest::mouseClick(&box, Qt::LeftButton, {}, onAnchor);
    ASSERT_EQ(anchors.count(), 1);
    EXPECT_EQ(anchors.at(0).at(0).toString(), QStringLiteral("licence"));
    EXPECT_GE(hovered.count(), 1);
    EXPECT_TRUE(box.isChecked()) << "a click on an anchor does not toggle";
    EXPECT_EQ(clicked.count(), 1);

    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicked.count(), 2);
}

TEST(MarkupCheckBox, PlainTextIsQtsTextForShortcutsAndScreenReaders)
{
    MarkupCheckBox box(QStringLiteral("<b>&amp;Save</b> &all"));
    EXPECT_EQ(box.text(), QStringLiteral("&&Save &all"));
    EXPECT_EQ(box.caption(), QStringLiteral("<b>&amp;Save</b> &all"));
}

TEST(MarkupRadioButton, AButtonGroupStaysExclusive)
{
    QWidget window;
    MarkupRadioButton a(QStringLiteral("<b>One</b>"), &window);
    MarkupRadioButton b(QStringLiteral("<i>Two</i>"), &window);
    b.move(0, 40);
    QButtonGroup group;
    group.addButton(&a, 0);
    group.addButton(&b, 1);
    a.resize(a.sizeHint());
    b.resize(b.sizeHint());
    window.show();
    QSignalSpy idClicked(&group, &QButtonGroup::idClicked);
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, a.height() / 2));
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, b.height() / 2));
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(group.checkedId(), 1);
    EXPECT_EQ(idClicked.count(), 2);
}

TEST(MarkupCheckBox, SizeGrowsWithTheCaptionAndWrapsInLessWidth)
{
    MarkupCheckBox box(QStringLiteral("short"));
    const QSize one = box.sizeHint();
    box.setCaption(QStringLiteral("a much longer caption of several words"));
    const QSize longer = box.sizeHint();
    EXPECT_GT(longer.width(), one.width());
    EXPECT_EQ(longer.height(), one.height());
    EXPECT_TRUE(box.hasHeightForWidth());
    EXPECT_GT(box.heightForWidth(longer.width() / 2), longer.height());
    EXPECT_EQ(box.heightForWidth(longer.width()), longer.height());
    EXPECT_LT(box.minimumSizeHint().width(), longer.width() / 2);

    box.setFont(QFont(box.font().family(), box.font().pointSize() * 2));
    EXPECT_GT(box.sizeHint().width(), longer.width()) << "a font change measures again";
}

int CountPixels(const QImage& image, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool IsDark(QColor c) { return c.lightness() < 80; }

// Where ink matching test lies within area.
QRect Ink(const QImage& image, const std::function<bool(QColor)>& test, QRect area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(MarkupCheckBox, StyleSheetColourAndUnicodeReachTheCaption)
{
    MarkupCheckBox box(QStringLiteral("<b>Gr\u00FC\u00DFe</b>, \u4F60\u597D, \u2713"));
    box.setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    const QImage red = Grab(box);
    EXPECT_GT(CountPixels(red, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }), 20);

    MarkupCheckBox replaced(QStringLiteral("<b>Gr??e</b>, ??, ?"));
    replaced.setStyleSheet(box.styleSheet());
    EXPECT_NE(Grab(replaced), red);
    EXPECT_EQ(box.text(), QStringLiteral("Gr\u00FC\u00DFe, \u4F60\u597D, \u2713"));
}

TEST(MarkupRadioButton, GlyphAndCaptionStandTogetherInATallerButton)
{
    // A layout may give a button more height than its caption needs: the glyph
    // and the caption keep level with each other at the glyph's place.
    MarkupRadioButton button(QStringLiteral("Caption"));
    button.setChecked(true); // the dot is the glyph's dark ink
    const QSize natural = button.sizeHint();
    struct Case {
        MarkupGlyph::GlyphPlace Place;
        double Where; // the text's middle, as a share of the button's height
    };
    for (const Case c : {Case{MarkupGlyph::Top, 0.1}, Case{MarkupGlyph::Center, 0.5}, Case{MarkupGlyph::Bottom, 0.9}}) {
        SCOPED_TRACE(static_cast<int>(c.Place));
        button.setGlyphPlace(c.Place);
        button.resize(natural.width(), natural.height() * 4);
        const QImage shot = button.grab().toImage();
        const int glyphWidth = 16;
        const QRect glyph = Ink(shot, IsDark, QRect(0, 0, glyphWidth, shot.height()));
        const QRect text = Ink(shot, IsDark, QRect(glyphWidth + 2, 0, shot.width() - glyphWidth - 2, shot.height()));
        ASSERT_FALSE(glyph.isEmpty());
        ASSERT_FALSE(text.isEmpty());
        EXPECT_LE(std::abs(glyph.center().y() - text.center().y()), 3);
        EXPECT_NEAR(text.center().y(), c.Where * shot.height(), natural.height() / 2 + 1);
    }
}

TEST(MarkupCheckBox, DrawsItsGlyphInEveryStyleAtTwiceThePixelRatio)
{
    MarkupCheckBox box(QStringLiteral("Check"));
    box.setChecked(true);
    for (MarkupGlyph::GlyphStyle style :
        {MarkupCheckBox::Classic, MarkupCheckBox::Borland, MarkupCheckBox::Flat, MarkupCheckBox::Orlix}) {
        box.setGlyphStyle(style);
        box.resize(box.sizeHint());
        QImage image(box.size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        box.render(&image);
        image.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-checkbox-%1.png").arg(static_cast<int>(style)));
        // The glyph's strip has ink.
        const QImage glyph = image.copy(0, 0, 2 * box.height(), image.height());
        EXPECT_GT(CountPixels(glyph, [](QColor c) { return c.lightness() < 128; }), 10) << static_cast<int>(style);
    }
}

// Rendered into an image of more pixels than its screen gives it (a grab for
// printing, say), a widget's caption reaches as far as it does at its own ratio.
TEST(MarkupWidgets, RenderTheWholeCaptionIntoAnImageOfTwiceThePixelRatio)
{
    MarkupCheckBox box(QStringLiteral("Send <B>anonymous</B> usage figures once a week"));
    MarkupLabel label(QStringLiteral("Reports are saved in the <B>Documents</B> folder for a week"));
    for (QWidget* w : std::initializer_list<QWidget*>{&box, &label}) {
        w->resize(w->sizeHint() + QSize(40, 0));
        int right[2] = {};
        for (const int ratio : {1, 2}) {
            QImage image(w->size() * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            w->render(&image);
            right[ratio - 1] = Ink(image, IsDark, image.rect()).right() / ratio;
        }
        EXPECT_NEAR(right[1], right[0], 2) << w->metaObject()->className();
    }
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns {
namespace {

TEST(MarkupLabel, WrapsInItsLayoutWidthAndClicksAnchors)
{
    MarkupLabel label(QStringLiteral("Read <A href=\"more\">more</A> about the caption markup here"));
    label.setOpenWebAddresses(false);
    EXPECT_EQ(label.accessibleName(), QStringLiteral("Read more about the caption markup here"));
    const QSize natural = label.sizeHint();
    EXPECT_GT(label.heightForWidth(natural.width() / 3), natural.height());
    label.resize(natural);
    label.show();
    QSignalSpy anchors(&label, &MarkupLabel::anchorClicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, natural.height() / 2));
    EXPECT_EQ(anchors.count(), 0) << "\"Read\" is no anchor";
    const int more = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("Read m"));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(more, natural.height() / 2));
    ASSERT_EQ(anchors.count(), 1);
    EXPECT_EQ(anchors.at(0).at(0).toString(), QStringLiteral("more"));
}

// As with Qt's word-wrapping label, the least height is the caption's on one
// line: a layout gives each widget the height for the width it gives it, and
// the window is no taller than that (minimums of the captions wrapped at their
// widest word would add up to a window twice as tall).
TEST(MarkupWidgets, ALayoutGivesEachTheHeightForItsWidth)
{
    const QString caption = QStringLiteral("I have read and accept the <A href=\"x\">licence</A> of the fonts");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const std::vector<QWidget*> widgets{
        new MarkupCheckBox(caption), new MarkupRadioButton(caption), new MarkupLabel(caption)};
    int content = layout->contentsMargins().top() + layout->contentsMargins().bottom();
    for (QWidget* w : widgets) {
        layout->addWidget(w);
        content += w->sizeHint().height();
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->minimumSizeHint().height(), w->sizeHint().height());
        EXPECT_LT(w->minimumSizeHint().width(), w->sizeHint().width() / 2);
    }
    content += layout->spacing() * (static_cast<int>(widgets.size()) - 1);
    window.show();
    EXPECT_EQ(window.height(), content);
    for (QWidget* w : widgets)
        EXPECT_EQ(w->height(), w->heightForWidth(w->width())) << w->metaObject()->className();

    // Narrower, the captions wrap and the widgets grow to hold them.
    window.resize(window.minimumSizeHint().width(), 400);
    window.layout()->activate();
    for (QWidget* w : widgets)
        EXPECT_GE(w->height(), w->heightForWidth(w->width())) << w->metaObject()->className();
}

// At their least width, words of the same width each take a line, as in
// Qt's word-wrapping label: the least width is that of a word, not of all.
TEST(MarkupWidgets, EqualWordsAtTheLeastWidthEachTakeALine)
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0'));
    const QString caption = words.join(QLatin1Char(' '));
    const int word = QFontMetrics(QApplication::font()).horizontalAdvance(words.front());
    QLabel qt(caption);
    qt.setWordWrap(true);
    const std::vector<QWidget*> widgets{new MarkupLabel(caption), new MarkupCheckBox(caption), &qt};
    for (QWidget* w : widgets) {
        SCOPED_TRACE(w->metaObject()->className());
        const int least = w->minimumSizeHint().width();
        EXPECT_LT(least, 3 * word);
        const int lines = w->heightForWidth(least) / QFontMetrics(w->font()).height();
        EXPECT_GE(lines, 39);
        EXPECT_LE(lines, 41);
    }
    for (QWidget* w : widgets)
        if (w != &qt)
            delete w;
}

// Rows of the image with dark ink in columns [left, right), grouped into
// bands separated by rows without any.
int InkBands(const QImage& image, int left, int right)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x)
            ink = IsDark(image.pixelColor(x, y));
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

// Check boxes and radio buttons wrap as a word-wrapping label does: in a
// window narrower than their caption on one line they take less width and the
// height of a second line, and the caption is drawn whole on two lines.
TEST(MarkupWidgets, ANarrowWindowWrapsTheCaptionsOfGlyphButtons)
{
    const QString caption = QStringLiteral("A rather long caption that wraps in a narrow window");
    for (const bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "radio button" : "check box");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new MarkupRadioButton(caption))
                                        : static_cast<QAbstractButton*>(new MarkupCheckBox(caption));
        layout->addWidget(button);
        layout->addStretch();
        window.show();
        const QSize oneLine = button->sizeHint();
        const QImage wide = Grab(*button);
        const int glyph = button->height(); // the caption lies right of this

        window.resize(oneLine.width() * 2 / 3, 300);
        layout->activate();
        EXPECT_LT(button->width(), oneLine.width());
        EXPECT_GT(button->height(), oneLine.height());
        EXPECT_EQ(button->height(), button->heightForWidth(button->width()));
        const QImage narrow = button->grab().toImage();
        narrow.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-wrapped-%1.png").arg(radio ? "radio" : "check"));
        const int scale = static_cast<int>(narrow.devicePixelRatio());
        EXPECT_EQ(InkBands(narrow, glyph * scale, narrow.width()), 2);
        // Every word is drawn: as much ink as on one line.
        const auto ink = [](const QImage& image, int from) {
            return CountPixels(image.copy(from, 0, image.width() - from, image.height()), IsDark);
        };
        EXPECT_NEAR(ink(narrow, glyph * scale), ink(wide, glyph * scale), ink(wide, glyph * scale) / 20);
    }
}

} // namespace
} // namespace htmlbtns

#include <htmlbtns/widgets/MarkupPushButton.h>

#include <QDialog>

namespace htmlbtns {
namespace {

TEST(MarkupPushButton, ClicksAsTheDefaultButtonWithATwoLineCaption)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* button = new MarkupPushButton(QStringLiteral("<b>&amp;Save</b><BR>to disk"));
    button->setDefault(true);
    layout->addWidget(button);
    dialog.show();
    const QSize oneLine = MarkupPushButton(QStringLiteral("<b>Save</b>")).sizeHint();
    EXPECT_GT(button->sizeHint().height(), oneLine.height());
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 2) << "Return clicks the default button";
    QImage image = button->grab().toImage();
    image.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-pushbutton.png"));
    EXPECT_GT(CountPixels(image, [](QColor c) { return c.lightness() < 80; }), 30);
}

// The caption is laid out in the width it was measured in: every line drawn
// whole, as the same caption draws in a label, none wrapped and cut below.
TEST(MarkupPushButton, DrawsEachLineOfItsCaptionWhole)
{
    const QString caption = QStringLiteral("<b>Save</b><br>and close");
    QDialog dialog;
    auto* button = new MarkupPushButton(caption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->addButton(button, QDialogButtonBox::AcceptRole);
    (new QVBoxLayout(&dialog))->addWidget(buttons);
    dialog.show();
    const QImage shot = button->grab().toImage();
    shot.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-pushbutton-two-lines.png"));
    const QRect inButton = Ink(shot, IsDark, shot.rect().adjusted(4, 4, -4, -4));
    MarkupLabel label(caption);
    const QImage alone = Grab(label);
    const QRect inLabel = Ink(alone, IsDark, alone.rect());
    EXPECT_EQ(inButton.size(), inLabel.size());
    EXPECT_GE(inButton.width(), QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("and close")) - 2);
}

} // namespace
} // namespace htmlbtns
