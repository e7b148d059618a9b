/*
 * Checks THTMLCheckBox apart from user input: its defaults, how state setters fire OnClick and
 * repaint, what other setters repaint, how it forgets destroyed components, how it round-trips
 * through stored descriptions, and what it reports for accessibility. The CheckBoxState fixture
 * shows a form with one box, records the states OnClick sees, and watches paints through
 * PaintWatch. Its Repaints helper drains pending events before and after a step, then calls the
 * step "at once", "later" or "no". CheckBoxDescription registers the three classes that appear in
 * the descriptions before each test and unregisters them afterwards. Each of its tests runs once
 * for the binary form and once for the text form.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLCheckBox.h"
#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/Form.h"
#include "platform/graphics/ImageList.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

// A box with no owner still has its default bounds 98 x 20. Its caption defaults to its class name
// while Text stays empty until a caption is set. TCustomHTMLCheckBox likewise takes its own class
// name.
TEST(CheckBox, StartsWithItsDefaults)
{
    THTMLCheckBox box(nullptr);
    EXPECT_EQ(box.BoundsRect(), (TRect{0, 0, 98, 20}));
    EXPECT_EQ(box.State(), cbUnchecked);
    EXPECT_FALSE(box.Checked());
    EXPECT_FALSE(box.Down());
    EXPECT_FALSE(box.HasFocus());
    EXPECT_EQ(box.ButtonType(), btClassic);
    EXPECT_EQ(box.Alignment(), taLeftJustify);
    EXPECT_EQ(box.ButtonVertAlign(), tlTop);
    EXPECT_EQ(box.URLColor(), clBlue);
    EXPECT_EQ(box.CheckColor(), clBlack);
    EXPECT_EQ(box.ShadowColor(), clGray);
    EXPECT_EQ(box.ShadowOffset(), 1);
    EXPECT_FALSE(box.Ellipsis());
    EXPECT_FALSE(box.ReturnIsTab());
    EXPECT_FALSE(box.TabStop());
    EXPECT_EQ(box.TabOrder(), -1);
    EXPECT_EQ(box.Images(), nullptr);
    EXPECT_EQ(box.PictureContainer(), nullptr);
    EXPECT_EQ(box.PictureCache().Count(), 0);
    EXPECT_EQ(box.Caption(), "THTMLCheckBox");
    EXPECT_EQ(box.Text(), "") << "the first caption is not the platform's text";

    TCustomHTMLCheckBox custom(nullptr);
    EXPECT_EQ(custom.Caption(), "TCustomHTMLCheckBox");
    box.SetCaption("<B>Mine</B>");
    EXPECT_EQ(box.Text(), "<B>Mine</B>");
}

class CheckBoxState : public ::testing::Test {
protected:
    CheckBoxState()
    {
        form.SetBounds(0, 0, 200, 60);
        box = new THTMLCheckBox(&form);
        box->SetParent(&form);
        box->OnClick = [this](TObject*) { clicks.push_back(box->State()); };
        // The watch is attached before Show, and processEvents lets the first paints finish, so
        // tests count only paints their own steps cause.
        watch = std::make_unique<PaintWatch>(box->Widget());
        form.Show();
        QCoreApplication::processEvents();
    }
    std::string Repaints(const std::function<void()>& step) { return watch->Repaints(step); }

    TForm form{nullptr};
    THTMLCheckBox* box = nullptr;
    std::unique_ptr<PaintWatch> watch;
    std::vector<TCheckBoxState> clicks;
};

// Each row sets From, runs one step, and expects the state To. OnClick fires exactly once, with
// the new state, when the state changed. A toggle from cbGrayed goes to cbChecked. SetChecked
// invalidates even without a change, while SetState to the current state repaints nothing.
TEST_F(CheckBoxState, ChangesFireOnClickWithTheNewState)
{
    enum Step { Toggle, CheckedTrue, CheckedFalse, StateChecked, StateGrayed, StateUnchecked };
    const struct {
        TCheckBoxState From;
        Step What;
        TCheckBoxState To;
        const char* Repaint;
    } cases[] = {
        {cbUnchecked, Toggle, cbChecked, "later"},
        {cbChecked, Toggle, cbUnchecked, "later"},
        {cbGrayed, Toggle, cbChecked, "later"},
        {cbUnchecked, CheckedTrue, cbChecked, "later"},
        {cbChecked, CheckedTrue, cbChecked, "later"}, // no change, still invalidated
        {cbGrayed, CheckedTrue, cbChecked, "later"},
        {cbUnchecked, CheckedFalse, cbUnchecked, "later"},
        {cbChecked, CheckedFalse, cbUnchecked, "later"},
        {cbGrayed, CheckedFalse, cbUnchecked, "later"},
        {cbUnchecked, StateGrayed, cbGrayed, "later"},
        {cbGrayed, StateGrayed, cbGrayed, "no"},
        {cbChecked, StateChecked, cbChecked, "no"},
        {cbGrayed, StateUnchecked, cbUnchecked, "later"},
    };
    for (const auto& c : cases) {
        // SetState runs before clicks.clear() because changing the state fires OnClick. Repaints
        // drains the invalidation this causes before the step, so it is not counted.
        box->SetState(c.From);
        clicks.clear();
        const std::string repaint = Repaints([&] {
            switch (c.What) {
            case Toggle: box->Toggle(); break;
            case CheckedTrue: box->SetChecked(true); break;
            case CheckedFalse: box->SetChecked(false); break;
            case StateChecked: box->SetState(cbChecked); break;
            case StateGrayed: box->SetState(cbGrayed); break;
            case StateUnchecked: box->SetState(cbUnchecked); break;
            }
        });
        // The row's index in the table, for failure messages.
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(box->State(), c.To) << row;
        EXPECT_EQ(box->Checked(), c.To == cbChecked) << row;
        // From == To expects no click; otherwise the single new state.
        EXPECT_EQ(clicks, c.From == c.To ? std::vector<TCheckBoxState>{} : std::vector{c.To}) << row;
        EXPECT_EQ(repaint, c.Repaint) << row;
    }
}

// A picture named by an address loads into the control's own cache when the
// caption is drawn, though the control was drawn before with a caption that
// needed no cache.
TEST_F(CheckBoxState, CaptionPicturesFromAddressesLoadIntoTheControlsCache)
{
    box->SetBounds(0, 0, 200, 40);
    box->SetCaption("Icon");
    // The first grab paints a caption that needs no picture; the second, after the IMG caption, is
    // the paint that must fill the control's own cache.
    const QImage plain = box->Widget()->grab().toImage();
    box->SetCaption("<IMG src=\"RES://ICON\">Icon");
    const QImage pictured = box->Widget()->grab().toImage();
    EXPECT_EQ(box->PictureCache().Count(), 1);
    EXPECT_NE(pictured, plain);
}

TEST_F(CheckBoxState, AStateChangeRepaintsTheGlyphStripOnItsSide)
{
    // processEvents after SetBounds and after SetAlignment lets their repaints finish, so LastArea
    // holds only the area the state change invalidated.
    box->SetBounds(0, 0, 150, 30);
    QCoreApplication::processEvents();
    box->SetState(cbChecked);
    QCoreApplication::processEvents();
    // In the 150 x 30 box, the glyph strip is 20 wide and full height: 0..20 on the left, and
    // 130..150 once the box is right-justified.
    EXPECT_EQ(watch->LastArea, QRect(0, 0, 20, 30));

    box->SetAlignment(taRightJustify);
    QCoreApplication::processEvents();
    box->SetState(cbGrayed);
    QCoreApplication::processEvents();
    EXPECT_EQ(watch->LastArea, QRect(130, 0, 20, 30));
}

TEST_F(CheckBoxState, SettersInvalidateOrRepaintAtOnce)
{
    // SetCheckColor repaints before returning even when unchanged, and SetButtonType invalidates
    // even when unchanged. SetURLColor invalidates only for a new colour. SetShadowOffset with the
    // default value and SetReturnIsTab cause no repaint.
    EXPECT_EQ(Repaints([&] { box->SetCheckColor(clBlack); }), "at once") << "even unchanged";
    EXPECT_EQ(Repaints([&] { box->SetButtonType(btClassic); }), "later") << "even unchanged";
    EXPECT_EQ(Repaints([&] { box->SetURLColor(clBlue); }), "no");
    EXPECT_EQ(Repaints([&] { box->SetURLColor(clRed); }), "later");
    EXPECT_EQ(Repaints([&] { box->SetShadowOffset(1); }), "no");
    EXPECT_EQ(Repaints([&] { box->SetAlignment(taRightJustify); }), "later");
    EXPECT_EQ(Repaints([&] { box->SetReturnIsTab(true); }), "no");
    EXPECT_EQ(Repaints([&] { box->SetCaption("x"); }), "later");
    EXPECT_EQ(Repaints([&] { box->SetEnabled(false); }), "later");
}

TEST(CheckBox, ForgetsPicturesAndImagesThatAreDestroyed)
{
    // The container and image list are owned elsewhere; destroying them must clear the box's
    // pointers. The box still renders with a caption that names a picture.
    TForm form(nullptr);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    box->SetCaption("<IMG src=\"CPU\"> cpu");
    auto container = std::make_unique<TPictureContainer>(nullptr); // another owner
    auto images = std::make_unique<TImageList>(nullptr);
    box->SetPictureContainer(container.get());
    box->SetImages(images.get());
    container.reset();
    images.reset();
    EXPECT_EQ(box->PictureContainer(), nullptr);
    EXPECT_EQ(box->Images(), nullptr);
    EXPECT_FALSE(Rendered(*box).isNull()) << "paints without them";

    auto* owned = new TPictureContainer(&form); // the same owner tells it
    box->SetPictureContainer(owned);
    delete owned;
    EXPECT_EQ(box->PictureContainer(), nullptr);
}

class CheckBoxDescription : public ::testing::TestWithParam<TDescriptionForm> {
protected:
    CheckBoxDescription()
    {
        for (const TClassInfo* c : kClasses)
            RegisterClass(*c);
    }
    ~CheckBoxDescription() override
    {
        for (const TClassInfo* c : kClasses)
            UnRegisterClass(*c);
    }
    // The classes of every component stored in these descriptions: the boxes, the picture
    // container and the image list.
    const std::vector<const TClassInfo*> kClasses{
        &THTMLCheckBox::StaticClass(), &TPictureContainer::StaticClass(), &TImageList::StaticClass()};
};

// Plain keeps all defaults, Own changes only its Color, and Box changes every property. In the
// text form, Plain's section must still contain the always-stored properties and none of the
// defaults. Then all three are read into a fresh form and compared.
TEST_P(CheckBoxDescription, StoresWhatDiffersAndWhatIsStoredAlways)
{
    TForm form(nullptr);
    form.SetName("Window");
    auto* plain = new THTMLCheckBox(&form);
    plain->SetName("Plain");
    plain->SetParent(&form);
    auto* own = new THTMLCheckBox(&form);
    own->SetName("Own");
    own->SetParent(&form);
    own->SetColor(clWindow); // a colour of its own that a new control starts with
    auto* box = new THTMLCheckBox(&form);
    box->SetName("Box");
    box->SetParent(&form);
    box->SetCaption("<B>Bold</B> &amp; <A href=\"https://example.org\">link</A>");
    box->SetState(cbGrayed);
    box->SetButtonType(btOrlix);
    box->SetAlignment(taRightJustify);
    box->SetButtonVertAlign(tlBottom);
    box->SetReturnIsTab(true);
    box->SetEllipsis(true);
    box->SetURLColor(clRed);
    box->SetShadowColor(clSilver);
    box->SetShadowOffset(2);
    box->SetCheckColor(clNavy);
    box->SetTabStop(true);
    box->SetTabOrder(0);
    box->SetColor(clAqua);
    auto* images = new TImageList(&form);
    images->SetName("Icons");
    auto* pictures = new TPictureContainer(&form); // stored after the box
    pictures->SetName("Pictures");
    box->SetImages(images);
    box->SetPictureContainer(pictures);

    const TBytes stored = WriteDescription(form, GetParam());
    if (GetParam() == dfText) {
        const std::string text(stored.begin(), stored.end());
        // Plain's section runs from "object Plain" up to "object Own", the next component written.
        const std::string plainPart =
            text.substr(text.find("object Plain"), text.find("object Own") - text.find("object Plain"));
        for (const char* always :
            {"Alignment = taLeftJustify", "ButtonType = btClassic", "Caption = 'THTMLCheckBox'", "ReturnIsTab = False"})
            EXPECT_NE(plainPart.find(always), std::string::npos) << always << " in\n" << plainPart;
        for (const char* byDefault : {"State", "Checked", "URLColor", "ShadowColor", "ShadowOffset", "CheckColor",
                 "ButtonVertAlign", "Ellipsis", "TabStop", "Color", "Images", "PictureContainer"})
            EXPECT_EQ(plainPart.find(" " + std::string(byDefault) + " ="), std::string::npos) << byDefault << " in\n"
                                                                                              << plainPart;
    }

    TForm copy(nullptr);
    ReadDescription(copy, stored);
    auto* read = dynamic_cast<THTMLCheckBox*>(copy.FindComponent("Box"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Caption(), box->Caption());
    // Text matches the caption after reading, unlike a newly built box, whose Text stays empty.
    EXPECT_EQ(read->Text(), box->Caption());
    EXPECT_EQ(read->State(), cbGrayed);
    EXPECT_EQ(read->ButtonType(), btOrlix);
    EXPECT_EQ(read->Alignment(), taRightJustify);
    EXPECT_EQ(read->ButtonVertAlign(), tlBottom);
    EXPECT_TRUE(read->ReturnIsTab());
    EXPECT_TRUE(read->Ellipsis());
    EXPECT_EQ(read->URLColor(), clRed);
    EXPECT_EQ(read->ShadowColor(), clSilver);
    EXPECT_EQ(read->ShadowOffset(), 2);
    EXPECT_EQ(read->CheckColor(), clNavy);
    EXPECT_TRUE(read->TabStop());
    EXPECT_EQ(read->TabOrder(), 0);
    EXPECT_EQ(read->Color(), clAqua);
    // A stored colour leaves ParentColor false. Plain stored none and is read with ParentColor
    // true. Own is read back with its clWindow, the colour a new control starts with.
    EXPECT_FALSE(read->ParentColor());
    // The images and picture container are matched by name in the copy, so the reference to
    // Pictures resolves even though it is written after Box.
    EXPECT_EQ(read->Images(), copy.FindComponent("Icons"));
    ASSERT_NE(read->PictureContainer(), nullptr);
    EXPECT_EQ(read->PictureContainer(), copy.FindComponent("Pictures"));

    auto* readPlain = dynamic_cast<THTMLCheckBox*>(copy.FindComponent("Plain"));
    ASSERT_NE(readPlain, nullptr);
    EXPECT_EQ(readPlain->Caption(), "THTMLCheckBox");
    EXPECT_EQ(readPlain->State(), cbUnchecked);
    EXPECT_TRUE(readPlain->ParentColor());
    auto* readOwn = dynamic_cast<THTMLCheckBox*>(copy.FindComponent("Own"));
    ASSERT_NE(readOwn, nullptr);
    EXPECT_FALSE(readOwn->ParentColor());
    EXPECT_EQ(readOwn->Color(), clWindow);
}

TEST_P(CheckBoxDescription, ACheckedBoxReadsBackChecked)
{
    TForm form(nullptr);
    auto* box = new THTMLCheckBox(&form);
    box->SetName("Box");
    box->SetParent(&form);
    // Checked has no row of its own in the stored properties checked above; the test requires only
    // that a checked box reads back checked in both forms.
    box->SetChecked(true);
    TForm copy(nullptr);
    ReadDescription(copy, WriteDescription(form, GetParam()));
    auto* read = dynamic_cast<THTMLCheckBox*>(copy.FindComponent("Box"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Checked());
}

// The third argument names each instance "Binary" or "Text" in the test names.
INSTANTIATE_TEST_SUITE_P(BothForms, CheckBoxDescription, ::testing::Values(dfBinary, dfText),
    [](const auto& test) { return test.param == dfBinary ? "Binary" : "Text"; });

TEST(CheckBox, TellsAssistiveTechnologyItsPlainCaptionAndState)
{
    TForm form(nullptr);
    auto* box = new THTMLCheckBox(&form);
    box->SetParent(&form);
    // The name expected below drops the tags and the accelerator's &, decodes &amp; and &euro;,
    // and turns <BR> into a space.
    box->SetCaption("<B>Bold</B> &amp; <FONT color=\"clRed\">red</FONT><BR>&Next <A href=\"x\">line</A> &euro;");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box->Widget());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("Bold & red Next line \u20AC"));

    // Each state maps to Qt's accessibility flags: the box is always checkable, and cbGrayed is
    // reported as mixed, not as checked.
    const struct {
        TCheckBoxState State;
        bool Checked;
        bool Mixed;
    } states[] = {{cbUnchecked, false, false}, {cbChecked, true, false}, {cbGrayed, false, true}};
    for (const auto& s : states) {
        box->SetState(s.State);
        const QAccessible::State reported = accessible->state();
        EXPECT_TRUE(reported.checkable);
        EXPECT_EQ(static_cast<bool>(reported.checked), s.Checked);
        EXPECT_EQ(static_cast<bool>(reported.checkStateMixed), s.Mixed);
    }
}

} // namespace
} // namespace htmlbtns::testing
