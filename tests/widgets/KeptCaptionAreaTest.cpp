// The widget classes keep their caption's area and measures between mouse
// moves and layout passes. Each change of what they depend on must give the
// answers a widget made afresh with that change gives: the anchor under each
// point, the sizes and the pixels.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include "markup/DrawMarkup.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <vector>

namespace htmlbtns {
namespace {

const QString kCaption = QStringLiteral("Read the <A href=\"terms\">terms</A> and <IMG src=\"dot\"> the "
                                        "<SH><A href=\"notes\">notes</A></SH> that go with them");

QImage Square(int side, QColor color)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(color);
    return square;
}

// One picture set for every widget of a case, as a program shares one.
MarkupPictures& Pictures()
{
    static auto* pictures = [] {
        auto* p = new MarkupPictures;
        p->setPicture(QStringLiteral("dot"), Square(12, Qt::darkGreen));
        return p;
    }();
    return *pictures;
}

// What a widget class has, so that a change is tried only where it applies.
enum Has : unsigned { Caption = 0, Button = 1, Glyph = 2, PushButton = 4 };

struct Kind {
    const char* Name;
    std::function<QWidget*(QWidget* parent)> Make;
    unsigned Features;
};

template <class W>
QWidget* Make(QWidget* parent)
{
    auto* w = new W(kCaption, parent);
    w->setPictures(&Pictures());
    return w;
}

const Kind kKinds[] = {
    {"check box", Make<MarkupCheckBox>, Button | Glyph},
    {"radio button", Make<MarkupRadioButton>, Button | Glyph},
    {"push button", Make<MarkupPushButton>, Button | PushButton},
    {"label", Make<MarkupLabel>, Caption},
};

// The widget stands alone in a window, so that the window's font reaches it as
// an inherited font does.
struct Window {
    explicit Window(const Kind& kind) : Widget(kind.Make(&Top))
    {
        Top.resize(320, 200);
        Widget->setGeometry(0, 0, 260, 80);
    }
    QWidget Top;
    QWidget* Widget;
};

template <class W>
bool On(QWidget& w, const std::function<void(W&)>& change)
{
    auto* widget = qobject_cast<W*>(&w);
    if (widget)
        change(*widget);
    return widget != nullptr;
}

// What a person and a layout see of the widget.
struct Seen {
    QSize SizeHint;
    QSize MinimumSizeHint;
    int HeightFor200;
    std::vector<QString> Anchors;
    QImage Pixels;
};

// A change to the widget (or its window), for the widgets that have Needs;
// Apply is false when the widget was not one of them. Right, where a fresh
// widget could share a fault, checks what the changed widget must show from
// what it showed before.
struct Change {
    const char* Name;
    std::function<bool(Window&)> Apply;
    unsigned Needs = Caption;
    std::function<void(const Seen& before, const Seen& after)> Right = {};
};

// The pixels unlike the top left one (the widget's background).
QRect Ink(const QImage& shot)
{
    QRect ink;
    const QColor background = shot.pixelColor(0, 0);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Right to left, the widget shows its left-to-right look mirrored: its ink
// inside it, as far from the right as it was from the left, and every anchor.
void Mirrored(const Seen& before, const Seen& after)
{
    const QRect ltr = Ink(before.Pixels);
    const QRect rtl = Ink(after.Pixels);
    ASSERT_FALSE(ltr.isNull());
    const int width = after.Pixels.width();
    // Wrapped lines end a little unevenly in either direction.
    const double slack = 3 * after.Pixels.devicePixelRatio();
    EXPECT_NEAR(rtl.left(), width - 1 - ltr.right(), slack) << "ink at " << rtl.left() << ".." << rtl.right();
    EXPECT_NEAR(rtl.right(), width - 1 - ltr.left(), slack) << "ink at " << rtl.left() << ".." << rtl.right();
    EXPECT_EQ(rtl.top(), ltr.top());
    for (const char* anchor : {"terms", "notes"})
        EXPECT_NE(std::find(after.Anchors.begin(), after.Anchors.end(), QString::fromUtf8(anchor)), after.Anchors.end())
            << anchor << " is under the mouse somewhere";
}

QStyle* WindowsStyle()
{
    static QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

const Change kChanges[] = {
    {"font",
        [](Window& w) {
            w.Widget->setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
            return true;
        }},
    {"window font",
        [](Window& w) {
            w.Top.setFont(QFont(QStringLiteral("DejaVu Sans"), 6));
            return true;
        }},
    {"narrower",
        [](Window& w) {
            w.Widget->resize(150, 120);
            return true;
        }},
    {"caption",
        [](Window& w) {
            return On<QWidget>(*w.Widget, [](QWidget& x) {
                dynamic_cast<MarkupCaptionProperties&>(x).setCaption(
                    QStringLiteral("<A href=\"x\">Only</A> an <b>anchor</b>"));
            });
        }},
    {"Qt text",
        [](Window& w) {
            return On<QAbstractButton>(
                *w.Widget, [](QAbstractButton& b) { b.setText(QStringLiteral("A plain &text")); });
        },
        Button},
    {"right to left",
        [](Window& w) {
            w.Widget->setLayoutDirection(Qt::RightToLeft);
            return true;
        },
        Caption, Mirrored},
    {"style",
        [](Window& w) {
            w.Widget->setStyle(WindowsStyle());
            return true;
        },
        Button}, // a label draws no part of the style
    {"style sheet",
        [](Window& w) {
            w.Top.setStyleSheet(
                QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: 30px; height: 30px }"
                               " QPushButton { padding-left: 40px } * { font-size: 15px }"));
            return true;
        }},
    {"ellipsis",
        [](Window& w) {
            return On<QWidget>(
                *w.Widget, [](QWidget& x) { dynamic_cast<MarkupCaptionProperties&>(x).setEllipsis(true); });
        }},
    {"shadow offset",
        [](Window& w) {
            return On<QWidget>(
                *w.Widget, [](QWidget& x) { dynamic_cast<MarkupCaptionProperties&>(x).setShadowOffset(9); });
        }},
    {"glyph side",
        [](Window& w) {
            return On<MarkupCheckBox>(*w.Widget, [](MarkupCheckBox& b) { b.setGlyphSide(MarkupGlyph::Right); })
                || On<MarkupRadioButton>(*w.Widget, [](MarkupRadioButton& b) { b.setGlyphSide(MarkupGlyph::Right); });
        },
        Glyph},
    {"glyph style",
        [](Window& w) {
            return On<MarkupCheckBox>(*w.Widget, [](MarkupCheckBox& b) {
                b.setGlyphStyle(MarkupGlyph::Orlix);
            }) || On<MarkupRadioButton>(*w.Widget, [](MarkupRadioButton& b) { b.setGlyphStyle(MarkupGlyph::Borland); });
        },
        Glyph},
    {"glyph place",
        [](Window& w) {
            return On<MarkupCheckBox>(*w.Widget, [](MarkupCheckBox& b) { b.setGlyphPlace(MarkupGlyph::Bottom); })
                || On<MarkupRadioButton>(*w.Widget, [](MarkupRadioButton& b) { b.setGlyphPlace(MarkupGlyph::Top); });
        },
        Glyph},
    {"icon",
        [](Window& w) {
            return On<QAbstractButton>(*w.Widget, [](QAbstractButton& b) {
                QPixmap icon(20, 20);
                icon.fill(Qt::red);
                b.setIcon(QIcon(icon));
                b.setIconSize(QSize(28, 28));
            });
        },
        Button},
    {"pressed in a style that shifts the label",
        [](Window& w) {
            return On<QPushButton>(*w.Widget, [](QPushButton& b) {
                b.setStyle(WindowsStyle());
                b.setDown(true);
            });
        },
        PushButton},
    {"picture",
        [](Window&) {
            Pictures().setPicture(QStringLiteral("dot"), Square(40, Qt::blue));
            return true;
        }},
};

void MoveTo(QWidget& w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

// The anchor under each point of a grid over the widget, as the mouse reports it.
std::vector<QString> AnchorsUnderTheMouse(QWidget& w)
{
    QSignalSpy hovered(&w, SIGNAL(anchorHovered(QString)));
    QString anchor;
    std::vector<QString> anchors;
    for (int y = 0; y < w.height(); y += 2)
        for (int x = 0; x < w.width(); x += 2) {
            MoveTo(w, QPoint(x, y));
            if (!hovered.isEmpty())
                anchor = hovered.takeLast().at(0).toString();
            hovered.clear();
            anchors.push_back(anchor);
        }
    return anchors;
}

Seen Look(QWidget& w)
{
    return {w.sizeHint(), w.minimumSizeHint(), w.heightForWidth(200), AnchorsUnderTheMouse(w), w.grab().toImage()};
}

class KeptCaptionArea : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void TearDown() override { Pictures().setPicture(QStringLiteral("dot"), Square(12, Qt::darkGreen)); }
};

TEST_P(KeptCaptionArea, AChangeGivesWhatAFreshWidgetGives)
{
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    const Change& change = kChanges[std::get<1>(GetParam())];
    // Otherwise the case would show nothing.
    const Seen before = [&] {
        Window unchanged(kind);
        unchanged.Top.show();
        return Look(*unchanged.Widget);
    }();

    Window used(kind);
    used.Top.show();
    Look(*used.Widget); // everything kept from the start
    ASSERT_TRUE(change.Apply(used)) << change.Name << " is not a setting of a " << kind.Name;
    const Seen after = Look(*used.Widget);
    used.Top.hide();

    Window fresh(kind);
    change.Apply(fresh);
    fresh.Top.show();
    const Seen expected = Look(*fresh.Widget);

    EXPECT_EQ(after.SizeHint, expected.SizeHint);
    EXPECT_EQ(after.MinimumSizeHint, expected.MinimumSizeHint);
    EXPECT_EQ(after.HeightFor200, expected.HeightFor200);
    EXPECT_TRUE(after.Anchors == expected.Anchors) << "the anchors under the mouse are not a fresh widget's";
    EXPECT_TRUE(after.Pixels == expected.Pixels) << "the pixels are not a fresh widget's";
    EXPECT_TRUE(expected.Anchors != before.Anchors || expected.Pixels != before.Pixels) << "the change changed nothing";
    if (change.Right)
        change.Right(before, after);
}

// Every change with every widget class it applies to.
std::vector<std::tuple<int, int>> KindsAndChanges()
{
    std::vector<std::tuple<int, int>> pairs;
    for (int k = 0; k < int(std::size(kKinds)); ++k)
        for (int c = 0; c < int(std::size(kChanges)); ++c)
            if ((kKinds[k].Features & kChanges[c].Needs) == kChanges[c].Needs)
                pairs.emplace_back(k, c);
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndChange, KeptCaptionArea, ::testing::ValuesIn(KindsAndChanges()),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
        std::string name =
            std::string(kKinds[std::get<0>(param.param)].Name) + "_" + kChanges[std::get<1>(param.param)].Name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The mouse crossing two captions in turn is answered from the layouts the
// engine keeps; what each move reports (the anchor hovered, the cursor) is
// what laying the captions out afresh on every move reports.
TEST(KeptCaptionLayouts, CrossingCaptionsInTurnReportsWhatFreshLayoutsReport)
{
    const auto cross = [](bool afresh) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box =
            new MarkupCheckBox(QStringLiteral("Keep a <A href=\"log\">log</A> of <A href=\"all\">every</A> export"));
        auto* label =
            new MarkupLabel(QStringLiteral("See <A href=\"help\">the help</A> for<BR>more <A href=\"log\">places</A>"));
        layout->addWidget(box);
        layout->addWidget(label);
        window.resize(260, window.heightForWidth(260));
        layout->activate();
        QSignalSpy boxHovered(box, &MarkupCheckBox::anchorHovered);
        QSignalSpy labelHovered(label, &MarkupLabel::anchorHovered);
        std::vector<QString> seen;
        for (int y = 0; y < label->height(); y += 3) {
            for (int x = 0; x < window.width(); x += 3) {
                for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(label)}) {
                    if (afresh)
                        ClearMarkupCaches();
                    MoveTo(*w, QPoint(x, std::min(y, w->height() - 1)));
                    QSignalSpy& hovered = w == box ? boxHovered : labelHovered;
                    const QString cursor =
                        w->testAttribute(Qt::WA_SetCursor) ? QString::number(w->cursor().shape()) : "-";
                    seen.push_back(QString::number(hovered.count())
                        + (hovered.isEmpty() ? "" : hovered.last().at(0).toString()) + cursor);
                }
            }
        }
        return seen;
    };
    const std::vector<QString> kept = cross(false);
    EXPECT_EQ(kept, cross(true));
    for (const char* anchor : {"log", "all", "help"})
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const QString& s) { return s.contains(anchor); }))
            << "the mouse crossed " << anchor;
}

} // namespace
} // namespace htmlbtns
