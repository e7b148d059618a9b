// The widget classes as a screen reader finds them through Qt's accessibility:
// what Qt tells of its own check box, radio button, push button and label, and
// the anchors of the caption as link children that a press clicks.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include "platform/desktop/OpenDocument.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns {
namespace {

// Two anchors, a web address and a bare word, with an escaped ampersand in bold inside the second;
// each widget's accessible name is expected as the plain text with the "&" kept, "Read the terms
// or ask for &help".
const QString kCaption = QStringLiteral(
    "Read <A href=\"https://example.org/terms\">the terms</A> or ask for <A href=\"help\"><B>&amp;help</B></A>");

// The state's flag bits as one number, so that one EXPECT_EQ compares every flag at once and a
// mismatch prints as two numbers.
quint64 Bits(const QAccessible::State& state)
{
    // The copy below reads the state's whole bit field into the integer; the assertion stops the
    // build wherever the state is not exactly that wide.
    static_assert(sizeof(state) == sizeof(quint64));
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof bits);
    return bits;
}

// The focus is one widget's at a time: compared on its own.
quint64 Unfocused(QAccessible::State state)
{
    // Only one widget of a pair can hold focus at a time, so the flag is cleared here and focus is
    // compared on its own after setFocus.
    state.focused = false;
    return Bits(state);
}

QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The children whose role is Link, in child order; null children and other roles are skipped, so
// an empty vector means the widget shows no anchors.
std::vector<QAccessibleInterface*> Links(QAccessibleInterface* widget)
{
    std::vector<QAccessibleInterface*> links;
    for (int i = 0; i < widget->childCount(); ++i)
        if (QAccessibleInterface* child = widget->child(i); child && child->role() == QAccessible::Link)
            links.push_back(child);
    return links;
}

// A failed ASSERT returns from Press only: the action is not done, and the calling test goes on
// with a failure recorded.
void Press(QAccessibleInterface* iface, const QString& action)
{
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action)) << action.toStdString();
    iface->actionInterface()->doAction(action);
}

// One of ours beside Qt's own class with the same text and settings.
struct Pair {
    // The case's name, for SCOPED_TRACE.
    const char* Name;
    // Ours takes the caption; Qts makes a bare widget, whose text PairWindow copies from ours.
    std::function<QAbstractButton*(const QString& caption)> Ours;
    std::function<QAbstractButton*()> Qts;
    // Set gives both widgets the same setting, after they stand in the window.
    std::function<void(QAbstractButton&)> Set;
    // The accessible action the test presses; empty for the disabled check box, which skips the
    // press part of the test.
    QString Action;
};

// The Set of the pairs that need no setting.
void Nothing(QAbstractButton&) { }

// Toggling kinds press toggleAction, the plain and default push buttons pressAction; the checkable
// push button toggles like a check box.
const Pair kPairs[] = {
    {"check box", [](const QString& c) { return new MarkupCheckBox(c); }, [] { return new QCheckBox; }, Nothing,
        QAccessibleActionInterface::toggleAction()},
    {"checked check box", [](const QString& c) { return new MarkupCheckBox(c); }, [] { return new QCheckBox; },
        [](QAbstractButton& b) { b.setChecked(true); }, QAccessibleActionInterface::toggleAction()},
    {"half-checked check box", [](const QString& c) { return new MarkupCheckBox(c); }, [] { return new QCheckBox; },
        [](QAbstractButton& b) { static_cast<QCheckBox&>(b).setCheckState(Qt::PartiallyChecked); },
        QAccessibleActionInterface::toggleAction()},
    {"radio button", [](const QString& c) { return new MarkupRadioButton(c); }, [] { return new QRadioButton; },
        Nothing, QAccessibleActionInterface::toggleAction()},
    {"push button", [](const QString& c) { return new MarkupPushButton(c); }, [] { return new QPushButton; }, Nothing,
        QAccessibleActionInterface::pressAction()},
    {"default push button", [](const QString& c) { return new MarkupPushButton(c); }, [] { return new QPushButton; },
        [](QAbstractButton& b) { static_cast<QPushButton&>(b).setDefault(true); },
        QAccessibleActionInterface::pressAction()},
    {"toggle push button", [](const QString& c) { return new MarkupPushButton(c); }, [] { return new QPushButton; },
        [](QAbstractButton& b) { b.setCheckable(true); }, QAccessibleActionInterface::toggleAction()},
    {"disabled check box", [](const QString& c) { return new MarkupCheckBox(c); }, [] { return new QCheckBox; },
        [](QAbstractButton& b) { b.setEnabled(false); }, QString()},
};

// Both in one window, so that the window's states (active, focus) are alike,
// each in a box of its own, so that radio buttons are not one group.
struct PairWindow {
    // The order matters: the text is copied before layout, the setting comes after both buttons
    // have parents, and the window is shown last, so each state is read from shown widgets.
    explicit PairWindow(const Pair& pair)
    {
        ours = pair.Ours(kCaption);
        qts = pair.Qts();
        // text() of ours is the caption without tags but with its "&", so Qt's button gets the
        // same name and the same mnemonic.
        qts->setText(ours->text()); // the caption's text with its "&" marks
        auto* layout = new QVBoxLayout(&window);
        for (QAbstractButton* button : {ours, qts}) {
            auto* box = new QWidget;
            (new QVBoxLayout(box))->addWidget(button);
            layout->addWidget(box);
        }
        pair.Set(*ours);
        pair.Set(*qts);
        window.show();
    }
    // The window owns the layouts, the boxes and both buttons; ours and qts are raw pointers that
    // die with it.
    QWidget window;
    QAbstractButton* ours;
    QAbstractButton* qts;
};

TEST(WidgetAccessible, ButtonsTellWhatQtsOwnTell)
{
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.Name);
        PairWindow w(pair);
        QAccessibleInterface* ours = Accessible(w.ours);
        QAccessibleInterface* qts = Accessible(w.qts);
        EXPECT_EQ(ours->role(), qts->role());
        EXPECT_EQ(ours->text(QAccessible::Name), QStringLiteral("Read the terms or ask for &help"));
        EXPECT_EQ(ours->text(QAccessible::Name), qts->text(QAccessible::Name));
        EXPECT_EQ(Unfocused(ours->state()), Unfocused(qts->state()));
        EXPECT_EQ(ours->actionInterface()->actionNames(), qts->actionInterface()->actionNames());
        // Qt's focused state is read while Qt's button holds focus, then focus goes back to ours
        // before its state is read.
        w.ours->setFocus();
        w.qts->setFocus();
        const quint64 qtsFocused = Bits(qts->state());
        w.ours->setFocus();
        EXPECT_EQ(Bits(ours->state()), qtsFocused) << "focused";
        // The disabled check box has no action: only its states and names are compared.
        if (pair.Action.isEmpty())
            continue;

        // A press does what Qt's press does; a toggle what the space bar
        // does (Qt's own toggle action sends no clicked and skips the third
        // state): the same states, the same signals.
        QSignalSpy oursClicked(w.ours, &QAbstractButton::clicked), qtsClicked(w.qts, &QAbstractButton::clicked);
        QSignalSpy oursToggled(w.ours, &QAbstractButton::toggled), qtsToggled(w.qts, &QAbstractButton::toggled);
        Press(ours, pair.Action);
        // Qt's toggle is driven by the space bar, as the comment above explains.
        if (pair.Action == QAccessibleActionInterface::toggleAction())
            QTest::keyClick(w.qts, Qt::Key_Space);
        else
            Press(qts, pair.Action);
        // A press clicks after a short animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return qtsClicked.count() == 1 && oursClicked.count() == 1; }));
        EXPECT_EQ(oursToggled.count(), qtsToggled.count());
        EXPECT_EQ(w.ours->isChecked(), w.qts->isChecked());
        EXPECT_EQ(Unfocused(ours->state()), Unfocused(qts->state()));
    }
}

// Without a layout the labels are placed by hand: ours is moved down so that the two do not
// overlap.
TEST(WidgetAccessible, ALabelIsStaticTextAsQtsLabel)
{
    QWidget window;
    auto* ours = new MarkupLabel(kCaption, &window);
    auto* qts = new QLabel(QStringLiteral("Read the terms or ask for &help"), &window);
    ours->move(0, 40);
    window.show();
    EXPECT_EQ(Accessible(ours)->role(), Accessible(qts)->role());
    EXPECT_EQ(Accessible(ours)->text(QAccessible::Name), Accessible(qts)->text(QAccessible::Name));
    // Ours exposes its two anchors as link children; Qt's label is not asked for any.
    EXPECT_EQ(Links(Accessible(ours)).size(), 2u);
}

// Each test swaps in a document opener that only records what it is handed in opened, and the
// destructor puts the previous opener back, so no test opens a real document.
class WidgetLinks : public ::testing::Test {
protected:
    WidgetLinks()
    {
        previousOpener_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
        // No layout: the box keeps the fixed 400 by 40 geometry set below, inside a 420 by 100
        // window.
        window.resize(420, 100);
        box = new MarkupCheckBox(kCaption, &window);
        box->setGeometry(10, 20, 400, 40);
        box->setOpenExternalLinks(true); // web addresses open on the desktop
        window.show();
    }
    ~WidgetLinks() override { SetDocumentOpener(previousOpener_); }

    QWidget window;
    // Owned by window; a test that deletes it leaves the window without a child to delete again.
    MarkupCheckBox* box;
    std::vector<std::string> opened;

private:
    TDocumentOpener previousOpener_;
};

// Each link's middle is where a click finds that very anchor.
TEST_F(WidgetLinks, EachAnchorIsALinkChildWhereItIsDrawn)
{
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);
    const QString names[] = {QStringLiteral("the terms"), QStringLiteral("&help")};
    const QString targets[] = {QStringLiteral("https://example.org/terms"), QStringLiteral("help")};
    // From here a click on the web address only reports it through anchorClicked; the press test
    // below shows the opener is then not called.
    box->setOpenWebAddresses(false);
    QSignalSpy anchors(box, &MarkupCheckBox::anchorClicked);
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(links[i]->text(QAccessible::Name), names[i]);
        EXPECT_EQ(links[i]->text(QAccessible::Description), targets[i]);
        EXPECT_EQ(links[i]->parent(), Accessible(box));
        // Links are children 0 and 1 in caption order, with no other children before them.
        EXPECT_EQ(Accessible(box)->indexOfChild(links[i]), static_cast<int>(i));
        const QRect r = links[i]->rect();
        ASSERT_FALSE(r.isEmpty());
        // rect() is in global coordinates; mapFromGlobal turns it into the box's own.
        EXPECT_TRUE(box->rect().contains(box->mapFromGlobal(r.topLeft())));
        // childAt takes global coordinates as well, so the middle of each link's rectangle must
        // find that same link.
        EXPECT_EQ(Accessible(box)->childAt(r.center().x(), r.center().y()), links[i]);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFromGlobal(r.center()));
        ASSERT_EQ(anchors.count(), static_cast<int>(i + 1));
        EXPECT_EQ(anchors.last().at(0).toString(), targets[i]);
    }
    // The anchor clicks leave the check box unchecked.
    EXPECT_FALSE(box->isChecked());
    // The first anchor stands left of the second, as the caption reads left to right.
    EXPECT_LT(links[0]->rect().right(), links[1]->rect().left());
}

// What anchorClicked reports is what the desktop is handed, as one URL:
// international domain names and paths from the caption's own text.
TEST_F(WidgetLinks, AClickOpensTheTargetAsWritten)
{
    // Targets with non-ASCII hosts and paths, written into the caption as they stand.
    const QString targets[] = {QStringLiteral("https://\u4F8B\u3048.jp/\u30DA\u30FC\u30B8"),
        QStringLiteral("http://example.org/\u0441\u0442\u0430\u0442\u044C\u044F")};
    box->setCaption(
        QStringLiteral("<A href=\"%1\">Japanese</A> and <A href=\"%2\">Russian</A>").arg(targets[0], targets[1]));
    QSignalSpy anchors(box, &MarkupCheckBox::anchorClicked);
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);
    for (QAccessibleInterface* link : links)
        QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFromGlobal(link->rect().center()));
    ASSERT_EQ(anchors.count(), 2);
    EXPECT_EQ(anchors.at(0).at(0).toString(), targets[0]);
    EXPECT_EQ(anchors.at(1).at(0).toString(), targets[1]);
    // The opener is handed each URL in encoded form, the host in ASCII form and the path
    // percent-encoded, while anchorClicked reports the text as written.
    EXPECT_EQ(opened,
        (std::vector<std::string>{"https://xn--r8jz45g.jp/%E3%83%9A%E3%83%BC%E3%82%B8",
            "http://example.org/%D1%81%D1%82%D0%B0%D1%82%D1%8C%D1%8F"}));
}

TEST_F(WidgetLinks, APressClicksTheAnchorAndLeavesTheBox)
{
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);
    QSignalSpy anchors(box, &MarkupCheckBox::anchorClicked);
    QSignalSpy clicked(box, &QAbstractButton::clicked);
    // A link offers one action: press.
    EXPECT_EQ(links[0]->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    Press(links[0], QAccessibleActionInterface::pressAction());
    Press(links[1], QAccessibleActionInterface::pressAction());
    ASSERT_EQ(anchors.count(), 2);
    EXPECT_EQ(anchors.at(0).at(0).toString(), QStringLiteral("https://example.org/terms"));
    EXPECT_EQ(anchors.at(1).at(0).toString(), QStringLiteral("help"));
    // The bare word "help" is reported through anchorClicked but never handed to the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"}) << "only web and mail addresses open";
    // Gives a delayed click time to arrive, so a zero count means none came.
    QTest::qWait(10);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(box->isChecked());

    // With web addresses off, a press still reports the anchor but hands nothing more to the
    // opener.
    box->setOpenWebAddresses(false);
    Press(links[0], QAccessibleActionInterface::pressAction());
    EXPECT_EQ(anchors.count(), 3);
    EXPECT_EQ(opened.size(), 1u);

    // A disabled widget's links offer no action and report themselves disabled.
    box->setEnabled(false);
    EXPECT_TRUE(links[0]->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(links[0]->state().disabled);
}

TEST_F(WidgetLinks, ACaptionChangeRenewsTheLinks)
{
    QAccessibleInterface* iface = Accessible(box);
    const std::vector<QAccessibleInterface*> before = Links(iface);
    ASSERT_EQ(before.size(), 2u);
    // The id outlives the interface, so after the change it can show whether the second link was
    // deleted.
    const QAccessible::Id second = QAccessible::uniqueId(before[1]);

    box->setCaption(QStringLiteral("Only <A href=\"mailto:a@example.org\">write</A>"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Only write"));
    const std::vector<QAccessibleInterface*> after = Links(iface);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->text(QAccessible::Name), QStringLiteral("write"));
    EXPECT_EQ(after[0]->text(QAccessible::Description), QStringLiteral("mailto:a@example.org"));
    EXPECT_EQ(QAccessible::accessibleInterface(second), nullptr) << "the link that went is deleted";

    box->setCaption(QStringLiteral("No links"));
    EXPECT_TRUE(Links(iface).empty());
    // Once the links are gone the widget has no children left at all.
    EXPECT_EQ(iface->childCount(), 0);
}

TEST_F(WidgetLinks, TheLinksGoWithTheWidget)
{
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);
    const QAccessible::Id first = QAccessible::uniqueId(links[0]);
    const QAccessible::Id owner = QAccessible::uniqueId(Accessible(box));
    // Deleting the box also removes it from the window's children; both interfaces must be gone
    // with it.
    delete box;
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(owner), nullptr);
}

// A program may destroy the widget from anchorClicked; the press touches
// nothing after it.
TEST_F(WidgetLinks, APressSurvivesTheWidgetDestroyedByItsSignal)
{
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);
    const QAccessible::Id first = QAccessible::uniqueId(links[0]);
    // The box is the connection's context, so the connection ends with it; box dangles after the
    // press and is not touched again.
    QObject::connect(box, &MarkupCheckBox::anchorClicked, box, [this] { delete box; });
    Press(links[0], QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    // The web address is still handed to the opener once, even though the widget is destroyed
    // during the press.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
}

} // namespace
} // namespace htmlbtns
