// The anchors of a caption for the keyboard, as QLabel offers them with
// Qt::LinksAccessibleByKeyboard: Tab and Shift+Tab walk them in order before
// the focus leaves the widget, the focused one is drawn in a focus rectangle
// and told to screen readers, and Enter opens it without pressing the button.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>

#include "platform/desktop/OpenDocument.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace htmlbtns {
namespace {

const QString kBoxCaption = QStringLiteral(
    "Read <A href=\"https://example.org/terms\">the terms</A> or ask for <A href=\"help\"><B>help</B></A>");
const QString kLabelCaption =
    QStringLiteral("See <A href=\"mailto:desk@example.org\">the desk</A> and <A href=\"faq\">questions</A>");
constexpr Qt::TextInteractionFlags kKeyboardLinks = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// The names of the links that screen readers find focused.
std::vector<QString> FocusedLinks(std::initializer_list<QWidget*> widgets)
{
    std::vector<QString> names;
    for (QWidget* widget : widgets) {
        QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(widget);
        for (int i = 0; i < holder->childCount(); ++i)
            if (QAccessibleInterface* child = holder->child(i);
                child->role() == QAccessible::Link && child->state().focused)
                names.push_back(child->text(QAccessible::Name));
    }
    return names;
}

// A dialog of a button, a check box and a label with two anchors each, and
// a default button after them; pages opened are recorded, not opened.
class AnchorKeyboard : public ::testing::Test {
protected:
    AnchorKeyboard()
    {
        previousOpener_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
        auto* layout = new QVBoxLayout(&dialog);
        before = new QPushButton(QStringLiteral("Before"));
        box = new MarkupCheckBox(kBoxCaption);
        label = new MarkupLabel(kLabelCaption);
        after = new QPushButton(QStringLiteral("After"));
        after->setDefault(true);
        for (QWidget* w : std::initializer_list<QWidget*>{before, box, label, after})
            layout->addWidget(w);
        box->setTextInteractionFlags(kKeyboardLinks);
        label->setTextInteractionFlags(kKeyboardLinks);
        box->setOpenExternalLinks(true);
        label->setOpenExternalLinks(true);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        before->setFocus(Qt::OtherFocusReason);
    }
    ~AnchorKeyboard() override { SetDocumentOpener(previousOpener_); }

    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    QDialog dialog;
    QPushButton* before;
    MarkupCheckBox* box;
    MarkupLabel* label;
    QPushButton* after;
    std::vector<std::string> opened;

private:
    TDocumentOpener previousOpener_;
};

// The check box's own focus comes first (Space still toggles it); the label
// is there only for its anchors. Shift+Tab walks back the same stops.
TEST_F(AnchorKeyboard, TabWalksTheAnchorsInOrderThenLeavesAndShiftTabComesBack)
{
    struct Step {
        QWidget* Focus;
        const char* Link; // the link screen readers find focused, if one took the focus
    };
    const std::vector<Step> forward{
        {box, nullptr}, {box, "the terms"}, {box, "help"}, {label, "the desk"}, {label, "questions"}, {after, nullptr}};
    const std::vector<Step> backward{{label, "questions"}, {label, "the desk"}, {box, "help"}, {box, "the terms"},
        {box, nullptr}, {before, nullptr}};
    for (const auto& [key, steps] : {std::pair{Qt::Key_Tab, &forward}, std::pair{Qt::Key_Backtab, &backward}}) {
        for (const Step& step : *steps) {
            SCOPED_TRACE(step.Link ? step.Link : step.Focus->metaObject()->className());
            Key(key);
            EXPECT_EQ(QApplication::focusWidget(), step.Focus);
            EXPECT_EQ(FocusedLinks({box, label}),
                step.Link ? std::vector<QString>{QString::fromUtf8(step.Link)} : std::vector<QString>{});
        }
    }
    EXPECT_FALSE(box->isChecked());
}

// As before the flag existed: a button's anchors are for the mouse alone.
TEST_F(AnchorKeyboard, ByDefaultTabLeavesAButtonAtOnce)
{
    MarkupCheckBox plain(kBoxCaption);
    EXPECT_EQ(plain.textInteractionFlags(), Qt::TextInteractionFlags(Qt::LinksAccessibleByMouse));
    EXPECT_EQ(MarkupLabel().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus);

    box->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "the label takes no focus without keyboard links";
    EXPECT_TRUE(FocusedLinks({box, label}).empty());
}

// Enter and Return click the focused anchor once: the box keeps its state and
// the dialog's default button is not pressed. Without a focused anchor Enter
// is the dialog's again.
TEST_F(AnchorKeyboard, EnterOpensTheFocusedAnchorAndLeavesTheButtons)
{
    QSignalSpy anchors(box, &MarkupCheckBox::anchorClicked);
    QSignalSpy toggled(box, &QCheckBox::toggled);
    QSignalSpy defaultPressed(after, &QPushButton::clicked);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Enter);
    ASSERT_EQ(anchors.count(), 1);
    EXPECT_EQ(anchors.at(0).at(0).toString(), QStringLiteral("https://example.org/terms"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    ASSERT_EQ(anchors.count(), 2);
    EXPECT_EQ(anchors.at(1).at(0).toString(), QStringLiteral("help"));
    EXPECT_EQ(opened.size(), 1u) << "only web and mail addresses open";
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(defaultPressed.count(), 0);

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    before->setFocus(Qt::OtherFocusReason);
    box->setFocus(Qt::OtherFocusReason); // the box itself, no anchor
    QObject::connect(after, &QPushButton::clicked, &dialog, &QDialog::accept);
    Key(Qt::Key_Return);
    EXPECT_EQ(defaultPressed.count(), 1);
    EXPECT_EQ(anchors.count(), 2);
}

// The rectangle the engine draws around the focused anchor: beside the box
// without the focus, every changed pixel lies on the edge of that anchor's
// place, and the other anchor's place is left as it was.
TEST_F(AnchorKeyboard, TheFocusedAnchorIsFramedWhereItIsDrawn)
{
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(box);
    const int links = holder->childCount();
    ASSERT_GE(links, 2);
    const auto linkRect = [&](int i) {
        const QRect global = holder->child(links - 2 + i)->rect();
        return QRect(box->mapFromGlobal(global.topLeft()), global.size());
    };
    const QImage unfocused = box->grab().toImage();
    // The style may draw a focused box's indicator otherwise: only the caption counts.
    QStyleOptionButton option;
    option.initFrom(box);
    const int captionLeft = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    Key(Qt::Key_Tab); // the box's own focus frame goes while an anchor shows the focus
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Key(Qt::Key_Tab);
        const QImage focused = box->grab().toImage();
        focused.save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-anchor-focus-%1.png").arg(i));
        QRect changed;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = captionLeft; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        const QRect anchor = linkRect(i);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_TRUE(anchor.adjusted(-2, -2, 2, 2).contains(changed))
            << "anchor " << anchor.x() << "," << anchor.y() << " " << anchor.width() << "x" << anchor.height()
            << " changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
        EXPECT_GE(changed.width(), anchor.width());
        EXPECT_FALSE(changed.intersects(linkRect(1 - i)));
    }
}

} // namespace
} // namespace htmlbtns
