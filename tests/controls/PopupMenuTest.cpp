/*
 * Checks that a control's TPopupMenu opens on a right click and on the context-menu key, that
 * OnPopup runs before the chosen item's OnClick, and that a destroyed menu is cleared from every
 * control naming it. The fixture builds one menu with a normal item, a separator, a submenu, a
 * disabled item and a hidden item. OpenAndChoose reads the Qt menu that opens and triggers one of
 * its actions by text. The log records the order in which the callbacks ran.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menus.h"
#include "platform/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

class PopupMenuTest : public ::testing::Test {
protected:
    // Declared first because members are built in declaration order, so the form exists when menu
    // and box are created as its children.
    TForm form{nullptr};
    TPopupMenu* menu = new TPopupMenu(&form);
    THTMLCheckBox* box = new THTMLCheckBox(&form);
    std::vector<std::string> log;

    void SetUp() override
    {
        box->SetParent(&form);
        box->SetBounds(10, 10, 120, 20);
        menu->OnPopup = [this](TObject*) { log.push_back("popup"); };
        Item("&Open", [this] { log.push_back("open"); });
        Item("-");
        TMenuItem* more = Item("More");
        auto* inner = new TMenuItem(&form);
        inner->SetCaption("Inner");
        more->Add(inner);
        TMenuItem* off = Item("Off");
        off->SetEnabled(false);
        Item("Hidden")->SetVisible(false);
        form.Show();
        // Each test then starts from a shown, active window.
        ASSERT_TRUE(ShowActive(form.Widget()));
    }

    // Appends a top-level item. OnClick is wired only when a callback is given, so the separator
    // and the plain items have no handler.
    TMenuItem* Item(const std::string& caption, std::function<void()> clicked = {})
    {
        auto* item = new TMenuItem(&form);
        item->SetCaption(caption);
        if (clicked)
            item->OnClick = [clicked](TObject*) { clicked(); };
        menu->Items().Add(item);
        return item;
    }

    // What the menu shows once it opens, and then the action named chosen
    // triggered (or the menu closed when none is).
    QStringList OpenAndChoose(const std::function<void()>& open, const QString& chosen)
    {
        QStringList shown;
        // The menu opens inside open(): it is looked for until it is there.
        QTimer poll;
        poll.setInterval(10);
        // The menu opens inside open(), which returns only after it closes. The timer, firing
        // every 10 ms among the events processed in the meantime, is what finds the popup.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            poll.stop();
            for (QAction* a : popup->actions())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
            for (QAction* a : popup->actions())
                if (a->text() == chosen) {
                    popup->setActiveAction(a);
                    QTest::keyClick(popup, Qt::Key_Return);
                    return;
                }
            // No action carries the chosen text, so the popup is closed to let open() return.
            popup->close();
        });
        poll.start();
        open();
        return shown;
    }
};

TEST_F(PopupMenuTest, ARightClickShowsTheMenuAfterOnPopupAndTheChosenItemClicks)
{
    box->SetPopupMenu(menu);
    const QStringList shown = OpenAndChoose([&] { RealInput(*box).Click({5, 5}, Qt::RightButton); }, "&Open");
    // The submenu shows as its parent item "More", and the hidden item does not appear.
    EXPECT_EQ(shown, (QStringList{"&Open", "-", "More", "Off (off)"}));
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "open"}));
    // PopupComponent names the control the menu was opened for.
    EXPECT_EQ(menu->PopupComponent(), box);
}

TEST_F(PopupMenuTest, TheContextMenuKeyShowsItAndAControlWithoutOneShowsItsParents)
{
    // Only the form has the menu. The key pressed on the focused box uses its parent's menu, and
    // PopupComponent names the form rather than the box.
    form.SetPopupMenu(menu);
    box->SetFocus();
    OpenAndChoose([&] { RealInput(*box).Key(Qt::Key_Menu); }, "&Open");
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "open"}));
    EXPECT_EQ(menu->PopupComponent(), &form);
}

TEST_F(PopupMenuTest, AMenuThatIsDestroyedIsForgotten)
{
    box->SetPopupMenu(menu);
    form.SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(box->PopupMenu(), nullptr);
    EXPECT_EQ(form.PopupMenu(), nullptr);
    // A menu with no owner, destroyed through the unique_ptr, must be forgotten just as the owned
    // one was.
    auto other = std::make_unique<TPopupMenu>(nullptr); // owned elsewhere
    box->SetPopupMenu(other.get());
    other.reset();
    EXPECT_EQ(box->PopupMenu(), nullptr);
    // With no menu left, the right click must open nothing, so there is no popup to wait for or
    // close.
    RealInput(*box).Click({5, 5}, Qt::RightButton); // nothing to show
}

} // namespace
} // namespace htmlbtns::testing
