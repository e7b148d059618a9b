#pragma once

#include "platform/controls/Form.h"

namespace htmlbtns {

class TCheckBox;
class THTMLButton;
class THTMLCheckBox;
class THTMLRadioButton;
class THTMLRadioGroup;
class TLabel;
class TPictureContainer;

// The demonstration window: the HTML controls side by side, and a link to the
// project's documentation at the bottom right. Everything on it comes from its
// stored description, MainForm.txt, compiled into the program.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The window's components. Reading the description sets each field to the
    // component of the same name.
    THTMLCheckBox* HTMLCheckBox1 = nullptr;
    THTMLRadioButton* HTMLRadioButton4 = nullptr;
    THTMLCheckBox* HTMLCheckBox2 = nullptr;
    THTMLCheckBox* HTMLCheckBox3 = nullptr;
    THTMLCheckBox* HTMLCheckBox4 = nullptr;
    THTMLCheckBox* HTMLCheckBox5 = nullptr;
    THTMLRadioButton* HTMLRadioButton3 = nullptr;
    THTMLRadioButton* HTMLRadioButton2 = nullptr;
    THTMLRadioButton* HTMLRadioButton1 = nullptr;
    THTMLRadioButton* HTMLRadioButton5 = nullptr;
    THTMLButton* HTMLButton1 = nullptr;
    THTMLButton* HTMLButton2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    THTMLButton* HTMLButton3 = nullptr;
    TLabel* Label3 = nullptr;
    THTMLRadioGroup* HTMLRadioGroup1 = nullptr;
    TPictureContainer* PictureContainer1 = nullptr;
    TLabel* Label4 = nullptr;

    // Opens the link label's address with the desktop's web browser.
    void Label4Click(TObject* Sender);
    // The right-alignment switch: puts the glyphs of the ten HTML check boxes
    // and radio buttons right of their captions while CheckBox1 is checked,
    // left of them otherwise.
    void CheckBox1Click(TObject* Sender);
};

// Where the program's window description is compiled in.
inline constexpr const char* kMainFormResource = ":/demo/MainForm.txt";

// The program's main window, once created.
extern TForm1* Form1;

} // namespace htmlbtns
