// A window read from a stored description whose check box shows a hint and a
// popup menu, for the whole-window test under a virtual X server. It prints
// one line for each menu item clicked.

#include "controls/HTMLCheckBox.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Description.h"

#include <cstdio>

namespace {

using namespace htmlbtns;

// Line has no OnClick, so ItemClick is attached only to Open and Close; each object type named
// here must be registered before the description is read.
constexpr const char* kDescription = R"(object HintsAndMenus: THintsAndMenus
  Left = 0
  Top = 0
  ClientHeight = 120
  ClientWidth = 300
  Caption = 'Hints and menus'
  ShowHint = True
  object Menu: TPopupMenu
    object Open: TMenuItem
      Caption = '&Open'
      OnClick = ItemClick
    end
    object Line: TMenuItem
      Caption = '-'
    end
    object Close: TMenuItem
      Caption = '&Close'
      OnClick = ItemClick
    end
  end
  object Box: THTMLCheckBox
    Left = 20
    Top = 20
    Width = 200
    Height = 24
    Hint = 'Tick to agree|Agreeing keeps the settings'
    Caption = '<B>Agree</B> to the terms'
    PopupMenu = Menu
  end
end
)";

class THintsAndMenus : public TForm {
public:
    using TForm::TForm;
    static const TClassInfo& StaticClass()
    {
        // The info is built once, on the first call; the name given to Method is the one that
        // OnClick = ItemClick in the description refers to.
        static const TClassInfo info = TClassBuilder<THintsAndMenus, TForm>("THintsAndMenus")
                                           .Method("ItemClick", &THintsAndMenus::ItemClick)
                                           .Build();
        return info;
    }
    // Makes the instance report THintsAndMenus's info, which holds ItemClick, instead of TForm's.
    const TClassInfo& ClassType() const override { return StaticClass(); }

    void ItemClick(TObject* sender)
    {
        // The cast to a reference throws std::bad_cast if sender is not a TComponent; clicking
        // Open prints "clicked Open".
        std::printf("clicked %s\n", dynamic_cast<TComponent&>(*sender).Name().c_str());
        // Flushing sends the line out at once even when stdout is a pipe, where output would
        // otherwise be buffered.
        std::fflush(stdout);
    }
};

} // namespace

int main()
{
    TApplication application;
    application.Initialize();
    // These registrations must come before ReadDescription, which creates the description's
    // objects by class name.
    RegisterClass(THTMLCheckBox::StaticClass());
    RegisterClass(TPopupMenu::StaticClass());
    THintsAndMenus* window = nullptr;
    application.CreateForm(window);
    // window is dereferenced here, so CreateForm must have set it.
    ReadDescription(*window, kDescription);
    return application.Run();
}
