/*
 * TForm1 is the demonstration window's class. StaticClass registers its twenty component fields
 * and two handlers under their names, and the constructor then reads the compiled-in description,
 * which sets each field to the component of the same name. The handlers use those fields directly,
 * so they count on the description having been read first. CheckBox1Click moves the glyphs of the
 * HTML check boxes and radio buttons to one side, and Label4Click opens the link label's caption.
 */
#include "MainForm.h"

#include "controls/HTMLButton.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Description.h"

namespace htmlbtns {

// It stays null until set; main passes it to CreateForm.
TForm1* Form1 = nullptr;

const TClassInfo& TForm1::StaticClass()
{
    using T = TForm1;
    // A static local, so the info is built once, on the first call. Each string must match the
    // name the description gives its component, since that name is how the component reaches its
    // field or handler.
    static const TClassInfo info = TClassBuilder<T, TForm>("TForm1")
                                       .Field("HTMLCheckBox1", &T::HTMLCheckBox1)
                                       .Field("HTMLRadioButton4", &T::HTMLRadioButton4)
                                       .Field("HTMLCheckBox2", &T::HTMLCheckBox2)
                                       .Field("HTMLCheckBox3", &T::HTMLCheckBox3)
                                       .Field("HTMLCheckBox4", &T::HTMLCheckBox4)
                                       .Field("HTMLCheckBox5", &T::HTMLCheckBox5)
                                       .Field("HTMLRadioButton3", &T::HTMLRadioButton3)
                                       .Field("HTMLRadioButton2", &T::HTMLRadioButton2)
                                       .Field("HTMLRadioButton1", &T::HTMLRadioButton1)
                                       .Field("HTMLRadioButton5", &T::HTMLRadioButton5)
                                       .Field("HTMLButton1", &T::HTMLButton1)
                                       .Field("HTMLButton2", &T::HTMLButton2)
                                       .Field("Label1", &T::Label1)
                                       .Field("Label2", &T::Label2)
                                       .Field("CheckBox1", &T::CheckBox1)
                                       .Field("HTMLButton3", &T::HTMLButton3)
                                       .Field("Label3", &T::Label3)
                                       .Field("HTMLRadioGroup1", &T::HTMLRadioGroup1)
                                       .Field("PictureContainer1", &T::PictureContainer1)
                                       .Field("Label4", &T::Label4)
                                       .Method("Label4Click", &T::Label4Click)
                                       .Method("CheckBox1Click", &T::CheckBox1Click)
                                       .Build();
    return info;
}

// The description is read in the constructor body, after TForm is built, so a call to ClassType
// here already reaches TForm1's override and its field names.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) { ReadDescriptionResource(*this, kMainFormResource); }

// The label's caption is itself the address.
void TForm1::Label4Click(TObject*) { OpenDocument(Label4->Caption()); }

void TForm1::CheckBox1Click(TObject*)
{
    // Checked means right of the captions; unchecked means left.
    const TLeftRight side = CheckBox1->Checked() ? taRightJustify : taLeftJustify;
    // This covers the five radio buttons and five check boxes. The push buttons and the radio
    // group keep their alignment.
    TCustomHTMLGlyphControl* const controls[] = {HTMLRadioButton1, HTMLRadioButton2, HTMLRadioButton3, HTMLRadioButton4,
        HTMLRadioButton5, HTMLCheckBox1, HTMLCheckBox2, HTMLCheckBox3, HTMLCheckBox4, HTMLCheckBox5};
    for (TCustomHTMLGlyphControl* control : controls)
        control->SetAlignment(side);
}

} // namespace htmlbtns
