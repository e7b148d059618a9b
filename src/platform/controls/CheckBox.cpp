/*
 * Implements a check box drawn by the Qt style's CE_CheckBox element from one QStyleOptionButton
 * built per paint. Every toggle goes through Click into SetChecked, which repaints, notifies
 * assistive technology and then fires OnClick. TControl's click mark toggles the box on a plain
 * left release inside it. MouseUp here toggles on the second press of a double click. down_ drives
 * the pressed look from the left press or the space key, and hover_ follows MouseEnter and
 * MouseLeave. The space key and the accelerator use the same Click.
 */
#include "CheckBox.h"

#include "VirtualKeys.h"

#include "platform/Canvas.h"
#include "platform/CanvasPainting.h"
#include "platform/QtText.h"
#include "platform/ResolvedFont.h"
#include "platform/TextFormat.h"
#include "platform/components/TextCompare.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace htmlbtns {

const TClassInfo& TCheckBox::StaticClass()
{
    using T = TCheckBox;
    // Built once; Color and Font are written only while they are not inherited (IsColorStored,
    // IsFontStored), and each other property is stored only when it differs from the default
    // given.
    static const TClassInfo info = TClassBuilder<T, TWinControl>("TCheckBox")
                                       .String("Caption", &T::Caption, &T::SetCaption, "")
                                       .Bool("Checked", &T::Checked, &T::SetChecked, false)
                                       .Color("Color", &T::Color, &T::SetColor)
                                       .StoredIf(&T::IsColorStored)
                                       .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
                                       .Object("Font", &T::Font, &T::SetFont)
                                       .StoredIf(&T::IsFontStored)
                                       .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, true)
                                       .Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true)
                                       .Int("TabOrder", &T::TabOrder, &T::SetTabOrder, -1)
                                       .Bool("TabStop", &T::TabStop, &T::SetTabStop, true)
                                       .Bool("Visible", &T::Visible, &T::SetVisible, true)
                                       .Event("OnClick", &T::OnClick)
                                       .Event("OnEnter", &T::OnEnter)
                                       .Event("OnExit", &T::OnExit)
                                       .Event("OnKeyDown", &T::OnKeyDown)
                                       .Event("OnKeyPress", &T::OnKeyPress)
                                       .Event("OnKeyUp", &T::OnKeyUp)
                                       .Build();
    return info;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    // Keeps the position and gives a new box a 97 by 17 size.
    SetBounds(Left(), Top(), 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const std::string& value)
{
    if (value == caption_)
        return;
    caption_ = value;
    // AccessibleName derives from the caption, so a caption change also tells assistive technology
    // the name changed.
    Invalidate();
    AccessibleNameChanged();
}

void TCheckBox::SetChecked(bool value)
{
    // An unchanged value returns here, so OnClick does not fire.
    if (value == checked_)
        return;
    checked_ = value;
    Invalidate();
    AccessibleStateChanged();
    // Calls TWinControl::Click to fire OnClick; calling this class's Click would toggle the box
    // again and re-enter SetChecked.
    TWinControl::Click();
}

void TCheckBox::Click() { SetChecked(!checked_); }

std::string TCheckBox::AccessibleName() { return ParsePrefixedText(caption_).Visible; }

void TCheckBox::SetDown(bool value)
{
    if (value == down_)
        return;
    down_ = value;
    // SetDown and SetHover both defer the repaint through Invalidate.
    Invalidate();
}

void TCheckBox::SetHover(bool value)
{
    if (value == hover_)
        return;
    hover_ = value;
    Invalidate();
}

// What QCheckBox paints: the style's box, the caption and, while focused, the
// focus frame, all from one style option.
void TCheckBox::Paint(TCanvas& canvas)
{
    QStyleOptionButton option;
    option.rect = QRect(0, 0, ClientWidth(), ClientHeight());
    option.direction = Qt::LeftToRight;
    option.palette = QApplication::palette();
    // Both colour roles get the font colour, so the caption is drawn in it whichever of the two
    // roles the style reads.
    option.palette.setColor(QPalette::WindowText, ToQColor(Font().Color()));
    option.palette.setColor(QPalette::ButtonText, ToQColor(Font().Color()));
    // The metrics and the painter take the same resolved font, so the style lays out the caption
    // with the font it is drawn in.
    const QFont& font = ResolvedFont::For(Font())->Font();
    option.fontMetrics = QFontMetrics(font);
    option.text = AnsiToQString(caption_);
    option.state = checked_ ? QStyle::State_On : QStyle::State_Off;
    if (Enabled())
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (down_)
        option.state |= QStyle::State_Sunken;
    if (hover_)
        option.state |= QStyle::State_MouseOver;
    if (Focused())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

    QPainter& painter = canvas.Painter();
    // save and restore keep the font change from reaching later painting on the shared canvas.
    painter.save();
    painter.setFont(font);
    QApplication::style()->drawControl(QStyle::CE_CheckBox, &option, &painter, Widget());
    painter.restore();
}

// A press focuses the box and shows it pressed; the base's click handling
// toggles it when the left button is released inside.
void TCheckBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        const TLiveness alive = Liveness();
        SetFocus();
        // SetFocus can run other controls' exit handlers; if they end the box, nothing else of the
        // press runs.
        if (!alive)
            return;
        SetDown(true);
        doublePress_ = shift.Contains(ssDouble);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TCheckBox::MouseMove(TShiftState shift, int x, int y)
{
    // TControl holds the capture only from a left press to its release, so down_ follows the
    // pointer only while that button is held.
    if (MouseCapture())
        SetDown(ClientRect().Contains({x, y}));
    TWinControl::MouseMove(shift, x, y);
}

void TCheckBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        // The base's single-click toggle has already run before MouseUp; this branch adds only the
        // double-click press.
        SetDown(false);
        const bool clickHere = doublePress_;
        doublePress_ = false;
        const TLiveness alive = Liveness();
        if (clickHere && ClientRect().Contains({x, y}))
            Click();
        if (!alive)
            return;
    }
    TWinControl::MouseUp(button, shift, x, y);
}

void TCheckBox::MouseEnter() { SetHover(true); }

void TCheckBox::MouseLeave() { SetHover(false); }

void TCheckBox::KeyDown(int& key, TShiftState shift)
{
    if (key == VK_SPACE)
        SetDown(true);
    TWinControl::KeyDown(key, shift);
}

// Space toggles on its release, when its press reached this box.
void TCheckBox::KeyUp(int& key, TShiftState shift)
{
    // down_ is false when the space press went elsewhere or the focus left meanwhile, so such a
    // release toggles nothing.
    if (key == VK_SPACE && down_) {
        SetDown(false);
        const TLiveness alive = Liveness();
        Click();
        if (!alive)
            return;
    }
    TWinControl::KeyUp(key, shift);
}

void TCheckBox::DoEnter()
{
    const TLiveness alive = Liveness();
    TWinControl::DoEnter();
    if (alive)
        Invalidate();
}

void TCheckBox::DoExit()
{
    const TLiveness alive = Liveness();
    TWinControl::DoExit();
    if (!alive)
        return;
    // Clears a held space press so its release does not toggle; the extra Invalidate repaints the
    // removed focus frame even when down_ was already false.
    SetDown(false);
    Invalidate();
}

// The accelerator focuses and toggles the box.
bool TCheckBox::DialogChar(char c)
{
    if (!IsTextAccelerator(c, caption_) || !CanFocus())
        return TWinControl::DialogChar(c);
    const TLiveness alive = Liveness();
    SetFocus();
    // When SetFocus's handlers end the box it is not toggled, yet true is still returned as the
    // character is taken.
    if (alive)
        Click();
    return true;
}

} // namespace htmlbtns
