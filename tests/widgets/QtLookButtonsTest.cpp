// The glyph buttons beside Qt's check box, radio button and push button: a
// style sheet's colours for their states, where a click toggles them, and the
// library's glyph styles in the styles Qt ships, on light and dark palettes.
// The same cases run again at twice the pixel ratio (QT_SCALE_FACTOR=2).

#include "SideBySideLooks.h"

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

struct Kind {
    const char* Name;
    std::function<QAbstractButton*(const QString&)> Ours;
    std::function<QAbstractButton*(const QString&)> Qts;
};

const Kind kCheckBox{"check box", [](const QString& t) { return new MarkupCheckBox(t); },
    [](const QString& t) { return new QCheckBox(t); }};
const Kind kRadioButton{"radio button", [](const QString& t) { return new MarkupRadioButton(t); },
    [](const QString& t) { return new QRadioButton(t); }};
const Kind kPushButton{"push button", [](const QString& t) { return new MarkupPushButton(t); },
    [](const QString& t) { return new QPushButton(t); }};

std::string Describe(const Kind& kind, const Look& look) { return std::string(kind.Name) + ", " + Describe(look); }

void Apply(QWidget& w, const Look& look)
{
    w.setLayoutDirection(look.Direction);
    if (look.Dark)
        w.setPalette(DarkPalette());
    w.resize(w.sizeHint());
}

QImage Shot(QWidget& w) { return w.grab().toImage(); }

// Whether the colour is in the shot, outside the rectangle left out.
bool HasColour(const QImage& shot, const QColor& wanted, const QRect& leftOut = QRect())
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == wanted && !leftOut.contains(x, y))
                return true;
    return false;
}

QRect IndicatorOf(const QAbstractButton& b, QStyle::SubElement indicator)
{
    QStyleOptionButton o;
    o.initFrom(&b);
    return b.style()->subElementRect(indicator, &o, &b);
}

// The style's indicator of a check box or a radio button in the shot's pixels
// (none for a push button).
QRect GlyphIn(const QAbstractButton& b, const QImage& shot)
{
    const bool check = qobject_cast<const QCheckBox*>(&b);
    if (!check && !qobject_cast<const QRadioButton*>(&b))
        return {};
    const QRect r = IndicatorOf(b, check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator);
    const qreal ratio = shot.devicePixelRatio();
    return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect();
}

// A state of the button, a style sheet's pseudo-state for it and the colour
// the sheet gives its text in that state.
struct ButtonState {
    const char* Pseudo;
    QColor Colour;
    std::function<void(QAbstractButton&)> Enter;
};

// Hovering, as the pointer brings it: the widget is under the mouse and the
// pointer moves onto the caption (a check box hovers only on its click area).
void Hover(QAbstractButton& b)
{
    b.setAttribute(Qt::WA_UnderMouse);
    const QPoint middle = b.rect().center();
    QMouseEvent move(QEvent::MouseMove, middle, b.mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
}

const ButtonState kStates[] = {
    {"checked", QColor(255, 0, 0),
        [](QAbstractButton& b) {
            b.setCheckable(true);
            b.setChecked(true);
        }},
    {"hover", QColor(0, 170, 0), Hover},
    {"pressed", QColor(0, 0, 255), [](QAbstractButton& b) { b.setDown(true); }},
};

// A style sheet's text colour for a state reaches the caption as it reaches
// Qt's text, and the glyph as it reaches Qt's indicator (a check mark, a
// pressed box): Qt's style sheet style puts it into the option's palette as
// it draws the button, never into the widget's palette.
TEST(QtLookButtons, AStyleSheetsStateColourReachesTheCaption)
{
    for (const Kind& kind : {kCheckBox, kRadioButton, kPushButton})
        for (const Look& look : kLooks)
            for (const ButtonState& state : kStates) {
                SCOPED_TRACE(Describe(kind, look) + ", " + state.Pseudo);
                const std::unique_ptr<QAbstractButton> qts(kind.Qts(QStringLiteral("Stated")));
                const QString sheet = QStringLiteral("%1:%2 { color: %3 }")
                                          .arg(QString::fromUtf8(qts->metaObject()->className()),
                                              QString::fromUtf8(state.Pseudo), state.Colour.name());
                const std::unique_ptr<QAbstractButton> ours(kind.Ours(QStringLiteral("<b>Stated</b>")));
                for (QAbstractButton* b : {qts.get(), ours.get()}) {
                    b->setStyleSheet(sheet);
                    Apply(*b, look);
                    b->resize(b->sizeHint() + QSize(20, 0));
                    b->show();
                    EXPECT_FALSE(HasColour(Shot(*b), state.Colour)) << "not before the state";
                    state.Enter(*b);
                }
                const QImage qtsShot = Shot(*qts);
                const QImage ourShot = Shot(*ours);
                const QRect qtsGlyph = GlyphIn(*qts, qtsShot);
                const QRect ourGlyph = GlyphIn(*ours, ourShot);
                ASSERT_TRUE(HasColour(qtsShot, state.Colour, qtsGlyph)) << "Qt's text";
                EXPECT_TRUE(HasColour(ourShot, state.Colour, ourGlyph)) << "the caption";
                if (!ourGlyph.isNull()) {
                    EXPECT_EQ(ourShot.copy(ourGlyph), qtsShot.copy(qtsGlyph)) << "the glyph";
                }
            }
}

bool TogglesAt(QAbstractButton& b, QPoint point)
{
    b.setChecked(false);
    QTest::mouseClick(&b, Qt::LeftButton, {}, point);
    return b.isChecked();
}

// A click toggles where Qt's toggles: on the glyph and on the caption, not in
// the empty width beside them (the style's click rectangle), in either direction.
TEST(QtLookButtons, AClickTogglesOnTheGlyphAndTheCaptionOnly)
{
    struct GlyphKind {
        const Kind& Buttons;
        QStyle::SubElement Indicator;
    };
    for (const GlyphKind& kind :
        {GlyphKind{kCheckBox, QStyle::SE_CheckBoxIndicator}, GlyphKind{kRadioButton, QStyle::SE_RadioButtonIndicator}})
        for (const Look& look : kLooks) {
            SCOPED_TRACE(Describe(kind.Buttons, look));
            const std::unique_ptr<QAbstractButton> qts(kind.Buttons.Qts(QStringLiteral("Check me")));
            const std::unique_ptr<QAbstractButton> ours(kind.Buttons.Ours(QStringLiteral("Check me")));
            std::vector<bool> toggled[2];
            for (QAbstractButton* b : {qts.get(), ours.get()}) {
                b->setAutoExclusive(false);
                Apply(*b, look);
                b->resize(380, b->height());
                b->show();
                const QRect glyph = IndicatorOf(*b, kind.Indicator);
                const bool leftToRight = look.Direction == Qt::LeftToRight;
                // The caption lies a glyph's width past the glyph's far edge.
                const int caption = leftToRight ? glyph.right() + glyph.width() + 8 : glyph.left() - glyph.width() - 8;
                const int beside = leftToRight ? b->width() - 10 : 10;
                const int middle = b->height() / 2;
                for (const QPoint point : {glyph.center(), QPoint(caption, middle), QPoint(beside, middle)})
                    toggled[b == ours.get()].push_back(TogglesAt(*b, point));
            }
            EXPECT_EQ(toggled[0], (std::vector<bool>{true, true, false})) << "Qt's";
            EXPECT_EQ(toggled[1], toggled[0]);
        }
}

// The caption's own extent takes the click, not that of Qt's plain text: a
// caption in a larger font reaches further.
TEST(QtLookButtons, TheCaptionsOwnExtentTakesTheClick)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        MarkupCheckBox box(QStringLiteral("<FONT size=\"24\">Larger</FONT> text"));
        box.setLayoutDirection(direction);
        box.resize(box.sizeHint().width() + 200, box.sizeHint().height());
        box.show();
        // Qt's plain text ("Larger text") ends long before the caption's.
        const int plain = QFontMetrics(box.font()).horizontalAdvance(box.text());
        const int end = box.sizeHint().width() - 4;
        ASSERT_GT(end, plain + 40);
        const bool leftToRight = direction == Qt::LeftToRight;
        const auto at = [&](int fromLeadingEdge) {
            return QPoint(leftToRight ? fromLeadingEdge : box.width() - 1 - fromLeadingEdge, box.height() / 2);
        };
        EXPECT_TRUE(TogglesAt(box, at(end))) << "at the caption's end";
        EXPECT_FALSE(TogglesAt(box, at(end + 30))) << "past the caption";
    }
}

std::unique_ptr<QStyle> StyleNamed(const char* name)
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QString::fromUtf8(name)));
}

// A button's shot and the style's indicator rectangle in its pixels.
struct GlyphShot {
    QImage Shot;
    QRect Indicator;
};

GlyphShot ShotOf(MarkupGlyph::GlyphStyle glyph, const Kind& kind, QStyle* style, bool checked, const Look& look)
{
    const std::unique_ptr<QAbstractButton> b(kind.Ours(QStringLiteral("Glyph")));
    b->setProperty("glyphStyle", QVariant::fromValue(glyph));
    if (style)
        b->setStyle(style);
    b->setChecked(checked);
    Apply(*b, look);
    const QImage shot = Shot(*b);
    const QRect indicator = IndicatorOf(
        *b, qobject_cast<QCheckBox*>(b.get()) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator);
    const qreal ratio = shot.devicePixelRatio();
    return {shot, QRectF(QPointF(indicator.topLeft()) * ratio, QSizeF(indicator.size()) * ratio).toRect()};
}

int ColoursIn(const QImage& image)
{
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
    return static_cast<int>(colours.size());
}

double Luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many of the image's pixels stand out from the colour by the contrast
// WCAG asks of graphics (3:1).
int PixelsStandingOutFrom(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Contrast(image.pixelColor(x, y), colour) >= 3.0)
                ++count;
    return count;
}

// Flat is flat in every style: not the style's indicator, which Fusion shades
// and Windows sinks, but an outline round a plain box (with the background
// round a circle), checked or not; the outline shows on a dark palette as on
// a light one.
TEST(QtLookButtons, AFlatGlyphIsFlatInEveryStyle)
{
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style = StyleNamed(styleName);
        ASSERT_TRUE(style) << styleName;
        for (const Kind& kind : {kCheckBox, kRadioButton})
            for (const Look& look : kLooks)
                for (const bool checked : {false, true}) {
                    SCOPED_TRACE(Describe(kind, look) + ", " + styleName + (checked ? ", checked" : ""));
                    const GlyphShot flat = ShotOf(MarkupGlyph::Flat, kind, style.get(), checked, look);
                    EXPECT_NE(flat.Shot, ShotOf(MarkupGlyph::Classic, kind, style.get(), checked, look).Shot);
                    if (checked)
                        continue;
                    const QImage glyph = flat.Shot.copy(flat.Indicator);
                    EXPECT_LE(ColoursIn(glyph), 3) << "the outline, the inside and the background";
                    const QColor window =
                        flat.Shot.pixelColor(look.Direction == Qt::LeftToRight ? flat.Shot.width() - 1 : 0, 0);
                    EXPECT_GE(PixelsStandingOutFrom(glyph, window), 2 * glyph.width()) << "an outline round the glyph";
                }
    }
}

// How many pixels of the mark (what checking changes) stand out from what
// was there before, the box, by the contrast WCAG asks of graphics (3:1).
int PixelsStandingOut(const QImage& unchecked, const QImage& checked)
{
    int count = 0;
    for (int y = 0; y < checked.height(); ++y)
        for (int x = 0; x < checked.width(); ++x)
            if (Contrast(checked.pixelColor(x, y), unchecked.pixelColor(x, y)) >= 3.0)
                ++count;
    return count;
}

// The library's marks show on any palette: on a dark one, the widget's or the
// whole application's, the mark stands out from its box (3:1 at least) in
// every glyph style the library draws itself.
TEST(QtLookButtons, TheLibrarysMarksStandOutOnADarkPalette)
{
    const QPalette light = QApplication::palette();
    for (const bool application : {false, true}) {
        if (application)
            QApplication::setPalette(DarkPalette());
        const Look dark{Qt::LeftToRight, !application};
        for (const MarkupGlyph::GlyphStyle glyph : {MarkupGlyph::Borland, MarkupGlyph::Flat, MarkupGlyph::Orlix})
            for (const Kind& kind : {kCheckBox, kRadioButton}) {
                SCOPED_TRACE(::testing::Message()
                    << kind.Name << ", glyph style " << static_cast<int>(glyph)
                    << (application ? ", the application's palette" : ", the widget's palette"));
                const QImage checked = ShotOf(glyph, kind, nullptr, true, dark).Shot;
                const int ratio = static_cast<int>(checked.devicePixelRatio());
                // A tick or a dot: a few pixels across at the least.
                EXPECT_GE(
                    PixelsStandingOut(ShotOf(glyph, kind, nullptr, false, dark).Shot, checked), 8 * ratio * ratio);
            }
    }
    QApplication::setPalette(light);
}

} // namespace
} // namespace htmlbtns
