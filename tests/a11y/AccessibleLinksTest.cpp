// Anchors in captions as a screen reader gets them through Qt's accessibility:
// link children of the control, named by their text, their target as the
// description, placed where the engine finds them, and a press that does what
// a click on the anchor does. (A real client reads them in read_tree.py.)
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioGroup.h"
#include "platform/Bitmap.h"
#include "platform/controls/Form.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

const char* const kCaption =
    "Read <A href=\"https://example.org/terms\">the terms</A> or ask for <A href=\"help\"><B>&help</B></A>";

class AccessibleLinks : public ::testing::Test {
protected:
    AccessibleLinks()
    {
        previousOpener_ = SetDocumentOpener([this](const std::string& t) { opened.push_back(t); });
        form.SetBounds(0, 0, 400, 120);
    }
    ~AccessibleLinks() override { SetDocumentOpener(previousOpener_); }

    template <class T>
    T* Add(int top, const std::string& caption)
    {
        auto* control = new T(&form);
        control->SetParent(&form);
        control->SetBounds(10, top, 380, 30);
        control->SetCaption(caption);
        form.Show();
        return control;
    }

    static QAccessibleInterface* Accessible(TControl* control)
    {
        return QAccessible::queryAccessibleInterface(control->Widget());
    }

    // The link children after the control's child widgets.
    static std::vector<QAccessibleInterface*> Links(QAccessibleInterface* control)
    {
        std::vector<QAccessibleInterface*> links;
        for (int i = 0; i < control->childCount(); ++i)
            if (QAccessibleInterface* child = control->child(i); child && child->role() == QAccessible::Link)
                links.push_back(child);
        return links;
    }

    static void Press(QAccessibleInterface* link)
    {
        ASSERT_NE(link->actionInterface(), nullptr);
        ASSERT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    TForm form{nullptr};
    std::vector<std::string> opened;

private:
    TDocumentOpener previousOpener_;
};

TEST_F(AccessibleLinks, ACaptionsAnchorsAreLinkChildrenWhereTheyAreDrawn)
{
    auto* box = Add<THTMLCheckBox>(10, kCaption);
    box->SetAlignment(taRightJustify); // anchors are found where they are drawn
    QAccessibleInterface* accessible = Accessible(box);
    const std::vector<QAccessibleInterface*> links = Links(accessible);
    ASSERT_EQ(links.size(), 2u);
    struct Expected {
        QString Name;
        QString Target;
    };
    const Expected expected[] = {{"the terms", "https://example.org/terms"}, {"help", "help"}};
    for (std::size_t i = 0; i < links.size(); ++i) {
        QAccessibleInterface* link = links[i];
        SCOPED_TRACE(expected[i].Name.toStdString());
        EXPECT_TRUE(link->isValid());
        EXPECT_EQ(link->text(QAccessible::Name), expected[i].Name);
        EXPECT_EQ(link->text(QAccessible::Description), expected[i].Target);
        EXPECT_EQ(link->parent(), accessible);
        EXPECT_EQ(accessible->indexOfChild(link), accessible->childCount() - 2 + static_cast<int>(i));
        // Its middle, on the screen, is where a click finds the anchor.
        const QRect r = link->rect();
        ASSERT_FALSE(r.isEmpty());
        EXPECT_TRUE(accessible->rect().contains(r));
        EXPECT_EQ(accessible->childAt(r.center().x(), r.center().y()), link);
        const QPoint p = box->Widget()->mapFromGlobal(r.center());
        EXPECT_EQ(box->AnchorAt(p.x(), p.y()), expected[i].Target.toStdString());
    }
}

TEST_F(AccessibleLinks, AnAnchorShowingOnlyAPictureIsNamedByItsTarget)
{
    auto* images = new TCustomImageList(&form);
    images->SetWidth(16);
    images->SetHeight(16);
    images->Add(TBitmap(16, 16));
    auto* box = Add<THTMLCheckBox>(10, "<A href=\"https://example.org/logo\"><IMG src=\"IDX:0\"></A> Logo");
    box->SetImages(images);
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "https://example.org/logo");
    EXPECT_EQ(links[0]->rect().size(), QSize(16, 16));
}

TEST_F(AccessibleLinks, PressingALinkDoesWhatAClickOnTheAnchorDoes)
{
    auto* box = Add<THTMLCheckBox>(10, kCaption);
    std::vector<std::string> anchorClicks;
    int clicks = 0;
    box->OnAnchorClick = [&](TObject*, const std::string& anchor) { anchorClicks.push_back(anchor); };
    box->OnClick = [&](TObject*) { ++clicks; };
    const std::vector<QAccessibleInterface*> links = Links(Accessible(box));
    ASSERT_EQ(links.size(), 2u);

    // A web address goes to the desktop, any other target to OnAnchorClick;
    // the box is not toggled, and needs no focus first.
    Press(links[0]);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
    EXPECT_TRUE(anchorClicks.empty());
    Press(links[1]);
    EXPECT_EQ(anchorClicks, std::vector<std::string>{"help"});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(box->State(), cbUnchecked);
    EXPECT_EQ(clicks, 0);

    // A disabled control's links offer nothing.
    box->SetEnabled(false);
    EXPECT_TRUE(links[1]->actionInterface()->actionNames().isEmpty());
    links[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(anchorClicks.size(), 1u);
}

TEST_F(AccessibleLinks, APushButtonsLinksClickTheButtonAsTheMouseDoes)
{
    auto* button = Add<THTMLButton>(10, kCaption);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    const std::vector<QAccessibleInterface*> links = Links(Accessible(button));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "the terms");
    EXPECT_TRUE(Accessible(button)->rect().contains(links[0]->rect()));
    Press(links[1]);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AccessibleLinks, TheLinksFollowTheCaptionAndGoWithTheControl)
{
    auto* box = Add<THTMLCheckBox>(10, kCaption);
    QAccessibleInterface* accessible = Accessible(box);
    std::vector<QAccessibleInterface*> links = Links(accessible);
    ASSERT_EQ(links.size(), 2u);
    const QAccessible::Id first = QAccessible::uniqueId(links[0]);
    const QAccessible::Id second = QAccessible::uniqueId(links[1]);

    // Fewer anchors: the link that went is deleted, the other reads anew.
    box->SetCaption("Only <A href=\"one\">one</A> now");
    links = Links(accessible);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "one");
    EXPECT_EQ(links[0]->text(QAccessible::Description), "one");
    EXPECT_EQ(QAccessible::accessibleInterface(second), nullptr);

    // More anchors: new children after the old one.
    box->SetCaption("<A href=\"a\">a</A> <A href=\"b\">b</A> <A href=\"c\">c</A>");
    links = Links(accessible);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[2]->text(QAccessible::Name), "c");

    // A control whose anchors no longer fit reads none.
    box->SetCaption("plain");
    EXPECT_TRUE(Links(accessible).empty());
    box->SetCaption(kCaption);
    ASSERT_EQ(Links(accessible).size(), 2u);
    QAccessible::Id last = QAccessible::uniqueId(Links(accessible)[1]);

    // A press whose handler changes the caption deletes the pressed link.
    box->OnAnchorClick = [box](TObject*, const std::string&) { box->SetCaption("no anchors"); };
    Press(Links(accessible)[1]);
    EXPECT_TRUE(Links(accessible).empty());
    EXPECT_EQ(QAccessible::accessibleInterface(last), nullptr);
    box->SetCaption(kCaption);
    last = QAccessible::uniqueId(Links(accessible)[1]);

    // The control goes, and its interface and link children with it.
    delete box;
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(last), nullptr);
}

TEST_F(AccessibleLinks, ARadioGroupsItemsHoldTheirLinks)
{
    auto* group = new THTMLRadioGroup(&form);
    group->SetParent(&form);
    group->SetBounds(10, 10, 300, 100);
    group->Items().SetText("See <A href=\"first\">first</A>\nSecond");
    QAccessibleInterface* accessible = Accessible(group);
    ASSERT_EQ(accessible->childCount(), 2);
    const std::vector<QAccessibleInterface*> links = Links(accessible->child(0));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "first");
    EXPECT_TRUE(Links(accessible->child(1)).empty());
    EXPECT_TRUE(Links(accessible).empty());
}

} // namespace
} // namespace htmlbtns::testing
