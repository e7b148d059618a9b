/*
 * Tests the HTML push button's defaults, which setters repaint and how soon, how it drops
 * references to destroyed picture containers and image lists, and how it is written to a form
 * description and read back. PaintWatch classifies a step as repainting "at once", "later" or
 * "no". The ButtonDescription fixture registers the classes the reader must create by name and
 * unregisters them after each test, and runs once for the binary and once for the text form.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/HTMLButton.h"
#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/Form.h"
#include "platform/graphics/ImageList.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

TEST(Button, StartsWithItsDefaults)
{
    THTMLButton button(nullptr);
    EXPECT_EQ(button.Caption(), "THTMLButton");
    // Caption starts as the class name while the window text stays empty; after SetCaption the
    // text is the raw markup, tags and ampersand included.
    EXPECT_EQ(button.Text(), "") << "the window text waits for a caption of its own";
    EXPECT_EQ(button.Style(), bsAutoDetect);
    EXPECT_EQ(button.Layout(), blGlyphLeft);
    EXPECT_EQ(button.Spacing(), 4);
    EXPECT_EQ(button.Margin(), -1);
    EXPECT_EQ(button.Color(), clBtnFace);
    EXPECT_EQ(button.HoverColor(), clBtnFace);
    EXPECT_EQ(button.DownColor(), clBtnFace);
    EXPECT_EQ(button.ShadowColor(), clGray);
    EXPECT_EQ(button.ShadowOffset(), 1);
    EXPECT_FALSE(button.Flat());
    EXPECT_FALSE(button.Ellipsis());
    EXPECT_FALSE(button.Hovered());
    EXPECT_FALSE(button.DrawAsDefault());
    EXPECT_FALSE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_EQ(button.ModalResult(), 0);
    EXPECT_TRUE(button.TabStop());
    EXPECT_EQ(button.Images(), nullptr);
    EXPECT_EQ(button.PictureContainer(), nullptr);
    EXPECT_EQ(button.PictureCache().Count(), 0);

    button.SetCaption("<B>&Go</B>");
    EXPECT_EQ(button.Text(), "<B>&Go</B>");
}

TEST(ButtonSetter, RepaintsLaterAtOnceOrNot)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 60);
    auto* button = new THTMLButton(&form);
    button->SetParent(&form);
    form.Show();
    PaintWatch paints(button->Widget());
    const auto repaints = [&](const std::function<void()>& step) { return paints.Repaints(step); };

    // Caption, Images and PictureContainer repaint even when given their current value, while the
    // hover and down colours are stored without a repaint of the button at rest.
    EXPECT_EQ(repaints([&] { button->SetCaption(button->Caption()); }), "later") << "even unchanged";
    EXPECT_EQ(repaints([&] { button->SetImages(nullptr); }), "at once") << "even unchanged";
    EXPECT_EQ(repaints([&] { button->SetPictureContainer(nullptr); }), "later") << "even unchanged";
    EXPECT_EQ(repaints([&] { button->SetHoverColor(clRed); }), "no");
    EXPECT_EQ(repaints([&] { button->SetDownColor(clRed); }), "no");
    EXPECT_EQ(button->HoverColor(), clRed);
    EXPECT_EQ(button->DownColor(), clRed);
    EXPECT_EQ(repaints([&] { button->SetMargin(-2); }), "no");
    // -2 is refused without a repaint, so -1 is the lowest margin; 3 and then -1 are taken and
    // repaint later.
    EXPECT_EQ(button->Margin(), -1) << "below -1 is ignored";
    EXPECT_EQ(repaints([&] { button->SetMargin(3); }), "later");
    EXPECT_EQ(button->Margin(), 3);
    EXPECT_EQ(repaints([&] { button->SetMargin(-1); }), "later");
    EXPECT_EQ(button->Margin(), -1);

    // Each of these repaints only when the value changes.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"Color", [&] { button->SetColor(clYellow); }},
        {"Ellipsis", [&] { button->SetEllipsis(true); }},
        {"Flat", [&] { button->SetFlat(true); }},
        {"Layout", [&] { button->SetLayout(blGlyphTop); }},
        {"ShadowColor", [&] { button->SetShadowColor(clRed); }},
        {"ShadowOffset", [&] { button->SetShadowOffset(2); }},
        {"Style", [&] { button->SetStyle(bsNew); }},
        {"Spacing", [&] { button->SetSpacing(7); }},
        {"Font",
            [&] {
                // The font is copied, changed and set back, so the second run sets an equal font
                // and must not repaint.
                TFont f = button->Font();
                f.SetSize(12);
                button->SetFont(f);
            }},
    };
    // Each change runs twice: the first changes the value and repaints later, the second sets the
    // same value and does not repaint.
    for (const auto& [name, change] : changes) {
        EXPECT_EQ(repaints(change), "later") << name;
        EXPECT_EQ(repaints(change), "no") << name << " again";
    }
    // Disabling repaints either at once or later; only "no" fails.
    EXPECT_NE(repaints([&] { button->SetEnabled(false); }), "no");
    // The values set in the loop are still in place after it.
    EXPECT_EQ(button->Spacing(), 7);
    EXPECT_EQ(button->Style(), bsNew);
    EXPECT_EQ(button->Layout(), blGlyphTop);

    // The default style repaints at once and makes DrawAsDefault true without Default or the
    // focus.
    EXPECT_EQ(repaints([&] { button->SetButtonStyle(true); }), "at once");
    EXPECT_EQ(repaints([&] { button->SetButtonStyle(true); }), "no");
    EXPECT_TRUE(button->DrawAsDefault());
}

TEST(Button, ForgetsPicturesAndImagesThatAreDestroyed)
{
    TForm form(nullptr);
    auto* button = new THTMLButton(&form);
    button->SetParent(&form);
    button->SetCaption("<IMG src=\"CPU\"> cpu");
    // With no owner shared with the button, the reads of nullptr after both resets show the button
    // still learns of their destruction.
    auto container = std::make_unique<TPictureContainer>(nullptr); // another owner
    auto images = std::make_unique<TImageList>(nullptr);
    button->SetPictureContainer(container.get());
    button->SetImages(images.get());
    container.reset();
    images.reset();
    EXPECT_EQ(button->PictureContainer(), nullptr);
    EXPECT_EQ(button->Images(), nullptr);
    // A render after both are gone still yields an image.
    EXPECT_FALSE(Rendered(*button).isNull()) << "paints without them";

    // Owned by the form like the button; deleting it directly must clear the reference too.
    auto* owned = new TPictureContainer(&form); // the same owner tells it
    button->SetPictureContainer(owned);
    delete owned;
    EXPECT_EQ(button->PictureContainer(), nullptr);
}

class ButtonDescription : public ::testing::TestWithParam<TDescriptionForm> {
protected:
    ButtonDescription()
    {
        // ReadDescription can only create classes registered here; unregistering in the destructor
        // keeps registrations from one test out of the next.
        for (const TClassInfo* c : kClasses)
            RegisterClass(*c);
    }
    ~ButtonDescription() override
    {
        for (const TClassInfo* c : kClasses)
            UnRegisterClass(*c);
    }
    const std::vector<const TClassInfo*> kClasses{
        &THTMLButton::StaticClass(), &TPictureContainer::StaticClass(), &TImageList::StaticClass()};
};

TEST_P(ButtonDescription, StoresWhatDiffersAndReadsItBack)
{
    TForm form(nullptr);
    form.SetName("Window");
    auto* plain = new THTMLButton(&form);
    plain->SetName("Plain");
    plain->SetParent(&form);
    auto* button = new THTMLButton(&form);
    button->SetName("Button");
    button->SetParent(&form);
    button->SetCaption("<B>&OK</B> <A href=\"x\">more</A>");
    button->SetDefault(true);
    button->SetCancel(true);
    button->SetModalResult(1);
    button->SetFlat(true);
    button->SetColor(clYellow);
    button->SetHoverColor(clAqua);
    button->SetDownColor(clRed);
    button->SetEllipsis(true);
    button->SetLayout(blGlyphBottom);
    button->SetMargin(2);
    button->SetSpacing(0);
    button->SetStyle(bsWin31);
    button->SetShadowColor(clSilver);
    button->SetShadowOffset(3);
    auto* images = new TImageList(&form);
    images->SetName("Icons");
    // Created after the button, so it is written after it; the check on the read copy shows the
    // button's reference to it resolves anyway.
    auto* pictures = new TPictureContainer(&form); // stored after the button
    pictures->SetName("Pictures");
    button->SetImages(images);
    button->SetPictureContainer(pictures);

    const TBytes stored = WriteDescription(form, GetParam());
    if (GetParam() == dfText) {
        const std::string text(stored.begin(), stored.end());
        const std::size_t from = text.find("object Plain");
        // The Plain part runs from "object Plain" to "object Button", which holds because Plain is
        // created first and so written first.
        const std::string plainPart = text.substr(from, text.find("object Button") - from);
        // The caption is written even at its default, the class name.
        EXPECT_NE(plainPart.find("Caption = 'THTMLButton'"), std::string::npos) << plainPart;
        for (const char* byDefault :
            {"Cancel", "Default", "ModalResult", "Color", "DownColor", "HoverColor", "Flat", "Ellipsis", "Layout",
                "Margin", "Spacing", "Style", "ShadowColor", "ShadowOffset", "TabStop", "Images", "PictureContainer"})
            EXPECT_EQ(plainPart.find(" " + std::string(byDefault) + " ="), std::string::npos) << byDefault << " in\n"
                                                                                              << plainPart;
    }

    TForm copy(nullptr);
    ReadDescription(copy, stored);
    auto* read = dynamic_cast<THTMLButton*>(copy.FindComponent("Button"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Caption(), button->Caption());
    // The read button's window text is the caption, as after SetCaption.
    EXPECT_EQ(read->Text(), button->Caption());
    EXPECT_TRUE(read->Default());
    EXPECT_TRUE(read->Cancel());
    EXPECT_EQ(read->ModalResult(), 1);
    EXPECT_TRUE(read->Flat());
    EXPECT_EQ(read->Color(), clYellow);
    EXPECT_EQ(read->HoverColor(), clAqua);
    EXPECT_EQ(read->DownColor(), clRed);
    EXPECT_TRUE(read->Ellipsis());
    EXPECT_EQ(read->Layout(), blGlyphBottom);
    EXPECT_EQ(read->Margin(), 2);
    EXPECT_EQ(read->Spacing(), 0);
    EXPECT_EQ(read->Style(), bsWin31);
    EXPECT_EQ(read->ShadowColor(), clSilver);
    EXPECT_EQ(read->ShadowOffset(), 3);
    // References are read back as the components of the same name in the copy, not the originals.
    EXPECT_EQ(read->Images(), copy.FindComponent("Icons"));
    EXPECT_EQ(read->PictureContainer(), copy.FindComponent("Pictures"));
    auto* readPlain = dynamic_cast<THTMLButton*>(copy.FindComponent("Plain"));
    ASSERT_NE(readPlain, nullptr);
    EXPECT_EQ(readPlain->Caption(), "THTMLButton");
}

// Names the two instances Binary and Text after the description form.
INSTANTIATE_TEST_SUITE_P(BothForms, ButtonDescription, ::testing::Values(dfBinary, dfText),
    [](const auto& test) { return test.param == dfBinary ? "Binary" : "Text"; });

} // namespace
} // namespace htmlbtns::testing
