/*
 * Checks that a window holding every control and a popup menu round-trips through its text
 * description. Reading kEveryProperty and writing it back as text gives the same characters, and
 * so does a second window read from the binary form. TStoredWindow publishes one method for each
 * event signature, so the event properties can name them. Every class the description mentions is
 * registered before reading. A final loop checks completeness by looking up each property of each
 * control's class, and of its ancestors, in that control's block.
 */
#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/ImageList.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Description.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace htmlbtns::testing {
namespace {

// A window whose methods every event of the controls and menus may name.
class TStoredWindow : public TForm {
public:
    using TForm::TForm;
    // Built once, on first use, as a subclass of TForm under the name the description's first
    // object line carries. It lists by name every method the events are bound to.
    static const TClassInfo& StaticClass()
    {
        using T = TStoredWindow;
        static const TClassInfo info = TClassBuilder<T, TForm>("TStoredWindow")
                                           .Method("Anchor", &T::Anchor)
                                           .Method("Clicked", &T::Clicked)
                                           .Method("Dropped", &T::Dropped)
                                           .Method("Ended", &T::Ended)
                                           .Method("Key", &T::Key)
                                           .Method("Mouse", &T::Mouse)
                                           .Method("Moved", &T::Moved)
                                           .Method("Over", &T::Over)
                                           .Method("Typed", &T::Typed)
                                           .Method("Started", &T::Started)
                                           .Build();
        return info;
    }
    // Overriding ClassType makes a TStoredWindow report this info rather than TForm's, so its
    // methods can be found by the names the description uses.
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The bodies are empty because only the signatures matter: anchor, notify, drag drop, end
    // drag, key down and up, mouse button, mouse move, drag over, key press and start drag.
    void Anchor(TObject*, const std::string&) { }
    void Clicked(TObject*) { }
    void Dropped(TObject*, TObject*, int, int) { }
    void Ended(TObject*, TObject*, int, int) { }
    void Key(TObject*, int&, TShiftState) { }
    void Mouse(TObject*, TMouseButton, TShiftState, int, int) { }
    void Moved(TObject*, TShiftState, int, int) { }
    void Over(TObject*, TObject*, int, int, TDragState, bool&) { }
    void Typed(TObject*, char&) { }
    void Started(TObject*, TObject*&) { }
};

// Every published property of the four controls, each with a value other than
// its default, and a menu with items, a separator and sub-items.
constexpr const char* kEveryProperty = R"(object Window: TStoredWindow
  Left = 0
  Top = 0
  ClientHeight = 240
  ClientWidth = 320
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 13
  object Menu: TPopupMenu
    AutoPopup = False
    OnPopup = Clicked
    object Open: TMenuItem
      Caption = '&Open'
      Checked = True
      Enabled = False
      ShortCut = 16463
      Visible = False
      OnClick = Clicked
    end
    object Line: TMenuItem
      Caption = '-'
    end
    object More: TMenuItem
      Caption = 'More'
      object Inner: TMenuItem
        Caption = 'Inner'
      end
    end
  end
  object Images: TImageList
  end
  object Pictures: TPictureContainer
  end
  object Box: THTMLCheckBox
    Tag = 7
    Left = 1
    Top = 2
    Width = 3
    Height = 4
    Cursor = crHandPoint
    Hint = 'short|long'
    HelpContext = 5
    Alignment = taRightJustify
    ButtonType = btFlat
    ButtonVertAlign = tlCenter
    Caption = '<B>box</B>'
    CheckColor = clRed
    Color = clYellow
    Down = True
    DragCursor = crHandPoint
    DragMode = dmAutomatic
    Ellipsis = True
    Enabled = False
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Images = Images
    ParentColor = False
    ParentFont = False
    PictureContainer = Pictures
    PopupMenu = Menu
    ReturnIsTab = True
    ShadowColor = clBlue
    ShadowOffset = 2
    ShowHint = False
    TabOrder = 0
    TabStop = True
    URLColor = clLime
    OnAnchorClick = Anchor
    OnAnchorEnter = Anchor
    OnAnchorExit = Anchor
    OnClick = Clicked
    OnDragDrop = Dropped
    OnDragOver = Over
    OnEndDrag = Ended
    OnKeyDown = Key
    OnKeyPress = Typed
    OnKeyUp = Key
    OnMouseDown = Mouse
    OnMouseMove = Moved
    OnMouseUp = Mouse
    State = cbChecked
    Visible = False
    Checked = True
  end
  object Radio: THTMLRadioButton
    Tag = 8
    Left = 0
    Top = 0
    Width = 98
    Height = 20
    Cursor = crCross
    Hint = 'radio'
    HelpContext = 6
    Alignment = taRightJustify
    ButtonType = btBorland
    ButtonVertAlign = tlBottom
    Caption = 'radio'
    CheckColor = clBlue
    Color = clRed
    Down = True
    DragCursor = crCross
    DragMode = dmAutomatic
    Ellipsis = True
    Enabled = False
    Font.Height = -12
    Font.Name = 'Arial'
    Images = Images
    ParentColor = False
    ParentFont = False
    PictureContainer = Pictures
    PopupMenu = Menu
    ReturnIsTab = False
    ShadowColor = clLime
    ShadowOffset = 4
    ShowHint = True
    TabOrder = 1
    TabStop = True
    URLColor = clBlack
    OnAnchorClick = Anchor
    OnAnchorEnter = Anchor
    OnAnchorExit = Anchor
    OnClick = Clicked
    OnDragDrop = Dropped
    OnDragOver = Over
    OnEndDrag = Ended
    OnKeyDown = Key
    OnKeyPress = Typed
    OnKeyUp = Key
    OnMouseDown = Mouse
    OnMouseMove = Moved
    OnMouseUp = Mouse
    GroupIndex = 3
    Checked = True
  end
  object Button: THTMLButton
    Tag = 9
    Left = 10
    Top = 20
    Width = 75
    Height = 25
    Cursor = crIBeam
    Hint = 'button'
    HelpContext = 7
    Cancel = True
    Caption = '<B>push</B>'
    Default = True
    DragCursor = crIBeam
    DragMode = dmAutomatic
    Enabled = False
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    ModalResult = 1
    ParentFont = False
    ParentShowHint = False
    PopupMenu = Menu
    ShowHint = True
    TabOrder = 2
    TabStop = False
    Visible = False
    OnClick = Clicked
    OnDragDrop = Dropped
    OnDragOver = Over
    OnEndDrag = Ended
    OnEnter = Clicked
    OnExit = Clicked
    OnKeyDown = Key
    OnKeyPress = Typed
    OnKeyUp = Key
    OnMouseDown = Mouse
    OnMouseMove = Moved
    OnMouseUp = Mouse
    OnStartDrag = Started
    Color = clRed
    DownColor = clBlue
    Ellipsis = True
    Flat = True
    HoverColor = clLime
    Images = Images
    Layout = blGlyphTop
    Margin = 3
    PictureContainer = Pictures
    ShadowColor = clRed
    ShadowOffset = 3
    Style = bsNew
    Spacing = 6
  end
  object Group: THTMLRadioGroup
    Tag = 10
    Left = 0
    Top = 180
    Width = 320
    Height = 60
    Cursor = crArrow
    Hint = 'group'
    HelpContext = 8
    Alignment = taCenter
    ButtonType = btOrlix
    ButtonVertAlign = tlBottom
    CheckColor = clRed
    Ellipsis = True
    Images = Images
    PictureContainer = Pictures
    ShadowColor = clBlue
    ShadowOffset = 2
    Align = alBottom
    Caption = 'Choices'
    Color = clYellow
    Columns = 2
    Ctl3D = False
    DragCursor = crArrow
    DragMode = dmAutomatic
    Enabled = False
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    ItemIndex = 1
    Items = (
      'one'
      '<B>two</B>')
    ParentColor = False
    ParentCtl3D = False
    ParentFont = False
    ParentShowHint = False
    PopupMenu = Menu
    ShowHint = True
    TabOrder = 3
    TabStop = True
    Visible = False
    OnClick = Clicked
    OnDragDrop = Dropped
    OnDragOver = Over
    OnEndDrag = Ended
    OnEnter = Clicked
    OnExit = Clicked
    OnStartDrag = Started
  end
end
)";

TEST(PublishedProperties, ADescriptionNamingEveryPropertyReadsAndWritesBackUnchanged)
{
    // Registration comes before reading so that each class named after a colon in the description,
    // TStoredWindow included, can be found by name.
    for (const TClassInfo* c : {&TStoredWindow::StaticClass(), &THTMLCheckBox::StaticClass(),
             &THTMLRadioButton::StaticClass(), &THTMLButton::StaticClass(), &THTMLRadioGroup::StaticClass(),
             &TPopupMenu::StaticClass(), &TPictureContainer::StaticClass(), &TImageList::StaticClass()})
        RegisterClass(*c);
    TStoredWindow window(nullptr);
    // Reading fills the existing window, so its own properties come from the outer block and its
    // children from the nested object blocks.
    ReadDescription(window, kEveryProperty);
    // The text must match character for character. The order of properties, the indentation and
    // the notation of each value in kEveryProperty are therefore exactly those the writer
    // produces, and any change to the writer's order means editing the constant.
    const TBytes written = WriteDescription(window, dfText);
    const std::string text(written.begin(), written.end());
    EXPECT_EQ(text, kEveryProperty);
    TStoredWindow copy(nullptr);
    // The copy is read from the binary form and then written as text, so both formats must carry
    // every value and every reference to Menu, Images and Pictures.
    ReadDescription(copy, WriteDescription(window, dfBinary));
    const TBytes again = WriteDescription(copy, dfText);
    EXPECT_EQ(std::string(again.begin(), again.end()), kEveryProperty) << "through the binary form";

    // Each control's block names every property its class publishes.
    for (const auto& [name, cls] :
        {std::pair{"Box", &THTMLCheckBox::StaticClass()}, std::pair{"Radio", &THTMLRadioButton::StaticClass()},
            std::pair{"Button", &THTMLButton::StaticClass()}, std::pair{"Group", &THTMLRadioGroup::StaticClass()}}) {
        SCOPED_TRACE(name);
        // The block starts at the control's object line.
        const std::size_t from = text.find(std::string("object ") + name + ":");
        // It ends just before the first "\n  end\n" after that line, the two-space end closing a
        // top-level object. For Box this keeps Radio's lines out of Box's block.
        const std::string block = text.substr(from, text.find("\n  end\n", from) - from);
        // Follows Parent up to null, so properties inherited from base classes must appear too.
        // Object-kind properties such as Font are written as nested lines like Font.Height, so
        // they are sought as name plus a dot, and the rest as name plus " =". The leading newline
        // and four-space indent anchor the match at the start of a line, so Color does not match
        // inside CheckColor.
        for (const TClassInfo* c = cls; c; c = c->Parent)
            for (const TPropInfo& p : c->Properties)
                EXPECT_NE(
                    block.find("\n    " + p.Name + (p.Kind == TPropKind::pkObject ? "." : " =")), std::string::npos)
                    << p.Name;
    }
}

} // namespace
} // namespace htmlbtns::testing
