/*
 * Builds one window with four buttons of different faces and a two-column radio group, all drawing
 * pictures from one container holding a single GIF. The test shows the window, moves the mouse
 * over and presses each enabled button and then one group item, saving a grab of the whole window
 * as a PNG after each step. Its checks are the hover and pressed states, that each file is written
 * and that the click changes the group's item index.
 */
#include "controls/CheckBoxPictures.h"

#include "controls/GroupButton.h"
#include "controls/HTMLButton.h"
#include "controls/HTMLRadioGroup.h"
#include "pictures/PictureContainer.h"
#include "platform/RealInput.h"
#include "platform/controls/Form.h"
#include "platform/graphics/Stream.h"
#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>

namespace htmlbtns::testing {
namespace {

// A test window with a button of each face and a radio group, photographed as
// a person sees it: at rest, with the mouse over each button, and pressed. The
// pictures go to build/screenshots/ for a person to look at.
class ButtonScreenshots : public ::testing::Test {
protected:
    ButtonScreenshots()
    {
        form.SetBounds(0, 0, 420, 330);
        // Named GIF because the captions' IMG tags refer to the picture by that name.
        auto* item = pictures->Items().Add();
        item->SetName("GIF");
        TMemoryStream stream(FixtureBytes("one-frame-20x20.gif"));
        item->Picture().LoadFromStream(&stream);
        raised = AddButton(10, 10, "<B>&Raised</B> <IMG src=\"GIF\"> <FONT color=\"clRed\">face</FONT>");
        raised->SetDefault(true);
        flat = AddButton(10, 60, "<I>Flat</I> face, <A href=\"x\">anchor</A>");
        flat->SetFlat(true);
        flat->SetColor(clSilver);
        flat->SetHoverColor(clYellow);
        flat->SetDownColor(clAqua);
        disabled = AddButton(10, 110, "<B>Disabled</B> <FONT color=\"clRed\">red</FONT>");
        disabled->SetEnabled(false);
        disabledFlat = AddButton(215, 110, "Disabled <U>flat</U>");
        disabledFlat->SetFlat(true);
        disabledFlat->SetEnabled(false);
        group = new THTMLRadioGroup(&form);
        group->SetParent(&form);
        group->SetBounds(10, 160, 400, 160);
        group->SetCaption("Radio group");
        group->SetColumns(2);
        group->SetPictureContainer(pictures);
        group->Items().SetText("<B>Bold</B> item\n<FONT color=\"clBlue\">Blue</FONT> item\nPicture <IMG src=\"GIF\">\n"
                               "<I>Italic</I>\nx<SUB>2</SUB> and y<SUP>2</SUP>");
        // Selecting the second item makes the picture at rest show a checked radio button.
        group->SetItemIndex(1);
    }
    THTMLButton* AddButton(int left, int top, const std::string& caption)
    {
        auto* b = new THTMLButton(&form);
        b->SetParent(&form);
        b->SetBounds(left, top, 195, 40);
        b->SetCaption(caption);
        b->SetPictureContainer(pictures);
        return b;
    }
    static void Save(const QImage& image, const std::string& name)
    {
        // HTMLBTNS_BUILD_DIR is a string literal joined to the rest at compile time; mkpath
        // creates any missing folders.
        const QString dir = QStringLiteral(HTMLBTNS_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + "/" + QString::fromStdString(name) + ".png")) << name;
    }
    // grab paints the window with all its children into a pixmap, as it stands at that moment.
    QImage Window() const { return form.Widget()->grab().toImage(); }

    TForm form{nullptr};
    // Owned by the form and initialised before the constructor body; it must stay declared after
    // form, because members are built in declaration order.
    TPictureContainer* pictures = new TPictureContainer(&form);
    THTMLButton* raised = nullptr;
    THTMLButton* flat = nullptr;
    THTMLButton* disabled = nullptr;
    THTMLButton* disabledFlat = nullptr;
    THTMLRadioGroup* group = nullptr;
};

TEST_F(ButtonScreenshots, NormalHoverAndPressed)
{
    ASSERT_TRUE(ShowActive(form.Widget()));
    Save(Window(), "buttons-normal");

    // The buttons are 195 x 40, so (100, 20) lies near the middle of each.
    for (THTMLButton* b : {raised, flat}) {
        const RealInput mouse(*b);
        const std::string face = b->Flat() ? "flat" : "raised";
        mouse.Move({100, 20});
        EXPECT_TRUE(b->Hovered());
        Save(Window(), "buttons-hover-" + face);
        mouse.Press({100, 20});
        EXPECT_TRUE(b->Pressed());
        Save(Window(), "buttons-pressed-" + face);
        // Released at the press point so the button clicks and rises before the next one is
        // photographed.
        mouse.Release({100, 20});
    }

    // The fourth item, the italic one; coordinates are relative to that item's own button.
    const RealInput item(*group->Buttons(3));
    item.Move({10, 10});
    item.Press({10, 10});
    Save(Window(), "group-pressed");
    item.Release({10, 10});
    // The release over the item selects it, moving ItemIndex from 1 to 3.
    EXPECT_EQ(group->ItemIndex(), 3);
    Save(Window(), "group-after-click");
}

} // namespace
} // namespace htmlbtns::testing
