// The widget classes beside the Qt widgets they stand for, in the same style:
// the glyph, the face and the sizes, in both directions, with a light and a
// dark palette set on the widget; the partial state, keyboard-only focus
// frames, disabled text, link colours, icons, style sheets and setText.
// The same cases run again at twice the pixel ratio (QT_SCALE_FACTOR=2).

#include "SideBySideLooks.h"

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

// One of Qt's buttons and the widget class that stands for it.
struct Kind {
    const char* Name;
    std::function<QAbstractButton*(const QString&)> Ours;
    std::function<QAbstractButton*(const QString&)> Qts;
    // The style's rectangle of the glyph, or of the face for a push button.
    QStyle::SubElement Glyph;
};

const Kind kKinds[] = {
    {"check box", [](const QString& t) { return new MarkupCheckBox(t); },
        [](const QString& t) { return new QCheckBox(t); }, QStyle::SE_CheckBoxIndicator},
    {"radio button", [](const QString& t) { return new MarkupRadioButton(t); },
        [](const QString& t) { return new QRadioButton(t); }, QStyle::SE_RadioButtonIndicator},
    {"push button", [](const QString& t) { return new MarkupPushButton(t); },
        [](const QString& t) { return new QPushButton(t); }, QStyle::SE_PushButtonBevel},
};

std::string Describe(const Kind& kind, const Look& look) { return std::string(kind.Name) + ", " + Describe(look); }

void Apply(QWidget& w, const Look& look)
{
    w.setLayoutDirection(look.Direction);
    if (look.Dark)
        w.setPalette(DarkPalette());
    w.resize(w.sizeHint());
}

QImage Shot(QWidget& w) { return w.grab().toImage(); }

// A rectangle in widget pixels as the device pixels of a shot.
QRect InShot(const QRect& r, const QImage& shot)
{
    const qreal ratio = shot.devicePixelRatio();
    return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect();
}

QRect StyleRect(const QAbstractButton& b, QStyle::SubElement element)
{
    QStyleOptionButton o;
    o.initFrom(&b);
    o.rect = b.rect();
    return b.style()->subElementRect(element, &o, &b);
}

// The glyph (or the face's left part) in device pixels.
QImage Glyph(QAbstractButton& b, QStyle::SubElement element)
{
    const QImage shot = Shot(b);
    QRect r = StyleRect(b, element);
    if (element == QStyle::SE_PushButtonBevel)
        r.setWidth(6); // the face's edge, left of any caption
    return shot.copy(InShot(r, shot));
}

// Where and in how many pixels a and b (equally large) differ.
struct Change {
    QRect Where;
    int Pixels = 0;
};

Change Difference(const QImage& a, const QImage& b)
{
    Change d;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                d.Where |= QRect(x, y, 1, 1);
                ++d.Pixels;
            }
    return d;
}

// Ink: pixels unlike the background at the shot's middle row's far end from the glyph.
QRect CaptionInk(const QImage& shot, const QRect& glyph)
{
    QRect ink;
    const QColor background =
        shot.pixelColor(glyph.center().x() < shot.width() / 2 ? shot.width() - 1 : 0, shot.height() / 2);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!glyph.contains(x, y) && std::abs(shot.pixelColor(x, y).lightness() - background.lightness()) > 60)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The glyph stands where Qt's stands and looks as it looks (the style draws
// both), at the same height: at the right under right to left, its box
// filled with the palette's Base colour, dark or light.
TEST(QtLook, TheGlyphAndTheHeightAreQts)
{
    for (const Kind& kind : kKinds)
        for (const Look& look : kLooks) {
            SCOPED_TRACE(Describe(kind, look));
            std::unique_ptr<QAbstractButton> ours(kind.Ours(QStringLiteral("Check me")));
            std::unique_ptr<QAbstractButton> qts(kind.Qts(QStringLiteral("Check me")));
            Apply(*ours, look);
            Apply(*qts, look);
            EXPECT_EQ(ours->sizeHint().height(), qts->sizeHint().height());
            const QImage glyph = Glyph(*ours, kind.Glyph);
            EXPECT_EQ(glyph, Glyph(*qts, kind.Glyph));
            if (kind.Glyph == QStyle::SE_PushButtonBevel)
                continue;
            const QRect r = StyleRect(*ours, kind.Glyph);
            EXPECT_EQ(r.center().x() > ours->width() / 2, look.Direction == Qt::RightToLeft);
            const QColor inside = glyph.pixelColor(glyph.width() / 2, glyph.height() / 2);
            EXPECT_LT(std::abs(inside.lightness() - ours->palette().color(QPalette::Base).lightness()), 40);

            // The caption begins where Qt's text begins: after the glyph, at
            // the leading side, in a button of its own width or a wider one.
            for (const int wider : {0, 80}) {
                SCOPED_TRACE(wider);
                const QSize size(qts->sizeHint().width() + wider, qts->sizeHint().height());
                ours->resize(size);
                qts->resize(size);
                const QImage a = Shot(*ours);
                const QImage b = Shot(*qts);
                const QString name = QString::fromStdString(Describe(kind, look))
                                         .replace(QStringLiteral(", "), QStringLiteral("-"))
                                         .replace(QLatin1Char(' '), QLatin1Char('-'));
                a.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/qtlook-%1-%2-markup.png").arg(name).arg(wider));
                b.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/qtlook-%1-%2-qt.png").arg(name).arg(wider));
                const QRect inkA = CaptionInk(a, InShot(StyleRect(*ours, kind.Glyph), a));
                const QRect inkB = CaptionInk(b, InShot(StyleRect(*qts, kind.Glyph), b));
                ASSERT_FALSE(inkA.isNull());
                const int slack = 1 + static_cast<int>(a.devicePixelRatio());
                if (look.Direction == Qt::LeftToRight)
                    EXPECT_NEAR(inkA.left(), inkB.left(), slack);
                else
                    EXPECT_NEAR(a.width() - inkA.right(), b.width() - inkB.right(), slack);
                EXPECT_NEAR(inkA.center().y(), inkB.center().y(), slack);
            }
        }
}

TEST(QtLook, ThePartialStateIsQts)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(Describe(kKinds[0], look));
        MarkupCheckBox ours(QStringLiteral("Some"));
        QCheckBox qts(QStringLiteral("Some"));
        for (QCheckBox* box : {static_cast<QCheckBox*>(&ours), &qts}) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
            Apply(*box, look);
        }
        const QImage glyph = Glyph(ours, QStyle::SE_CheckBoxIndicator);
        EXPECT_EQ(glyph, Glyph(qts, QStyle::SE_CheckBoxIndicator));
        qts.setCheckState(Qt::Unchecked);
        EXPECT_NE(glyph, Glyph(qts, QStyle::SE_CheckBoxIndicator)) << "the partial state shows";
    }
}

// Focus that keys moved shows a frame, as Qt's widget shows it; focus that a
// click gave shows none (the style's rule, which both follow).
TEST(QtLook, OnlyKeyboardFocusShowsAFrame)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        Change frames[2];
        for (const bool markup : {true, false}) {
            for (const bool byKeys : {true, false}) {
                SCOPED_TRACE(byKeys ? "tab" : "click");
                QWidget window;
                auto* layout = new QVBoxLayout(&window);
                auto* first = new QPushButton(QStringLiteral("First"));
                QAbstractButton* button =
                    markup ? kind.Ours(QStringLiteral("Caption")) : kind.Qts(QStringLiteral("Caption"));
                layout->addWidget(first);
                layout->addWidget(button);
                window.show();
                QApplication::setActiveWindow(&window);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                first->setFocus();
                const QImage before = Shot(*button);
                if (byKeys)
                    QTest::keyClick(first, Qt::Key_Tab);
                else
                    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
                ASSERT_TRUE(button->hasFocus());
                const QImage focused = Shot(*button);
                first->setFocus();
                const QImage after = Shot(*button);
                if (!byKeys) {
                    EXPECT_EQ(focused, after) << "no frame after a click";
                    continue;
                }
                focused.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/qtlook-focus-%1-%2.png")
                                 .arg(QString::fromUtf8(kind.Name).replace(QLatin1Char(' '), QLatin1Char('-')),
                                     markup ? QStringLiteral("markup") : QStringLiteral("qt")));
                const Change frame = Difference(focused, after);
                EXPECT_GT(frame.Pixels, 0) << "a frame after Tab";
                EXPECT_EQ(before, after);
                frames[markup ? 0 : 1] = frame;
            }
        }
        // The frame is around the caption, as Qt's is around its text.
        const int slack = 3 * static_cast<int>(qApp->devicePixelRatio()) + 1;
        EXPECT_NEAR(frames[0].Where.left(), frames[1].Where.left(), slack);
        EXPECT_NEAR(frames[0].Where.top(), frames[1].Where.top(), slack);
        EXPECT_NEAR(frames[0].Where.bottom(), frames[1].Where.bottom(), slack);
        // One frame, as Qt draws, not a second one of the library's inside it.
        EXPECT_NEAR(frames[0].Pixels, frames[1].Pixels, frames[1].Pixels / 4);
    }
}

QColor InkColour(const QImage& shot, const QColor& wanted)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == wanted)
                return wanted;
    return {};
}

// A disabled caption is in the palette's disabled text colour, as Qt's text.
TEST(QtLook, ADisabledCaptionIsInThePalettesDisabledTextColour)
{
    const QColor disabled(0, 0, 255);
    for (const Kind& kind : kKinds)
        for (const Look& look : kLooks) {
            SCOPED_TRACE(Describe(kind, look));
            for (const bool markup : {true, false}) {
                std::unique_ptr<QAbstractButton> b(
                    markup ? kind.Ours(QStringLiteral("<b>Off</b> and out")) : kind.Qts(QStringLiteral("Off and out")));
                Apply(*b, look);
                QPalette p = b->palette();
                p.setColor(QPalette::Disabled, b->foregroundRole(), disabled);
                b->setPalette(p);
                b->setEnabled(false);
                EXPECT_EQ(InkColour(Shot(*b), disabled), disabled) << (markup ? "ours" : "Qt's");
            }
        }
}

// Anchors take the palette's link colour unless the program set anchorColor.
// (A QLabel takes the application's link colour when it reads its text.)
TEST(QtLook, AnchorsTakeThePalettesLinkColour)
{
    for (const Look& look : kLooks) {
        MarkupCheckBox box(QStringLiteral("Read the <A href=\"x\">licence</A>"));
        MarkupLabel label(QStringLiteral("Read the <A href=\"x\">licence</A>"));
        for (QWidget* w : std::initializer_list<QWidget*>{&box, &label}) {
            Apply(*w, look);
            const QColor link = w->palette().color(QPalette::Link);
            EXPECT_EQ(InkColour(Shot(*w), link), link) << w->metaObject()->className();
        }
        EXPECT_FALSE(box.anchorColor().isValid());
        box.setAnchorColor(Qt::red);
        EXPECT_EQ(InkColour(Shot(box), Qt::red), QColor(Qt::red));
        EXPECT_FALSE(InkColour(Shot(box), box.palette().color(QPalette::Link)).isValid());
    }
}

bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

QRect RedInk(const QImage& shot)
{
    QRect r;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (IsRed(shot.pixelColor(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A click where an anchor is drawn clicks it, in either direction.
TEST(QtLook, AnchorsAreClickedWhereTheyAreDrawn)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(Describe(kKinds[0], look));
        MarkupCheckBox box(QStringLiteral("Read the <A href=\"licence\">licence</A> first"));
        box.setOpenWebAddresses(false);
        box.setAnchorColor(Qt::red);
        Apply(box, look);
        box.show();
        const QImage shot = Shot(box);
        const QRect anchor = RedInk(shot);
        ASSERT_FALSE(anchor.isNull());
        QSignalSpy clicked(&box, &MarkupCheckBox::anchorClicked);
        QTest::mouseClick(&box, Qt::LeftButton, {}, (QPointF(anchor.center()) / shot.devicePixelRatio()).toPoint());
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_FALSE(box.isChecked());
    }
}

// In a dialog's button box the push button is as large as Qt's beside it.
TEST(QtLook, APushButtonInAButtonBoxIsAsLargeAsQts)
{
    for (const char* text : {"OK", "Save all of it now"}) {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        auto* ours = new MarkupPushButton(QString::fromUtf8(text));
        box.addButton(ours, QDialogButtonBox::AcceptRole);
        auto* qts = box.addButton(QString::fromUtf8(text), QDialogButtonBox::ApplyRole);
        box.show();
        EXPECT_EQ(ours->sizeHint(), qts->sizeHint()) << text;
        EXPECT_EQ(ours->minimumSizeHint().height(), qts->minimumSizeHint().height()) << text;
        EXPECT_EQ(ours->size(), qts->size()) << text;
    }
}

QIcon RedSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// An icon stands before the caption where Qt's stands before its text, and
// widens the button as much.
TEST(QtLook, TheIconStandsBeforeTheCaptionAsQts)
{
    for (const Kind& kind : kKinds)
        for (const Look& look : kLooks) {
            SCOPED_TRACE(Describe(kind, look));
            std::unique_ptr<QAbstractButton> ours(kind.Ours(QStringLiteral("Pictured")));
            std::unique_ptr<QAbstractButton> qts(kind.Qts(QStringLiteral("Pictured")));
            const int bare = ours->sizeHint().width();
            const int qtsBare = qts->sizeHint().width();
            for (QAbstractButton* b : {ours.get(), qts.get()}) {
                b->setIcon(RedSquare());
                Apply(*b, look);
            }
            EXPECT_EQ(ours->sizeHint().width() - bare, qts->sizeHint().width() - qtsBare);
            qts->resize(ours->size());
            const QImage a = Shot(*ours);
            const QImage b = Shot(*qts);
            const QRect icon = RedInk(a);
            EXPECT_EQ(icon, RedInk(b));
            EXPECT_EQ(icon.width(), 16 * a.devicePixelRatio());
            // The caption's ink lies wholly after the icon.
            const QRect glyph =
                kind.Glyph == QStyle::SE_PushButtonBevel ? QRect() : InShot(StyleRect(*ours, kind.Glyph), a);
            QImage text = a;
            QPainter(&text).fillRect(
                icon, a.pixelColor(look.Direction == Qt::LeftToRight ? a.width() - 1 : 0, a.height() / 2));
            const QRect ink = CaptionInk(text, glyph | icon);
            ASSERT_FALSE(ink.isNull());
            if (kind.Glyph == QStyle::SE_PushButtonBevel)
                continue; // the face's edges are ink too
            if (look.Direction == Qt::LeftToRight)
                EXPECT_GT(ink.left(), icon.right());
            else
                EXPECT_LT(ink.right(), icon.left());
        }
}

// Text inside a push button's contents: pixels unlike the face at the row's
// leading end (the face shades from top to bottom, not across), but for the
// red icon.
QRect TextInk(const QImage& shot, const QRect& contents)
{
    QRect ink;
    for (int y = contents.top(); y <= contents.bottom(); ++y) {
        const int face = shot.pixelColor(contents.left(), y).lightness();
        for (int x = contents.left(); x <= contents.right(); ++x)
            if (std::abs(shot.pixelColor(x, y).lightness() - face) > 60 && !IsRed(shot.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// In a push button wider than its label, the label (with or without an icon)
// stands in the middle where Qt's stands, in either direction; centred lines
// are centred on the label as Qt centres its lines.
TEST(QtLook, APushButtonsLabelStandsInTheMiddleAsQts)
{
    struct Label {
        const char* Caption;
        const char* QtsText;
    };
    const Label labels[] = {{"Save", "Save"}, {"<P align=\"center\">Save<BR>and close</P>", "Save\nand close"}};
    for (const Label& label : labels)
        for (const Look& look : kLooks)
            for (const bool withIcon : {false, true}) {
                SCOPED_TRACE(Describe(kKinds[2], look) + (withIcon ? ", icon, " : ", ") + label.QtsText);
                MarkupPushButton ours(QString::fromUtf8(label.Caption));
                QPushButton qts(QString::fromUtf8(label.QtsText));
                for (QPushButton* b : {static_cast<QPushButton*>(&ours), &qts}) {
                    if (withIcon)
                        b->setIcon(RedSquare());
                    Apply(*b, look);
                    b->resize(260, b->height());
                }
                const QImage a = Shot(ours);
                const QImage b = Shot(qts);
                const QRect contents = InShot(StyleRect(ours, QStyle::SE_PushButtonContents), a).adjusted(2, 2, -2, -2);
                const QRect text = TextInk(a, contents);
                const QRect qtsText = TextInk(b, contents);
                ASSERT_FALSE(qtsText.isNull());
                EXPECT_EQ(RedInk(a), RedInk(b));
                // Text widths differ by a pixel or two at some ratios: the
                // edge that stands still is the one at the icon, or else the
                // middle.
                const auto edge = [&](const QRect& r) {
                    if (!withIcon)
                        return (r.left() + r.right()) / 2;
                    return look.Direction == Qt::LeftToRight ? r.left() : r.right();
                };
                EXPECT_NEAR(edge(text), edge(qtsText), a.devicePixelRatio());
            }
}

// A style sheet's padding, background and indicator size reach the glyph and
// the size as they reach Qt's.
TEST(QtLook, AStyleSheetReachesTheGlyphAndTheSize)
{
    const QString sheet = QStringLiteral(
        "QCheckBox { padding: 4px; background: rgb(0, 160, 0) } QCheckBox::indicator { width: 20px; height: 20px }");
    for (const Look& look : kLooks) {
        SCOPED_TRACE(Describe(kKinds[0], look));
        MarkupCheckBox ours(QStringLiteral("Styled"));
        QCheckBox qts(QStringLiteral("Styled"));
        ours.setStyleSheet(sheet);
        qts.setStyleSheet(sheet);
        Apply(ours, look);
        Apply(qts, look);
        EXPECT_EQ(ours.sizeHint().height(), qts.sizeHint().height());
        EXPECT_EQ(StyleRect(ours, QStyle::SE_CheckBoxIndicator).width(), 20);
        EXPECT_EQ(Glyph(ours, QStyle::SE_CheckBoxIndicator), Glyph(qts, QStyle::SE_CheckBoxIndicator));
        const QImage shot = Shot(ours);
        const QColor green(0, 160, 0);
        EXPECT_EQ(shot.pixelColor(0, 0), green);
        EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), green);
    }
}

// The library's own glyphs (Borland, Orlix) keep their drawing and stand at
// the leading side too; glyphSide Right is the trailing side, in either direction.
TEST(QtLook, EveryGlyphStandsAtTheLeadingOrTrailingSide)
{
    for (const GlyphStyle style : {GlyphStyle::Classic, GlyphStyle::Borland, GlyphStyle::Flat, GlyphStyle::Orlix})
        for (const GlyphSide side : {GlyphSide::Left, GlyphSide::Right})
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                SCOPED_TRACE(::testing::Message()
                    << static_cast<int>(style) << ", side " << static_cast<int>(side) << ", direction " << direction);
                MarkupCheckBox box(QStringLiteral("Check"));
                box.setChecked(true);
                box.setGlyphStyle(style);
                box.setGlyphSide(side);
                box.setLayoutDirection(direction);
                box.resize(box.sizeHint());
                const QImage shot = Shot(box);
                shot.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/qtlook-glyph-%1-%2-%3.png")
                              .arg(static_cast<int>(style))
                              .arg(static_cast<int>(side))
                              .arg(direction == Qt::RightToLeft ? "rtl" : "ltr"));
                const bool atRight = (side == GlyphSide::Right) != (direction == Qt::RightToLeft);
                // The check mark: what unchecking changes, in the glyph's third of the button.
                box.setChecked(false);
                const QRect mark = Difference(shot, Shot(box)).Where;
                ASSERT_FALSE(mark.isNull());
                if (atRight)
                    EXPECT_GT(mark.left(), shot.width() * 2 / 3);
                else
                    EXPECT_LT(mark.right(), shot.width() / 3);
            }
}

// QAbstractButton::setText is not virtual; what it sets is the caption all the same.
TEST(QtLook, SetTextSetsTheCaption)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        std::unique_ptr<QAbstractButton> b(kind.Ours(QStringLiteral("Old")));
        b->resize(b->sizeHint());
        const QImage old = Shot(*b);
        const QSize oldSize = b->sizeHint();
        b->setText(QStringLiteral("A much <b>newer</b> &caption"));
        EXPECT_GT(b->sizeHint().width(), oldSize.width());
        EXPECT_EQ(b->property("caption").toString(), QStringLiteral("A much <b>newer</b> &caption"));
        EXPECT_EQ(b->text(), QStringLiteral("A much newer &caption"));
        EXPECT_EQ(b->shortcut(), QKeySequence::mnemonic(QStringLiteral("&caption")));
        b->resize(b->sizeHint());
        EXPECT_NE(Shot(*b), old);
        b->setText(QStringLiteral("Old"));
        b->resize(oldSize);
        EXPECT_EQ(Shot(*b), old);
    }
}

} // namespace
} // namespace htmlbtns

namespace htmlbtns {
namespace {

// The runs of columns that hold ink (pixels unlike the shot's top-left corner)
// in the rows above bottom, left of before: a glyph each, or glyphs that touch.
std::vector<std::pair<int, int>> InkRuns(const QImage& shot, int bottom, int before)
{
    const int background = shot.pixelColor(0, 0).lightness();
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < before; ++x) {
        bool ink = false;
        for (int y = 0; y < bottom && !ink; ++y)
            ink = std::abs(shot.pixelColor(x, y).lightness() - background) > 60;
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The accelerator's underline in right-to-left text stands under the letter
// that follows "&", as Qt's does: not under the word's last letter, nor in the
// space after it, and a letter of a left-to-right word after a right-to-left
// one keeps its underline. (Qt lays its text out in the application's
// direction, the caption in the widget's: the application reads right to left
// here, so that both read alike.)
TEST(QtLook, ARightToLeftAcceleratorIsUnderlinedUnderItsLetter)
{
    struct Case {
        const char* Marked;
        // The marked letter's place among the letters, counted from the right
        // (the first letter of the right-to-left word) from 0.
        std::size_t FromRight;
    };
    const Case cases[] = {
        {"&\u05E9\u05DC\u05D5\u05DD OK", 0}, // shin
        {"\u05E9\u05DC&\u05D5\u05DD OK", 2}, // vav
        {"\u05E9\u05DC\u05D5\u05DD &OK", 5}, // O, left of K
    };
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const Case& c : cases)
        for (const bool markup : {false, true}) {
            const QString marked = QString::fromUtf8(c.Marked);
            SCOPED_TRACE((markup ? "ours, " : "Qt's, ") + marked.toStdString());
            std::unique_ptr<QAbstractButton> b(markup ? kKinds[0].Ours(QString()) : kKinds[0].Qts(QString()));
            b->setText(marked);
            b->resize(b->sizeHint());
            const QImage underlined = Shot(*b);
            b->setText(QString(marked).remove(QLatin1Char('&')));
            const QImage plain = Shot(*b);
            const QRect underline = Difference(underlined, plain).Where;
            ASSERT_FALSE(underline.isNull());
            const QRect glyph = InShot(StyleRect(*b, QStyle::SE_CheckBoxIndicator), plain);
            const std::vector<std::pair<int, int>> letters = InkRuns(plain, underline.top(), glyph.left() - 1);
            ASSERT_EQ(letters.size(), 6u) << "four Hebrew letters and two Latin ones, apart";
            const std::size_t at = letters.size() - 1 - c.FromRight;
            const auto [left, right] = letters[at];
            const int slack = 2 * static_cast<int>(plain.devicePixelRatio());
            EXPECT_GE(underline.left(), left - slack);
            EXPECT_LE(underline.right(), right + slack);
            if (at > 0) {
                EXPECT_GT(underline.left(), letters[at - 1].second) << "not under the letter at its left";
            }
            if (at + 1 < letters.size()) {
                EXPECT_LT(underline.right(), letters[at + 1].first) << "not under the letter at its right";
            }
        }
    QGuiApplication::setLayoutDirection(direction);
}

} // namespace
} // namespace htmlbtns
