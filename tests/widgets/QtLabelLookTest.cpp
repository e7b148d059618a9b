// The label beside Qt's QLabel with the same text, in both directions, light
// and dark, at the pixel ratio of the run (QT_SCALE_FACTOR=2 runs them again):
// where the text stands for each alignment, in a label wider and taller than
// its text as any layout makes it and in a form's row; the buddy's mnemonic
// and accessible name; wordWrap.

#include "SideBySideLooks.h"

#include <htmlbtns/widgets/MarkupLabel.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace htmlbtns {
namespace {

using namespace htmlbtns::testing;

// A text of the look's direction, with a link for ours and plain for
// QLabel's: QLabel aligns by the direction of its text (Latin text would
// stand at the left of its right-to-left label), ours by the label's.
struct Texts {
    QString Ours;
    QString Qts;
};

Texts TextsFor(const Look& look)
{
    if (look.Direction == Qt::RightToLeft)
        return {QStringLiteral("\u05E7\u05E8\u05D0 \u05D0\u05EA <a "
                               "href=\"x\">\u05D4\u05E8\u05D9\u05E9\u05D9\u05D5\u05DF</a> \u05E7\u05D5\u05D3\u05DD"),
            QStringLiteral(
                "\u05E7\u05E8\u05D0 \u05D0\u05EA \u05D4\u05E8\u05D9\u05E9\u05D9\u05D5\u05DF \u05E7\u05D5\u05D3\u05DD")};
    return {QStringLiteral("Read the <a href=\"x\">licence</a> first"), QStringLiteral("Read the licence first")};
}

void Apply(QWidget& w, const Look& look)
{
    w.setLayoutDirection(look.Direction);
    if (look.Dark)
        w.setPalette(DarkPalette());
}

// The text's pixels in a shot of w: unlike the window's colour behind it.
QRect Ink(const QImage& shot, const QColor& background, const QRect& within)
{
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (std::abs(shot.pixelColor(x, y).lightness() - background.lightness()) > 60)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect Ink(QWidget& w)
{
    const QImage shot = w.grab().toImage();
    return Ink(shot, w.palette().color(QPalette::Window), shot.rect());
}

int Slack() { return 1 + static_cast<int>(qApp->devicePixelRatio()); }

// In a label wider and taller than its text, the text stands where QLabel's
// stands for every alignment: inside the label, at the side and height the
// alignment says, mirrored right to left unless absolute.
TEST(QtLookLabel, TheTextStandsWhereQLabelsStands)
{
    // Ours, and QLabel's that places the text alike.
    const std::pair<Qt::Alignment, Qt::Alignment> alignments[] = {
        {{}, {}}, // the default, as QLabel's
        {Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter},
        {Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignBottom},
        {Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop},
        {Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter},
        // Not stretched: at the leading side (QLabel's plain text stands at the left).
        {Qt::AlignJustify | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Look& look : kLooks)
        for (const auto& [alignment, qtsAlignment] : alignments) {
            SCOPED_TRACE(Describe(look) + ", alignment " + std::to_string(alignment.toInt()));
            MarkupLabel ours(TextsFor(look).Ours);
            QLabel qts(TextsFor(look).Qts);
            qts.setTextFormat(Qt::PlainText);
            EXPECT_EQ(ours.alignment(), qts.alignment());
            for (QWidget* w : std::initializer_list<QWidget*>{&ours, &qts}) {
                Apply(*w, look);
                w->resize(qts.sizeHint() + QSize(140, 30));
            }
            if (alignment) {
                ours.setAlignment(alignment);
                qts.setAlignment(qtsAlignment);
            }
            const QRect a = Ink(ours);
            const QRect b = Ink(qts);
            ASSERT_FALSE(b.isNull());
            ASSERT_FALSE(a.isNull()) << "the label draws its text";
            EXPECT_NEAR(a.left(), b.left(), Slack());
            EXPECT_NEAR(a.right(), b.right(), Slack());
            EXPECT_NEAR(a.center().y(), b.center().y(), Slack());
        }
}

// Where a link in the text is drawn, the mouse finds it, in either direction.
TEST(QtLookLabel, TheLinkIsWhereItIsDrawn)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(Describe(look));
        MarkupLabel label(QStringLiteral("Read the <a href=\"licence\">licence</a> first"));
        label.setAnchorColor(Qt::red);
        Apply(label, look);
        label.resize(label.sizeHint() + QSize(140, 30));
        const QImage shot = label.grab().toImage();
        QRect red;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const QColor c = shot.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    red |= QRect(x, y, 1, 1);
        ASSERT_FALSE(red.isNull());
        QSignalSpy activated(&label, &MarkupLabel::linkActivated);
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton, {}, (QPointF(red.center()) / shot.devicePixelRatio()).toPoint());
        ASSERT_EQ(activated.count(), 1);
        EXPECT_EQ(activated.at(0).at(0).toString(), QStringLiteral("licence"));
    }
}

// In a form's row the label's text is centred on its field, as QLabel's is.
TEST(QtLookLabel, InAFormRowTheTextIsCentredOnTheField)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(Describe(look));
        QWidget window;
        Apply(window, look);
        auto* form = new QFormLayout(&window);
        const QString name =
            look.Direction == Qt::RightToLeft ? QStringLiteral("&\u05E9\u05DD:") : QStringLiteral("&Name:");
        auto* ours = new MarkupLabel(name);
        auto* qts = new QLabel(name);
        auto* ourField = new QLineEdit;
        auto* qtsField = new QLineEdit;
        form->addRow(ours, ourField);
        form->addRow(qts, qtsField);
        ours->setBuddy(ourField);
        qts->setBuddy(qtsField);
        // Links across the rows, for the picture left in the build folder.
        const QString link = QStringLiteral("See the <a href=\"https://example.org\">manual</a> for more");
        form->addRow(new MarkupLabel(link));
        form->addRow(new QLabel(link));
        window.resize(360, window.sizeHint().height());
        window.show();
        form->activate();
        const QImage shot = window.grab().toImage();
        shot.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/qtlook-label-form-%1-%2-x%3.png")
                      .arg(look.Direction == Qt::RightToLeft ? "rtl" : "ltr", look.Dark ? "dark" : "light")
                      .arg(shot.devicePixelRatio()));
        const qreal ratio = shot.devicePixelRatio();
        const auto inShot = [&](const QWidget* w) {
            return QRectF(QPointF(w->pos()) * ratio, QSizeF(w->size()) * ratio).toRect();
        };
        const QColor background = window.palette().color(QPalette::Window);
        const QRect a = Ink(shot, background, inShot(ours));
        const QRect b = Ink(shot, background, inShot(qts));
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        EXPECT_NEAR(
            a.center().y() - inShot(ourField).center().y(), b.center().y() - inShot(qtsField).center().y(), Slack());
        // At the leading side of the label column, as wide as the widest label.
        if (look.Direction == Qt::LeftToRight)
            EXPECT_NEAR(a.left() - inShot(ours).left(), b.left() - inShot(qts).left(), Slack());
        else
            EXPECT_NEAR(a.right() - inShot(ours).right(), b.right() - inShot(qts).right(), Slack());
    }
}

// A window with a label, its buddy and a field that has the focus first.
struct BuddyForm {
    explicit BuddyForm(QWidget* buddy) : Buddy(buddy)
    {
        auto* form = new QFormLayout(&Window);
        form->addRow(new QLabel(QStringLiteral("First")), First);
        form->addRow(Label, Buddy);
        Label->setBuddy(Buddy);
        Window.show();
        QApplication::setActiveWindow(&Window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        First->setFocus();
    }
    QWidget Window;
    QLineEdit* First = new QLineEdit;
    MarkupLabel* Label = new MarkupLabel(QStringLiteral("<b>&amp;</b> &Name:"));
    QWidget* Buddy;
};

QString AccessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// As QLabel's buddy: Alt and the mnemonic focus it, and a screen reader hears
// the label's text as its name, from a label that says it labels it.
TEST(QtLookLabel, TheBuddyTakesTheMnemonicAndTheLabelsName)
{
    BuddyForm form(new QLineEdit);
    EXPECT_EQ(form.Label->buddy(), form.Buddy);
    QTest::keyClick(form.First, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(form.Buddy->hasFocus());

    EXPECT_EQ(AccessibleName(form.Buddy), QStringLiteral("& Name:"));
    const auto labelled = QAccessible::queryAccessibleInterface(form.Label)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.at(0).first->object(), form.Buddy);

    // The name follows the caption; without the buddy it is the buddy's no more.
    form.Label->setCaption(QStringLiteral("&Full name"));
    EXPECT_EQ(AccessibleName(form.Buddy), QStringLiteral("Full name"));
    form.Label->setBuddy(nullptr);
    EXPECT_EQ(form.Label->buddy(), nullptr);
    EXPECT_EQ(AccessibleName(form.Buddy), QString());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.Label)->relations(QAccessible::Labelled).isEmpty());
    form.First->setFocus();
    QTest::keyClick(form.First, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(form.First->hasFocus()) << "no buddy, no mnemonic";
}

// A name the program gave the buddy stays; a button buddy is clicked.
TEST(QtLookLabel, TheBuddyKeepsItsOwnNameAndAButtonIsClicked)
{
    auto* button = new QPushButton(QStringLiteral("Browse"));
    button->setAccessibleName(QStringLiteral("Choose a file"));
    BuddyForm form(button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(form.First, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(clicked.wait(1000));
    EXPECT_EQ(AccessibleName(button), QStringLiteral("Choose a file"));
    form.Label->setBuddy(nullptr);
    EXPECT_EQ(AccessibleName(button), QStringLiteral("Choose a file"));
}

// On by default (the label has always wrapped); off, as QLabel's default,
// only the caption's own breaks end lines, and layouts no longer ask for a
// height for their width.
TEST(QtLookLabel, WordWrapWrapsOrKeepsOneLineAsQLabels)
{
    const QString text = QStringLiteral("a caption of several words that wraps in a narrow label");
    MarkupLabel ours(text);
    QLabel qts(text);
    EXPECT_TRUE(ours.wordWrap());
    EXPECT_TRUE(ours.sizePolicy().hasHeightForWidth());
    const int oneLine = ours.sizeHint().height();
    EXPECT_GT(ours.heightForWidth(80), 2 * oneLine);
    ours.setWordWrap(false);
    EXPECT_FALSE(ours.hasHeightForWidth());
    EXPECT_EQ(ours.sizePolicy().hasHeightForWidth(), qts.sizePolicy().hasHeightForWidth());
    EXPECT_EQ(ours.minimumSizeHint(), ours.sizeHint()) << "as wide as its text, as QLabel's";
    for (QWidget* w : std::initializer_list<QWidget*>{&ours, &qts})
        w->resize(80, 4 * oneLine);
    EXPECT_NEAR(Ink(ours).height(), Ink(qts).height(), Slack()) << "one line";
    ours.setWordWrap(true);
    qts.setWordWrap(true);
    EXPECT_GT(Ink(ours).height(), 2 * Ink(qts).height() / 3) << "wrapped, as QLabel's";
}

} // namespace
} // namespace htmlbtns
