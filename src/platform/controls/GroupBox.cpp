/*
 * Implements the group box. Its caption is stored as the control's Text, and painting hands the
 * client rectangle, caption and enabled state to the shared frame drawing.
 */
#include "GroupBox.h"

#include "platform/Canvas.h"
#include "platform/graphics/ButtonFace.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& TCustomGroupBox::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TCustomGroupBox, TCustomControl>("TCustomGroupBox").Build();
    return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(Left(), Top(), 185, 105); }

void TCustomGroupBox::SetCaption(const std::string& value)
{
    // Setting an equal caption skips the repaint.
    if (value == Text())
        return;
    SetText(value);
    Invalidate();
}

void TCustomGroupBox::Paint(TCanvas& canvas) { DrawGroupBoxFrame(canvas, ClientRect(), Caption(), Enabled()); }

} // namespace htmlbtns
