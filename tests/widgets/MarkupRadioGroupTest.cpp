// The radio group widget: its items, checked index and signal, columns, and
// the look it hands its item buttons.

#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace htmlbtns {
namespace {

// Three items, two of them with markup, so caption checks also show that the markup reaches each
// button unchanged; their indexes are 0, 1 and 2.
const QStringList kSizes{QStringLiteral("<b>Small</b>"), QStringLiteral("Medium"), QStringLiteral("<i>Large</i>")};

// A point 5 pixels in from the left edge at mid-height, used to click an item's glyph rather than
// its caption text.
QPoint OnGlyph(const QWidget& button) { return {5, button.height() / 2}; }

// currentIndexChanged fires once for each change of the index, whoever makes
// it, and never when the index stays.
TEST(MarkupRadioGroup, TheIndexSignalFiresOncePerChangeByMouseKeysOrCode)
{
    MarkupRadioGroup group(QStringLiteral("<b>Size</b>"));
    group.setItems(kSizes);
    group.show();
    // Waits until the window is shown on screen, so the synthetic clicks below reach a visible
    // widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    QSignalSpy changed(&group, &MarkupRadioGroup::currentIndexChanged);
    // A group given items but no index checks none of them.
    EXPECT_EQ(group.currentIndex(), -1);

    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, OnGlyph(*group.button(1)));
    EXPECT_EQ(group.currentIndex(), 1);
    // A second click on the checked radio button leaves it checked, so the spy still holds only
    // the first change.
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, OnGlyph(*group.button(1)));
    ASSERT_EQ(changed.count(), 1) << "clicking the checked item changes nothing";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

    // Setting the same index twice gives one signal: the count goes from 1 to 2, not 3.
    group.setCurrentIndex(2);
    group.setCurrentIndex(2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(group.button(2)->isChecked());
    EXPECT_FALSE(group.button(1)->isChecked());
    // The index is also readable as a Qt property named currentIndex.
    EXPECT_EQ(group.property("currentIndex").toInt(), 2);

    // The arrows move the check within the group, as Qt's radio buttons do.
    group.button(2)->setFocus();
    // Up moves both the check and the focus from item 2 to item 1; the second Up reaches item 0,
    // which makes four changes so far: mouse, code and two arrows.
    QTest::keyClick(group.button(2), Qt::Key_Up);
    EXPECT_EQ(group.currentIndex(), 1);
    EXPECT_TRUE(group.button(1)->hasFocus());
    QTest::keyClick(group.button(1), Qt::Key_Up);
    EXPECT_EQ(group.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 4);

    // Each of these is out of range for three items; only the first call changes the index (0 to
    // -1), and the later two leave it at -1 without a signal.
    for (int outside : {-1, 3, -7}) {
        group.setCurrentIndex(outside);
        EXPECT_EQ(group.currentIndex(), -1) << outside;
    }
    EXPECT_EQ(changed.count(), 5) << "one change to none";
    // A checked id of -1 means no item button is left checked.
    EXPECT_EQ(group.buttonGroup()->checkedId(), -1) << "no item stays checked";
    EXPECT_EQ(changed.at(4).at(0).toInt(), -1);
}

TEST(MarkupRadioGroup, NewItemsKeepTheIndexOrClampItToTheLastItem)
{
    // Before is the index set on three items, Items the new list, After the index expected
    // afterwards and Signals the number of index changes the new list causes.
    struct Case {
        int Before;
        QStringList Items;
        int After;
        int Signals;
    };
    const QStringList four = kSizes + QStringList{QStringLiteral("Huge")};
    // Traced: index 2 with four items stays 2; index 2 with two items is clamped to the last, 1,
    // with one signal; index 1 with no items becomes -1; no index stays none with four items.
    for (const Case& c : {Case{2, four, 2, 0}, Case{2, kSizes.mid(0, 2), 1, 1}, Case{0, kSizes.mid(0, 1), 0, 0},
             Case{1, {}, -1, 1}, Case{-1, four, -1, 0}}) {
        MarkupRadioGroup group;
        group.setItems(kSizes);
        group.setCurrentIndex(c.Before);
        // The spy is made after setCurrentIndex, so it counts only what the new items cause.
        QSignalSpy changed(&group, &MarkupRadioGroup::currentIndexChanged);
        group.setItems(c.Items);
        SCOPED_TRACE(c.Items.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(group.currentIndex(), c.After);
        EXPECT_EQ(changed.count(), c.Signals);
        EXPECT_EQ(group.count(), c.Items.size());
        EXPECT_EQ(group.buttonGroup()->checkedId(), c.After);
        if (c.After >= 0) {
            // The button at the kept index shows its new item's caption, markup included.
            EXPECT_EQ(group.button(c.After)->caption(), c.Items[c.After]);
        }
    }
}

// uic's code sets the index in setupUi and the items in retranslateUi: the
// index waits for the items, is clamped to them, and is used up by them.
TEST(MarkupRadioGroup, AnIndexSetBeforeTheItemsIsCheckedWhenTheyCome)
{
    // Requested is set on a group that has no items yet; ItemsInTurn are given one after another,
    // and IndexInTurn holds the index expected after each.
    struct Case {
        int Requested;
        QList<QStringList> ItemsInTurn;
        QList<int> IndexInTurn;
        int Signals;
    };
    for (const Case& c : {
             // Traced: 7 with three items is clamped to 2; an empty list leaves the request
             // waiting (-1), and kSizes then checks 1; 2 is checked, clamped to 0 by a single
             // item, and stays 0 when three items return, since the request is used up.
             Case{1, {kSizes}, {1}, 1},
             Case{7, {kSizes}, {2}, 1},
             Case{-1, {kSizes}, {-1}, 0},
             Case{1, {{}, kSizes}, {-1, 1}, 1},
             Case{2, {kSizes, kSizes.mid(0, 1), kSizes}, {2, 0, 0}, 2},
         }) {
        SCOPED_TRACE(c.Requested);
        MarkupRadioGroup group;
        QSignalSpy changed(&group, &MarkupRadioGroup::currentIndexChanged);
        group.setCurrentIndex(c.Requested);
        // Before any items the requested index reads as -1.
        EXPECT_EQ(group.currentIndex(), -1);
        for (int i = 0; i < c.ItemsInTurn.size(); ++i) {
            group.setItems(c.ItemsInTurn[i]);
            EXPECT_EQ(group.currentIndex(), c.IndexInTurn[i]) << i;
            EXPECT_EQ(group.buttonGroup()->checkedId(), c.IndexInTurn[i]) << i;
        }
        ASSERT_EQ(changed.count(), c.Signals);
        if (c.Signals > 0) {
            // The first signal carries the first index that was not -1.
            const int firstChecked =
                *std::find_if(c.IndexInTurn.begin(), c.IndexInTurn.end(), [](int i) { return i >= 0; });
            EXPECT_EQ(changed.at(0).at(0).toInt(), firstChecked);
        }
    }
}

// Emptying a shown group lets go of every button; items given afterwards are
// shown, laid out inside the group and answer the mouse as the first ones did.
TEST(MarkupRadioGroup, AGroupEmptiedWhileShownTakesNewItemsAsAFreshOne)
{
    MarkupRadioGroup group(QStringLiteral("Size"));
    group.setItems(kSizes);
    group.setCurrentIndex(1);
    group.resize(300, 200);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));

    // Emptying a group that is on screen.
    group.setItems({});
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(group.currentIndex(), -1);
    EXPECT_TRUE(group.buttonGroup()->buttons().isEmpty());
    // No MarkupRadioButton child of the group is left.
    EXPECT_TRUE(group.findChildren<MarkupRadioButton*>().isEmpty());

    group.setItems(kSizes + QStringList{QStringLiteral("Huge")});
    // Lets pending events run so the new buttons are shown and laid out before their places are
    // checked.
    QApplication::processEvents();
    ASSERT_EQ(group.buttonGroup()->buttons().size(), 4);
    for (int i = 0; i < group.count(); ++i) {
        MarkupRadioButton* button = group.button(i);
        EXPECT_TRUE(button->isVisible()) << i;
        EXPECT_EQ(group.buttonGroup()->id(button), i);
        // The button's rectangle in the group's coordinates, which must lie within the group.
        const QRect place(button->mapTo(&group, QPoint(0, 0)), button->size());
        EXPECT_TRUE(group.rect().contains(place)) << i;
        if (i > 0) {
            // With one column each item lies below the one before it.
            EXPECT_GT(button->y(), group.button(i - 1)->y()) << i;
        }
    }
    QTest::mouseClick(group.button(2), Qt::LeftButton, {}, OnGlyph(*group.button(2)));
    EXPECT_EQ(group.currentIndex(), 2);
    EXPECT_EQ(group.buttonGroup()->checkedId(), 2);
}

// Items fill the first column from top to bottom, then the next.
TEST(MarkupRadioGroup, ColumnsAreClampedAndRearrangeTheItems)
{
    MarkupRadioGroup group;
    group.setItems(kSizes + QStringList{QStringLiteral("Huge"), QStringLiteral("Giant")});
    // Zero and negative column counts are both read back as 1.
    for (int columns : {0, -3}) {
        group.setColumns(columns);
        EXPECT_EQ(group.columns(), 1) << columns;
    }
    group.resize(400, 200);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    const auto at = [&](int i) { return group.button(i)->geometry(); };
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(at(i).x(), at(0).x());
        EXPECT_GT(at(i).y(), at(i - 1).y());
    }

    // Five items in two columns make three rows, filled column by column: 0, 1, 2 in the first
    // column, 3 and 4 in the second, so 3 is level with 0 and 4 with 1.
    group.setColumns(2); // three rows: 0 1 2 | 3 4
    QApplication::processEvents();
    group.grab().save(QStringLiteral(HTMLBTNS_BUILD_DIR "/widgets-radiogroup.png"));
    EXPECT_EQ(at(3).y(), at(0).y());
    EXPECT_EQ(at(4).y(), at(1).y());
    EXPECT_GT(at(2).y(), at(1).y());
    // The second column starts at or to the right of the first column's right edge.
    EXPECT_GE(at(3).x(), at(0).right());
    EXPECT_EQ(at(4).x(), at(3).x());
}

// The look reaches the item buttons there are and those that new items make.
TEST(MarkupRadioGroup, TheLookReachesEveryItemButtonNowAndLater)
{
    MarkupRadioGroup group(QStringLiteral("&Size <b>here</b>"));
    // The title drops the markup but keeps the ampersand of the mnemonic.
    EXPECT_EQ(group.title(), QStringLiteral("&Size here"));
    group.setItems(kSizes);
    MarkupPictures pictures;
    group.setShadowOffset(3);
    group.setAnchorColor(Qt::red);
    group.setGlyphStyle(MarkupRadioGroup::Flat);
    group.setGlyphSide(MarkupRadioGroup::Right);
    group.setPictures(&pictures);
    group.setOpenWebAddresses(false);
    // True only when the button carries all six settings given to the group.
    const auto hasTheLook = [&](const MarkupRadioButton& b) {
        return b.shadowOffset() == 3 && b.anchorColor() == QColor(Qt::red) && b.glyphStyle() == MarkupRadioButton::Flat
            && b.glyphSide() == MarkupRadioButton::Right && b.pictures() == &pictures && !b.openWebAddresses();
    };
    EXPECT_TRUE(hasTheLook(*group.button(0)));
    EXPECT_TRUE(hasTheLook(*group.button(2)));
    // New items after the look was set: the button at index 1 must carry the same look.
    group.setItems({QStringLiteral("One"), QStringLiteral("Two <a href=\"more\">more</a>")});
    EXPECT_TRUE(hasTheLook(*group.button(1)));

    QSignalSpy anchors(&group, &MarkupRadioGroup::anchorClicked);
    // An anchor click on an item button is passed on as the group's own anchorClicked, with the
    // same text.
    emit group.button(1)->anchorClicked(QStringLiteral("more"));
    ASSERT_EQ(anchors.count(), 1);
    EXPECT_EQ(anchors.at(0).at(0).toString(), QStringLiteral("more"));
}

// The ids of the exclusive group are the items' indexes, and each button
// shows its item.
void ExpectButtonsFollowTheItems(const MarkupRadioGroup& group)
{
    // These ASSERTs end only this helper, not the calling test.
    ASSERT_EQ(group.count(), group.items().size());
    ASSERT_EQ(group.buttonGroup()->buttons().size(), group.count());
    for (int i = 0; i < group.count(); ++i) {
        EXPECT_EQ(group.buttonGroup()->id(group.button(i)), i);
        EXPECT_EQ(group.button(i)->caption(), group.items()[i]);
        EXPECT_EQ(group.itemText(i), group.items()[i]);
    }
    // The exclusive group's checked id follows the index, including -1 for none.
    EXPECT_EQ(group.buttonGroup()->checkedId(), group.currentIndex());
}

// Items given again update the buttons there are: the same objects, their
// settings kept, new ones at the end or the last ones gone.
TEST(MarkupRadioGroup, NewItemsKeepTheButtonsThereAre)
{
    // Lists traced: three new texts of the same count, five items (two added), two items (the last
    // removed), and kSizes again.
    for (const QStringList& items :
        {QStringList{QStringLiteral("<b>Klein</b>"), QStringLiteral("Mittel"), QStringLiteral("Gro\u00DF")},
            kSizes + QStringList{QStringLiteral("Huge"), QStringLiteral("Giant")}, kSizes.mid(0, 2), kSizes}) {
        SCOPED_TRACE(items.join(QLatin1Char(',')).toStdString());
        MarkupRadioGroup group;
        group.setItems(kSizes);
        group.setCurrentIndex(1);
        group.resize(300, 200);
        group.show();
        // The three button objects, kept to check that the new items reuse them.
        const QList<MarkupRadioButton*> before{group.button(0), group.button(1), group.button(2)};
        // Settings made on the buttons before the new items, which reused buttons must keep.
        group.setItemEnabled(0, false);
        before[1]->setToolTip(QStringLiteral("tip"));
        QSignalSpy changed(&group, &MarkupRadioGroup::itemsChanged);

        group.setItems(items);
        // itemsChanged fires once when the list differs and not at all when kSizes is given again.
        EXPECT_EQ(changed.count(), items == kSizes ? 0 : 1);
        ExpectButtonsFollowTheItems(group);
        // Only positions that exist both before and after are compared: with two items, positions
        // 0 and 1.
        for (int i = 0; i < std::min<int>(3, items.size()); ++i)
            EXPECT_EQ(group.button(i), before[i]) << i;
        EXPECT_FALSE(group.isItemEnabled(0));
        EXPECT_EQ(group.button(1)->toolTip(), QStringLiteral("tip"));
        // Every list here has at least two items, so the checked index 1 survives each of them.
        EXPECT_EQ(group.currentIndex(), 1);
        QApplication::processEvents();
        for (int i = 1; i < group.count(); ++i) {
            EXPECT_TRUE(group.button(i)->isVisible()) << i;
            EXPECT_GT(group.button(i)->y(), group.button(i - 1)->y()) << i;
        }
    }
}

// Inserting and removing one item keeps the user's choice on its item.
TEST(MarkupRadioGroup, InsertingAndRemovingAnItemKeepsTheCheckedItem)
{
    struct Case {
        const char* Name;
        std::function<void(MarkupRadioGroup&)> Change;
        QStringList Items;
        // The index expected after the change, starting from 1, the Medium item.
        int Index; // from 1 (Medium)
    };
    const QString tiny = QStringLiteral("<i>Tiny</i>");
    // Traced: inserting at 0 or 1 moves Medium to 2; inserting at 2 or appending (99) leaves it at
    // 1; -5 prepends; removing 0 moves it to 0; removing it gives -1; index 3 and -1 are out of
    // range and change nothing; new text keeps index 1.
    const Case cases[] = {
        {"insert first", [&](MarkupRadioGroup& g) { g.insertItem(0, tiny); }, QStringList{tiny} + kSizes, 2},
        {"insert before", [&](MarkupRadioGroup& g) { g.insertItem(1, tiny); },
            QStringList{kSizes[0], tiny, kSizes[1], kSizes[2]}, 2},
        {"insert after", [&](MarkupRadioGroup& g) { g.insertItem(2, tiny); },
            QStringList{kSizes[0], kSizes[1], tiny, kSizes[2]}, 1},
        {"append", [&](MarkupRadioGroup& g) { g.insertItem(99, tiny); }, kSizes + QStringList{tiny}, 1},
        {"prepend below 0", [&](MarkupRadioGroup& g) { g.insertItem(-5, tiny); }, QStringList{tiny} + kSizes, 2},
        {"remove before", [](MarkupRadioGroup& g) { g.removeItem(0); }, kSizes.mid(1), 0},
        {"remove the checked", [](MarkupRadioGroup& g) { g.removeItem(1); }, QStringList{kSizes[0], kSizes[2]}, -1},
        {"remove after", [](MarkupRadioGroup& g) { g.removeItem(2); }, kSizes.mid(0, 2), 1},
        {"remove outside", [](MarkupRadioGroup& g) { g.removeItem(3); }, kSizes, 1},
        {"new text", [&](MarkupRadioGroup& g) { g.setItemText(1, tiny); }, QStringList{kSizes[0], tiny, kSizes[2]}, 1},
        {"text outside", [&](MarkupRadioGroup& g) { g.setItemText(-1, tiny); }, kSizes, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MarkupRadioGroup group;
        group.setItems(kSizes);
        group.setCurrentIndex(1);
        // The checked button object, which must follow its item wherever it moves.
        MarkupRadioButton* medium = group.button(1);
        QSignalSpy itemsChanged(&group, &MarkupRadioGroup::itemsChanged);
        QSignalSpy indexChanged(&group, &MarkupRadioGroup::currentIndexChanged);
        c.Change(group);
        EXPECT_EQ(group.items(), c.Items);
        ExpectButtonsFollowTheItems(group);
        EXPECT_EQ(group.currentIndex(), c.Index);
        // One itemsChanged for every case that alters the list, none for those that leave it as
        // kSizes.
        EXPECT_EQ(itemsChanged.count(), c.Items == kSizes ? 0 : 1);
        EXPECT_EQ(indexChanged.count(), c.Index == 1 ? 0 : 1);
        if (c.Index >= 0) {
            EXPECT_EQ(group.button(c.Index), medium);
        }
    }
}

TEST(MarkupRadioGroup, ItemsComeOneByOneIntoAnEmptyGroupAndGoAgain)
{
    MarkupRadioGroup group;
    // The first insert gives one item, so the waiting 1 is clamped to 0 and used up; later inserts
    // leave it at 0.
    group.setCurrentIndex(1); // waits for the items, as with setItems
    group.show();
    for (const QString& item : kSizes)
        group.insertItem(group.count(), item);
    EXPECT_EQ(group.items(), kSizes);
    ExpectButtonsFollowTheItems(group);
    EXPECT_EQ(group.currentIndex(), 0) << "clamped to the one item there was";
    QApplication::processEvents();
    EXPECT_TRUE(group.button(2)->isVisible());
    // Removes from the front until no item is left.
    while (group.count() > 0)
        group.removeItem(0);
    EXPECT_EQ(group.currentIndex(), -1);
    EXPECT_TRUE(group.findChildren<MarkupRadioButton*>().isEmpty());
}

TEST(MarkupRadioGroup, AnItemDisabledTakesNoClickAndStaysDisabledWithTheGroup)
{
    MarkupRadioGroup group;
    group.setItems(kSizes);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    group.setItemEnabled(1, false);
    // Index 7 is outside the three items: ignored, and read back as not enabled.
    group.setItemEnabled(7, false); // nothing
    EXPECT_FALSE(group.isItemEnabled(1));
    EXPECT_TRUE(group.isItemEnabled(0));
    EXPECT_FALSE(group.isItemEnabled(7));
    // A click on a disabled item checks nothing, so the index stays -1.
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, OnGlyph(*group.button(1)));
    EXPECT_EQ(group.currentIndex(), -1);

    // Disabling the group leaves each item's own enabled state as it was: item 0 still reads
    // enabled, and item 1 is still disabled once the group is enabled again.
    group.setEnabled(false);
    EXPECT_TRUE(group.isItemEnabled(0)) << "the group's own state is not the item's";
    group.setEnabled(true);
    EXPECT_FALSE(group.isItemEnabled(1));
    group.setItemEnabled(1, true);
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, OnGlyph(*group.button(1)));
    EXPECT_EQ(group.currentIndex(), 1);
}

} // namespace
} // namespace htmlbtns
