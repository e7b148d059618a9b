/*
 * Connects a top-level window to its Qt widget. Each setter stores its property and, when the
 * widget exists, passes it on at once. ApplyBounds and ApplyVisibility are the overrides through
 * which the base control hands over geometry and visibility. Show centres the window on its first
 * call only, then makes it visible and active. Close asks the widget to close, and Closed hides
 * the form and, when it is the application's main form, calls Terminate.
 */
#include "Form.h"

#include "Application.h"

#include "platform/Ansi.h"
#include "platform/streaming/ClassBuilder.h"
#include "platform/streaming/FontClass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace htmlbtns {

const TClassInfo& TForm::StaticClass()
{
    // These are the streamed properties with their defaults. A form is hidden by default, and
    // ShowHint is written only when IsShowHintStored agrees.
    static const TClassInfo info = TClassBuilder<TForm, TWinControl>("TForm")
                                       .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, bsSizeable)
                                       .String("Caption", &TForm::Caption, &TForm::SetCaption, "")
                                       .Int("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight)
                                       .Int("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth)
                                       .Color("Color", &TForm::Color, &TForm::SetColor, clBtnFace)
                                       .Object("Font", &TForm::Font, &TForm::SetFont)
                                       .Enum("Position", &TForm::Position, &TForm::SetPosition, poDesigned)
                                       .Bool("ShowHint", &TForm::ShowHint, &TForm::SetShowHint)
                                       .StoredIf(&TForm::IsShowHintStored)
                                       .Bool("Visible", &TForm::Visible, &TForm::SetVisible, false)
                                       .Event("OnClick", &TForm::OnClick)
                                       .Int("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
                                       .Int("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight)
                                       .Build();
    return info;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    // A form keeps its own font and colour rather than its parent's, and starts hidden at 320 by
    // 240.
    SetParentFont(false);
    SetParentColor(false);
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
}

void TForm::SetCaption(const std::string& value)
{
    // The caption is kept even while there is no widget. The window title is converted from the
    // ANSI text to UTF-8 for Qt.
    caption_ = value;
    if (Widget())
        Widget()->setWindowTitle(QString::fromStdString(AnsiToUtf8(value)));
    AccessibleNameChanged();
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    if (value == borderStyle_)
        return;
    borderStyle_ = value;
    // Only bsNone drops the native frame. The bounds are applied again because the style also
    // decides between fixed and free sizing.
    if (QWidget* w = Widget())
        w->setWindowFlag(Qt::FramelessWindowHint, value == bsNone);
    ApplyBounds();
}

bool TForm::Resizable() const { return borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin; }

void TForm::ApplyBounds()
{
    QWidget* w = Widget();
    if (!w)
        return;
    w->move(Left(), Top());
    // setFixedSize pins both size limits, so a window made resizable again must have them cleared
    // before resize can take effect.
    if (Resizable()) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(Width(), Height());
    } else {
        w->setFixedSize(Width(), Height());
    }
}

void TForm::ApplyVisibility()
{
    if (QWidget* w = Widget())
        w->setVisible(Visible());
}

void TForm::PlaceOnScreen()
{
    // Centring happens on the first call only, so a window moved after it was first shown stays
    // where it is when shown again.
    if (placed_)
        return;
    placed_ = true;
    // Main-form centring is handled like screen centring: all three use the primary screen's
    // available area.
    if (position_ != poScreenCenter && position_ != poDesktopCenter && position_ != poMainFormCenter)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred; its size is known once the native window exists
    // (a window manager may only tell after mapping, and then the client is).
    QWidget* w = Widget();
    // winId forces the native window to exist so that windowHandle can give its frame margins;
    // without a handle the margins fall back to none.
    w->winId();
    const QMargins frame = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    const int outerWidth = Width() + frame.left() + frame.right();
    const int outerHeight = Height() + frame.top() + frame.bottom();
    const QRect area = screen->availableGeometry();
    // With an available area of 1920 by 1040 at the origin, a 320 by 240 client and margins of 1,
    // 30, 1 and 1 (left, top, right, bottom), the outer size is 322 by 271, so Left is (1920 -
    // 322) / 2 = 799 and Top is (1040 - 271) / 2 = 384.
    SetBounds(
        area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2, Width(), Height());
}

void TForm::Show()
{
    // Placement comes before SetVisible so that the window first appears at its centred place.
    PlaceOnScreen();
    SetVisible(true);
    if (QWidget* w = Widget()) {
        w->raise();
        w->activateWindow();
    }
}

void TForm::Close()
{
    if (QWidget* w = Widget())
        w->close();
}

void TForm::Closed()
{
    // Closing the main form ends the application; any other form is only hidden.
    SetVisible(false);
    if (TApplication* app = TApplication::Instance(); app && app->MainForm() == this)
        app->Terminate();
}

} // namespace htmlbtns
