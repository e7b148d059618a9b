/*
 * Builds THTMLCheckBox's class description once, on the first call, adding Checked with default
 * false and Visible with default true. Checked is written through SetChecked.
 */
#include "HTMLCheckBox.h"

#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& THTMLCheckBox::StaticClass()
{
    using T = THTMLCheckBox;
    static const TClassInfo info = TClassBuilder<T, TCustomHTMLCheckBox>("THTMLCheckBox")
                                       .Bool("Checked", &T::Checked, &T::SetChecked, false)
                                       .Bool("Visible", &T::Visible, &T::SetVisible, true)
                                       .Build();
    return info;
}

} // namespace htmlbtns
