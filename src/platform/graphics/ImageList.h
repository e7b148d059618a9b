#pragma once

#include "platform/ChangeStamp.h"
#include "platform/Geometry.h"
#include "platform/components/Component.h"

#include <memory>
#include <string>

namespace htmlbtns {

// A list of equally sized images that captions show by number; controls clear
// their reference when it is destroyed. The images themselves are not stored
// in descriptions: a program adds them when it runs.
class TBitmap;
class TCanvas;

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    int Width() const { return width_; }
    void SetWidth(int value);
    int Height() const { return height_; }
    void SetHeight(int value);

    int Count() const;
    // Copies an image of Width x Height to the end; returns its index, or -1
    // (nothing added) for an image of another size.
    int Add(const TBitmap& image);
    // Adds an image file's picture; -1 when it does not load or has another
    // size. Into an empty list, a file's picture sets the list's size.
    int AddFromFile(const std::string& path);
    void Clear();
    // Image index at its own size with its top-left at (x, y), or stretched
    // into r; an index out of range draws nothing.
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    void StretchDraw(TCanvas& canvas, const TRect& r, int index) const;

    // Taken anew whenever the size or the count changes: what captions laid
    // out with the list's images depends on.
    std::uint64_t ChangeStamp() const { return stamp_.Value(); }

private:
    struct Images;
    std::unique_ptr<Images> images_;
    int width_ = 16;
    int height_ = 16;
    TChangeStamp stamp_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }
};

} // namespace htmlbtns
