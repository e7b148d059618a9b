#pragma once

#include "Control.h"

#include <string>

namespace htmlbtns {

// Static text in its own font on its parent's colour. With AutoSize it takes the
// size of its text, keeping the side its Alignment names in place. "&x" shows x
// underlined unless ShowAccelChar is cleared.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // A label that answers clicks is a link, named by its caption (the address
    // of the demo's link label); any other is static text.
    TAccessibleRole AccessibleRole() const override { return OnClick ? arLink : arStaticText; }
    std::string AccessibleName() override;

protected:
    void Paint(TCanvas& canvas) override;
    void FontChanged() override;
    void Loaded() override;

private:
    void AdjustBounds();
    std::string ShownText() const;

    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
    bool transparent_ = false;
};

} // namespace htmlbtns
