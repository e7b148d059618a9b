#include "ImageList.h"

#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& TCustomImageList::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCustomImageList, TComponent>("TCustomImageList")
        .Int("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight, 16)
        .Int("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth, 16)
        .Build();
    return info;
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

const TClassInfo& TImageList::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TImageList, TCustomImageList>("TImageList").Build();
    return info;
}

} // namespace htmlbtns
