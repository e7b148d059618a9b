#pragma once

#include "platform/components/Component.h"

namespace htmlbtns {

// A list of equally sized images that captions show by number. So far it is
// only a component that controls can refer to, with the size of its images;
// controls clear their reference when it is destroyed.
class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value; }
    int Height() const { return height_; }
    void SetHeight(int value) { height_ = value; }

private:
    int width_ = 16;
    int height_ = 16;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }
};

} // namespace htmlbtns
