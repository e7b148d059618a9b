#pragma once

#include <htmlbtns/controls_export.h>

#include "CustomHTMLCheckBox.h"

namespace htmlbtns {

// The HTML check box that applications place on their windows: the custom
// check box with Checked published.
//
//   auto* box = new THTMLCheckBox(form);
//   box->SetParent(form);
//   box->SetCaption("<B>Bold</B> and <A href=\"https://example.org\">a link</A>");
//   box->OnClick = [](TObject*) { ... };
class HTMLBTNS_CONTROLS_EXPORT THTMLCheckBox : public TCustomHTMLCheckBox {
public:
    using TCustomHTMLCheckBox::TCustomHTMLCheckBox;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    using TCustomHTMLCheckBox::Checked;
    using TCustomHTMLCheckBox::SetChecked;
};

} // namespace htmlbtns
