#include "MainForm.h"

#include "pictures/PictureContainer.h"
#include "platform/controls/Label.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/Description.h"

namespace htmlbtns {

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TForm1, TForm>("TForm1")
        .Field("Label4", &TForm1::Label4)
        .Method("Label4Click", &TForm1::Label4Click)
        .Field("PictureContainer1", &TForm1::PictureContainer1)
        .Build();
    return info;
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) { ReadDescriptionResource(*this, kMainFormResource); }

void TForm1::Label4Click(TObject*) { OpenDocument(Label4->Caption()); }

} // namespace htmlbtns
